/*
 * Turns links that open the app into a screen to land on, and builds such links for sharing. An
 * arriving link is reduced to its query and split into m_parameters by ParseParameter; act() then
 * starts Action for a link with a "message" and Action_Legacy otherwise. Both routines wait until
 * the learner is free at home and read m_parameters only then, so a new link must stop the waiting
 * routine before it changes them. m_query remembers the last link, by which repeats are known.
 * CreateUrl goes the other way and asks a service for a short address.
 */
#include "services/links/DynamicLinksManager.h"

#include "core/UtilApp.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "model/MyAccount.h"
#include "net/ClientLog.h"
#include "services/APIKeyInfo.h"
#include "services/ServiceAddress.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/LandingActionManager.h"
#include "ui/popup/PopupBaseManager.h"

#include <QMetaEnum>
#include <QUrl>
#include <QUrlQuery>

namespace {

using Manager = LandingActionManager;

constexpr auto PREFIX = "/playapp";
constexpr auto PREFIX_JP = "/playapp-jp";

// Nothing opens without a known course. A card goes to the review room whatever "roomtype" says,
// and "turn" needs a "roomguid"; a message whose field is missing matches no branch.
void landInRoom(const QString& message, const LandingFields& link) {
    const auto course = link.enumerator<ContentsType>("contentstype").value_or(ContentsType::None);
    const auto room = link.enumerator<RoomType>("roomtype").value_or(RoomType::None);
    const int card = link.number("index").value_or(Manager::NoCard);
    if (course == ContentsType::None)
        return;
    if (message == "card" && card != Manager::NoCard)
        Manager::Instance().GoToBuilding(course, RoomType::ReviewRoom, {}, card);
    else if (message == "room" && room != RoomType::None)
        Manager::Instance().GoToBuilding(course, room);
    else if (message == "turn" && !link["roomguid"].isEmpty())
        Manager::Instance().GoToBuilding(course, RoomType::FriendRoom, link["roomguid"]);
}

// A branch whose extra condition fails, such as "lmslog" without a readable period, falls through
// to landInRoom, which knows none of these messages and does nothing. A missing tab has a default:
// "message=board" opens tab 0.
void land(const QString& message, const LandingFields& link) {
    static const QMap<QString, void (Manager::*)()> plainLandings{
        {"chatting", &Manager::OpenChatting}, {"studygroup", &Manager::OpenStudyGroup},
        {"friends", &Manager::OpenFriends},   {"mycard", &Manager::OpenMyCards},
        {"course", &Manager::OpenCourse},     {"payback", &Manager::OpenPaybackPopup}};

    auto& landing = Manager::Instance();
    const QString type = link["type"];
    const auto period = link.enumerator<DatePeriodType>("type");
    if (const auto open = plainLandings.value(message))
        std::invoke(open, landing);
    else if (message == "coupon")
        landing.OpenCoupon(link["couponcode"]);
    else if (message == "recommend" && link.contains("recomendedcode"))
        landing.SubmitRecommendedCode(link["recomendedcode"]);
    else if (message == "mailbox")
        landing.OpenMailBox(link.number("tab").value_or(0));
    else if (message == "board")
        landing.OpenBoard(link.number("tab").value_or(0));
    else if (message == "myinfo")
        landing.OpenUserInfo(true, false);
    else if (message == "guestbook" && (type == "MyInfo" || type == "OtherUserInfo"))
        landing.OpenUserInfo(type == "MyInfo", true, link["userguid"]);
    else if (message == "lmslog" && period)
        landing.OpenReportCard(*period);
    else
        landInRoom(message, link);
}

// Tells a number that is there but unreadable from one left out: "message=board&tab=x" gives true
// and the link is dropped, while "message=board" gives false and lands on tab 0.
bool hasUnreadableNumber(const LandingFields& link) {
    static const QMap<QString, QString> numberKeys{{"mailbox", "tab"}, {"board", "tab"}, {"card", "index"}};
    const QString key = numberKeys[link["message"]];
    return !key.isEmpty() && link.contains(key) && !link.number(key);
}

void landByDestination(const LandingFields& link) {
    const QString destination = link["dest"];
    const auto course = link.enumerator<ContentsType>("contentstype");
    if (destination == "board" && link.contains("tab")) {
        // An empty "tab=" gives an optional that holds 0 and so opens tab 0; "tab=x" gives an
        // empty one and opens nothing.
        if (const auto tab = link["tab"].isEmpty() ? 0 : link.number("tab"))
            Manager::Instance().OpenBoard(*tab);
    } else if (destination == "building" && course) {
        Manager::Instance().GoToBuilding(*course, RoomType::None);
    } else if (destination == "coupon") {
        Manager::Instance().OpenCoupon(link["couponcode"]);
    }
}

} // namespace

DynamicLinksManager::DynamicLinksManager() {
    InitializeFirebase();
    connect(&Engine::instance(), &Engine::paused, this, &DynamicLinksManager::acceptNextLink);
}

void DynamicLinksManager::InitializeFirebase() {
    m_domain = "lumora://" + Language::name(AppConfig::Instance().AppType).toLower();
    m_uriPrefix = serviceAddress("links/");
}

void DynamicLinksManager::OnDynamicLink(const QString& link) {
    // The exchange uses up m_canAction, so a further link is ignored until the flag is set again.
    if (std::exchange(m_canAction, false))
        OnLink(link);
}

// Takes param as a bare query, without queryOf, and starts Action_Legacy even if it has a
// "message". A repeat uses up m_canAction too, as the exchange runs first.
void DynamicLinksManager::OnKakaoLink(const QString& param) {
    if (!std::exchange(m_canAction, false) || (!m_query.isEmpty() && m_query == param))
        return;
    ParseParameter(param);
    m_action = Action_Legacy();
}

void DynamicLinksManager::OnLink(const QString& originalString) {
    const QString query = queryOf(originalString);
    // A repeat is ignored, except for a coupon link while no coupon is open. m_parameters can
    // answer for the new link, since an equal query was parsed into them before.
    if (!m_query.isEmpty() && query == m_query) {
        const bool isCoupon = m_parameters.value("dest") == "coupon" || m_parameters.value("message") == "coupon";
        if (!isCoupon || EventLanding::get().isCouponOpen())
            return;
    }
    act(query);
}

void DynamicLinksManager::TestLink(const QString& param) {
    act(queryOf(param));
}

QString DynamicLinksManager::queryOf(QString link) const {
    // PREFIX_JP begins with PREFIX, so it goes first; the other order would leave "-jp" in front
    // of the query. "/playapp-jp?dest=coupon" becomes "dest=coupon".
    return link.remove(m_domain).remove(PREFIX_JP).remove(PREFIX).remove('?');
}

void DynamicLinksManager::act(const QString& query) {
    ParseParameter(query);
    if (m_parameters.contains("message"))
        m_action = Action();
    else
        m_action = Action_Legacy();
}

void DynamicLinksManager::DropWaiting() {
    m_action.stop();
    m_parameters.clear();
    m_query.clear(); // The next learner may open the same link.
}

void DynamicLinksManager::ParseParameter(const QString& param) {
    m_action.stop(); // A link that still waits for home gives way to this one.
    m_parameters.clear();
    m_query = param;
    for (const QString& pair : param.split('&')) {
        const QStringList parts = pair.split('=');
        // Reading stops at the first piece without "=" or with a key already seen, and keeps what
        // came before: "dest=board&tab&log=x" leaves only "dest".
        if (parts.size() < 2 || m_parameters.contains(parts[0]))
            return;
        m_parameters.insert(parts[0], parts[1]);
    }
}

Routine DynamicLinksManager::Action() {
    co_await until(&Manager::isFreeAtHome);
    if (hasUnreadableNumber(m_parameters))
        co_return;
    PopupBaseManager::Instance().countPressFromOutside();
    land(m_parameters.value("message"), m_parameters);
    logArrival();
}

Routine DynamicLinksManager::Action_Legacy() {
    co_await until(&Manager::isFreeAtHome);
    const QString code = m_parameters.value("recomendedcode");
    // "dest" wins over a recommendation code in the same link. The learner's own code is not
    // submitted but the arrival is still logged, while an account that is no longer new ends the
    // routine before the log.
    if (m_parameters.contains("dest")) {
        PopupBaseManager::Instance().countPressFromOutside();
        landByDestination(m_parameters);
    } else if (m_parameters.contains("recomendedcode") && !Manager::isOwnCode(code)) {
        if (!Manager::isNewAccount()) {
            clientLog("Recommendcode Fail - Remain Time is 0 / " + MyAccount::NickName(), ClientLogType::Log);
            co_return;
        }
        Manager::Instance().SubmitRecommendedCode(code);
    }
    logArrival();
}

void DynamicLinksManager::logArrival() const {
    if (!m_parameters.contains("log"))
        return;
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("params", m_query);
    // "log=spring" is logged as "[DLink] spring", with the whole query as its parameter.
    analytics.LogEventAmplitude("[DLink] " + m_parameters["log"]);
}

// Lower case matches the keys that the landing code looks up. ParseParameter decodes nothing, so
// percent escapes are resolved here; a value must hold no "&" or "=", which would end it early
// there.
QString DynamicLinksManager::CreateParameter(Key key, const QString& value) {
    const QByteArray name = QMetaEnum::fromType<Key>().valueToKey(static_cast<int>(key));
    return QUrl::fromPercentEncoding(name.toLower() + '=' + value.toUtf8());
}

QString DynamicLinksManager::CreateParameters(const QList<std::pair<Key, QString>>& parameters) {
    QStringList pairs;
    for (const auto& [key, value] : parameters)
        pairs.append(CreateParameter(key, value));
    return pairs.join('&');
}

void DynamicLinksManager::CreateUrl(const QString& parameter, const Callback<QString, QString>& callback) {
    QString link = m_domain + (AppConfig::Instance().CountryType == CountryType::Japan ? PREFIX_JP : PREFIX);
    if (!parameter.isEmpty())
        link += '?' + parameter;
    // A failure gives an empty address. On success the body is the part that follows m_uriPrefix;
    // the parameter comes back either way.
    const auto onAnswer = [this, parameter, callback](const HttpResponse& response) {
        callback(response.isSuccess() ? m_uriPrefix + QString::fromUtf8(response.body) : QString(), parameter);
    };
    // The ids tell the service which app opens the link, and which store page offers it where it is missing.
    QUrlQuery options;
    options.addQueryItem("ibi", UtilApp::packageName());
    options.addQueryItem("apn", APIKeyInfo::GetKey(APIName::Android_App_ID));
    options.addQueryItem("isi", APIKeyInfo::GetKey(APIName::iOS_App_ID));
    options.addQueryItem("suffix", "SHORT");
    QUrl service(m_uriPrefix);
    service.setQuery(options);
    Http::start({.url = service.toString(),
                 .method = HttpRequest::Method::Post,
                 .body = link.toUtf8(),
                 .headers = {"Content-Type: text/plain"}},
                {this, onAnswer});
}
