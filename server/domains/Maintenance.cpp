// Planned maintenance. While a window of the table `maintenance` runs, the sync file that every game reads at its start
// announces it, with the window's date and hours in UTC, and the game stops at its notice; outside every window the
// file goes out as it lies in the content folder. `lumora-server --maintenance MINUTES` plans a window from its start.

#include "core/AppConfig.h"
#include "core/WallClock.h"
#include "server/Router.h"
#include "server/http/StaticContent.h"

#include <QDateTime>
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

/// The window as its notice shows it, with its day, which a learner needs to tell whether it is today's: "2026-03-02
/// 09:00–11:30 UTC", or with both days when it runs past midnight, "2026-03-02 23:00 – 2026-03-03 01:00 UTC".
QString windowText(qint64 startsAt, qint64 endsAt) {
    const QDateTime start = QDateTime::fromSecsSinceEpoch(startsAt, Qt::UTC);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(endsAt, Qt::UTC);
    const QString from = start.toString("yyyy-MM-dd HH:mm");
    if (start.date() == end.date())
        return QString("%1–%2 UTC").arg(from, end.toString("HH:mm"));
    return QString("%1 – %2 UTC").arg(from, end.toString("yyyy-MM-dd HH:mm"));
}

/// The window of maintenance under way at `moment` that ends last: its start, end and urgency.
std::optional<std::tuple<qint64, qint64, bool>> windowAt(Call& call, qint64 moment) {
    return call.db.row<qint64, qint64, bool>("SELECT starts_at, ends_at, urgent FROM maintenance WHERE starts_at <= ? "
                                             "AND ? < ends_at ORDER BY ends_at DESC LIMIT 1",
                                             moment, moment);
}

/// The end of the maintenance that runs until `end`: a window that begins by then, where another ends, carries it on
/// without a break, so the service is back only once the last of such windows is over.
qint64 stretchedEnd(Call& call, qint64 end) {
    while (const auto later = windowAt(call, end))
        end = std::get<1>(*later);
    return end;
}

std::optional<Page> syncFile(Call& call, const PageRequest& request) {
    const auto window = windowAt(call, WallClock::unixSeconds());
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
        {"message", windowText(startsAt, stretchedEnd(call, endsAt))},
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
