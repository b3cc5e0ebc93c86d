// Planned maintenance. While a window of the table `maintenance` runs, the sync file that every game reads at its start
// announces it, with the window's hours in UTC, and the game stops at its notice; outside every window the file goes
// out as it lies in the content folder. `lumora-server --maintenance MINUTES` plans a window from its start.

#include "core/AppConfig.h"
#include "core/WallClock.h"
#include "server/Router.h"
#include "server/http/StaticContent.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Server {
namespace {

constexpr Sql Tables = R"(
    CREATE TABLE maintenance (
        starts_at INTEGER NOT NULL, -- seconds since 1970, UTC
        ends_at INTEGER NOT NULL,
        urgent INTEGER NOT NULL DEFAULT 0 -- an unplanned stop, which the notice tells apart
    );
)";

constexpr auto SyncFile = "/Version/SyncInfo_v3.json";

QString hoursOf(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("HH:mm");
}

std::optional<Page> syncFile(Call& call, const PageRequest& request) {
    const qint64 now = WallClock::unixSeconds();
    const auto window = call.db.row<qint64, qint64, bool>(
        "SELECT starts_at, ends_at, urgent FROM maintenance WHERE starts_at <= ? AND ? < ends_at "
        "ORDER BY ends_at DESC LIMIT 1",
        now, now);
    if (!window)
        return std::nullopt;
    std::optional<Page> page = readContentFile(call.content.folder, request.path.mid(ContentPath.size()));
    if (!page)
        return std::nullopt;
    fillInContentUrl(*page, call.content.url);
    QJsonObject file = QJsonDocument::fromJson(page->body).object();
    const auto& [startsAt, endsAt, isUrgent] = *window;
    file["serverInspectionNotice"] = QJsonObject{
        {"inProgress", true},
        {"message", QString("%1–%2 UTC").arg(hoursOf(startsAt), hoursOf(endsAt))},
        {"urgent", isUrgent},
    };
    page->body = QJsonDocument(file).toJson(QJsonDocument::Compact);
    return page;
}

} // namespace

void serveMaintenance(Router& router) {
    router.tables("Maintenance", {Tables});
    const QString edition = ContentPath + '/' + AppConfig::editionFolder(AppConfig::Instance().AppType);
    for (const char* flavour : {"", "_Dev", "_QA"})
        router.page(edition + flavour + SyncFile, &syncFile);
}

} // namespace Server
