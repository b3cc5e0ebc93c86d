// Learners' photos, which the client fetches from beside the content.

#include "core/AppConfig.h"
#include "protocol/User.h"
#include "server/Router.h"

namespace Server {
namespace {

constexpr Sql Tables = R"(
    CREATE TABLE photos (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        png BLOB NOT NULL
    );
)";

constexpr QByteArrayView PngSignature = "\x89PNG\r\n\x1A\n";

void upload(Call& call, const ThPacket::User::PhotoUploadNtf& notice) {
    if (!notice.photo->startsWith(PngSignature))
        throw Refusal{};
    call.db.run("REPLACE INTO photos VALUES (?, ?)", call.me().id, notice.photo);
    call.me().photoVersion += 1;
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
    router.page("/content/" + AppConfig::editionFolder(AppConfig::Instance().AppType) + "/UserPhoto/", &photo);
}

} // namespace Server
