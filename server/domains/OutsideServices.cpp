// Stand-ins for the services of other companies: remote settings, the country look-up, short links, ads and the
// messaging service's reports.

#include "core/Resources.h"
#include "server/Router.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace Server {
namespace {

constexpr Sql Tables = "CREATE TABLE short_links (id TEXT PRIMARY KEY, link TEXT NOT NULL)";

constexpr auto LinksPath = "/services/links/";
constexpr int ShortLinkIdBytes = 6;
constexpr int UnguessableLinkIdBytes = 16;
constexpr int MaxLinkSize = 2048;

Page json(const QByteArray& body) {
    return {body, "application/json"};
}

/// Only what differs from the game's built-in defaults. The lab's beta experience is on (it shows in Korea).
/// The first-run survey of the edition that the path names goes out as text, as the settings service keeps it, so
/// that its members stay in their order.
std::optional<Page> remoteSettings(Call&, const PageRequest& request) {
    QJsonObject settings{{"OS", "Desktop"}, {"BETA_EXP_ENABLE", "true"}};
    const bool korean = request.path.endsWith("Korean");
    const QString survey =
        QString::fromUtf8(Resources::read(korean ? "Survey/Korean.json" : "Survey/English.json").value_or(""));
    const QStringList keys =
        korean ? QStringList{"SURVEY_DATA_KOREAN_GLOBAL"}
               : QStringList{"SURVEY_DATA_ENGLISH_KOREA", "SURVEY_DATA_ENGLISH_JAPAN", "SURVEY_DATA_ENGLISH_GLOBAL"};
    for (const QString& key : keys)
        settings.insert(key, survey);
    return json(QJsonDocument(settings).toJson(QJsonDocument::Compact));
}

/// Every client is on this machine, whose address tells no country; the game then goes by the locale.
std::optional<Page> country(Call&, const PageRequest&) {
    return json(R"({"status": "fail", "message": "private range"})");
}

std::optional<Page> rewardedAd(Call&, const PageRequest&) {
    return json(R"({"seconds": 5})");
}

std::optional<Page> pushOpened(Call&, const PageRequest&) {
    return json("{}");
}

/// The app's ids ride along, as the service needs them where the app is missing; here every link opens the game.
/// A "SHORT" suffix asks for the short id; any other gets one that cannot be guessed.
/// A link goes back out in a Location header, so it holds no control character, space or quote.
bool isPlainLink(QByteArrayView link) {
    return std::ranges::none_of(
        link, [](char byte) { return quint8(byte) <= ' ' || byte == '"' || byte == '\'' || byte == 0x7F; });
}

std::optional<Page> makeShortLink(Call& call, const QByteArray& link, const QString& suffix) {
    if (!link.startsWith("lumora://") || link.size() > MaxLinkSize || !isPlainLink(link))
        throw Refusal{Status::BadRequest};
    call.takeAllowance(Allowance::ShortLinks);
    const int idBytes = suffix == "SHORT" ? ShortLinkIdBytes : UnguessableLinkIdBytes;
    const QByteArray id = QCryptographicHash::hash(link, QCryptographicHash::Sha256).left(idBytes).toHex();
    if (call.db.run("INSERT OR IGNORE INTO short_links VALUES (?, ?)", QString(id), QString(link)) == 0)
        call.giveBackAllowance(Allowance::ShortLinks); // a link shortened before costs nothing
    return Page{id, "text/plain"};
}

/// A POST of a link answers with its id. A GET of the id redirects to the link or, with "format=text", tells it.
std::optional<Page> shortLink(Call& call, const PageRequest& request) {
    if (request.path == LinksPath)
        return makeShortLink(call, request.body, request.query["suffix"]);
    const auto link =
        call.db.value<QString>("SELECT link FROM short_links WHERE id = ?", request.path.section('/', -1));
    if (!link || !isPlainLink(link->toUtf8()))
        return std::nullopt;
    return request.query["format"] == "text" ? Page{link->toUtf8(), "text/plain"} : Page{.redirect = *link};
}

} // namespace

void serveOutsideServices(Router& router) {
    router.tables("OutsideServices", {Tables});
    router.page("/services/settings/", &remoteSettings);
    router.page("/services/country/json/", &country);
    router.page("/services/ads/", &rewardedAd);
    router.page("/services/messaging/push/events", &pushOpened);
    router.page(LinksPath, &shortLink);
}

} // namespace Server
