// Learners' photos, which the client fetches from beside the content.

#include "core/AppConfig.h"
#include "protocol/User.h"
#include "server/Pictures.h"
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

/// The seeded learners who have uploaded a photo, as if they had done it once.
constexpr std::array SeededPhotos{"Hana", "Sora", "Mateo", "Chloe"};

void upload(Call& call, const ThPacket::User::PhotoUploadNtf& notice) {
    Pictures::requirePng(*notice.photo);
    call.db.run("REPLACE INTO photos VALUES (?, ?)", call.me().id, notice.photo);
    call.me().photoVersion += 1;
}

/// Stores the seeded learners' photos that are missing, found by the names that they were seeded for, which a learner
/// may have taken first. Gives those stored.
QList<LearnerId> storeSeededPhotos(Database& db) {
    QList<LearnerId> stored;
    if (!db.hasTable("society"))
        return stored;
    for (const char* name : SeededPhotos) {
        const auto learner = Society::seeded(db, name);
        QFile file(QStringLiteral(":/SeededPhotos/%1.png").arg(QLatin1String(name)));
        if (learner && file.open(QIODevice::ReadOnly) &&
            db.run("INSERT OR IGNORE INTO photos VALUES (?, ?)", *learner, file.readAll()) > 0)
            stored.append(*learner);
    }
    return stored;
}

/// The photos are there as soon as the seeded learners are.
void photographSeeded(Call& call, Society::Seeded&) {
    for (const LearnerId id : storeSeededPhotos(call.db))
        if (Learner* learner = call.learner(id))
            learner->photoVersion += 1;
}

/// A world that an older server seeded, which stored each photo when its learner was first listed, has the rest now.
/// It reads `society.seed`, which a step of the Friends domain adds: domains are served in their files' order.
void photographOlderWorld(Database& db) {
    for (const LearnerId id : storeSeededPhotos(db))
        db.run("UPDATE learners SET photo_version = photo_version + 1 WHERE id = ?", id);
}

/// ".../<size>/<id>.png"; the one stored picture serves every size.
std::optional<Page> photo(Call& call, const PageRequest& request) {
    const Learner* owner = call.learner(Pictures::idInAddress(request));
    return Pictures::pageOf(owner ? call.db.value<QByteArray>("SELECT png FROM photos WHERE learner_id = ?", owner->id)
                                  : std::nullopt);
}

} // namespace

void servePhotos(Router& router) {
    router.tables("Photos", {Tables, &photographOlderWorld});
    router.on(&upload, Router::Changes);
    router.when(&photographSeeded);
    router.page("/content/" + AppConfig::editionFolder(AppConfig::Instance().AppType) + "/UserPhoto/", &photo);
}

} // namespace Server
