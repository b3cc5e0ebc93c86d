// Learners' photos, which the client fetches from beside the content.

#include "core/AppConfig.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/social/Society.h"

#include <QFile>

namespace Server {
namespace {

constexpr Sql Tables = R"(
    CREATE TABLE photos (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        png BLOB NOT NULL
    );
)";

constexpr QByteArrayView PngSignature = "\x89PNG\r\n\x1A\n";

/// The seeded learners who have uploaded a photo, as if they had done it once.
constexpr std::array SeededPhotos{"Hana", "Sora", "Mateo", "Chloe"};

void upload(Call& call, const ThPacket::User::PhotoUploadNtf& notice) {
    if (!notice.photo->startsWith(PngSignature))
        throw Refusal{};
    call.db.run("REPLACE INTO photos VALUES (?, ?)", call.me().id, notice.photo);
    call.me().photoVersion += 1;
}

/// A seeded learner's photo is there the first time anyone is shown them.
void seedPhoto(Call& call, MemberItem& member) {
    if (*member.photoVersion != 0)
        return;
    // By the name that the learner was seeded for, which a learner may have taken first.
    const auto seed = Society::seedOf(call, *member.userGUID);
    const auto hasPhoto = [&seed](const char* name) { return *seed == QLatin1String(name); };
    Learner* learner = seed && std::ranges::any_of(SeededPhotos, hasPhoto) ? call.learner(member.userGUID) : nullptr;
    if (!learner)
        return;
    QFile file(":/SeededPhotos/" + *seed + ".png");
    if (!file.open(QIODevice::ReadOnly))
        return;
    call.db.run("INSERT OR IGNORE INTO photos VALUES (?, ?)", learner->id, file.readAll());
    learner->photoVersion += 1;
    member.photoVersion = learner->photoVersion;
}

/// ".../<size>/<id>.png"; the one stored picture serves every size.
std::optional<Page> photo(Call& call, const PageRequest& request) {
    const QString id = request.path.section('/', -1).section('.', 0, 0);
    const Learner* owner = call.learner(QByteArray::fromHex(id.toLatin1()));
    const auto png =
        owner ? call.db.value<QByteArray>("SELECT png FROM photos WHERE learner_id = ?", owner->id) : std::nullopt;
    if (!png)
        return std::nullopt;
    return Page{.body = *png, .type = "image/png"};
}

} // namespace

void servePhotos(Router& router) {
    router.tables("Photos", {Tables});
    router.on(&upload, Router::Changes);
    router.when(&seedPhoto);
    router.page("/content/" + AppConfig::editionFolder(AppConfig::Instance().AppType) + "/UserPhoto/", &photo);
}

} // namespace Server
