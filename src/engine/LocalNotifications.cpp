/*
 * Keeps notifications in a map by id, mirrored as JSON in one preference that is rewritten whole
 * whenever the map changes. A timer runs showDue(), which gets from takeDue() what has come due;
 * takeDue() has by then moved repeats on and dropped the rest. What is shown goes into the tray
 * and, unless the device is simulated, to the desktop over D-Bus. The desktop's answers bring the
 * ids that clearTray() needs to close them again.
 */
#include "engine/LocalNotifications.h"

#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/Preferences.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto PreferenceKey = "LocalNotifications";
// Due times are compared with the wall clock at each check, so a notification can come about 15
// seconds late, but a clock that was set anew is noticed at the next check.
constexpr std::chrono::seconds CheckInterval{15};
// In a Notify call, -1 leaves the time on screen to the notification server.
constexpr int DesktopsOwnTimeout = -1;

// The service's name is its interface's name too. The call does not wait for the answer, so a slow
// desktop does not hold up the main thread.
QDBusPendingCall callDesktop(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.Notifications";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

/// The first time after now that a repeat from `first` falls on. One of whole days comes at its time of day, on the
/// device's clock, whatever the clocks do for summer in between; on a day when the clocks skip that time, it comes as
/// long after midnight as it would have.
QDateTime nextTime(const QDateTime& first, qint64 period, const QDateTime& now, QTime timeOfDay) {
    constexpr qint64 SecondsADay = 24 * 3600;
    // Both callers pass only a period above zero, so nothing here divides by zero. 604800 seconds
    // give 7 days; 5400 are no whole days and go to the sum at the end.
    if (period % SecondsADay == 0) {
        const qint64 days = period / SecondsADay;
        const QDate firstDay = WallClock::toLocal(first).date();
        const QTime time = timeOfDay.isValid() ? timeOfDay : WallClock::toLocal(first).time();
        // Weekly from the 1st, with now on the 17th: 16 / 7 gives 2, so the 15th is tried first
        // and then the 22nd. The maximum keeps a first day still to come from counting backwards.
        const qint64 passed = std::max<qint64>(0, firstDay.daysTo(WallClock::toLocal(now).date()) / days);
        // The repeat on the day of now, or the next one, is after now; a third try is for a zone that skips a day.
        for (qint64 step = passed; step <= passed + 2; ++step) {
            const QDateTime next = WallClock::at(firstDay.addDays(step * days), time);
            // It must be later than now, not equal: takeDue() removes whatever is still at or
            // before now.
            if (next > now)
                return next.toUTC();
        }
    }
    // With a period of 3600 and 9000 seconds passed, 9000 / 3600 + 1 is 3, so the next time is
    // 10800 seconds after the first.
    return first.addSecs((first.secsTo(now) / period + 1) * period);
}

} // namespace

LocalNotifications::LocalNotifications() {
    load();
    // The result is dropped, so what was missed between runs is not shown, while its repeats move
    // on to their next time.
    takeDue();
    connect(&m_timer, &QTimer::timeout, this, &LocalNotifications::showDue);
    m_timer.start(CheckInterval);
}

void LocalNotifications::schedule(int id, const Notification& notification) {
    // A reference to the entry in the map, so that the changes below reach what is saved and not
    // the caller's object.
    Notification& scheduled = m_scheduled.insert(id, notification).value();
    // This has to come before the time is moved on, or the repeat would lose the time it counts
    // from.
    if (!scheduled.first.isValid())
        scheduled.first = scheduled.time;
    // One without a repeat keeps its past time and is shown at the next check.
    if (const qint64 period = scheduled.repeat.count(); period > 0 && scheduled.time <= WallClock::utcNow())
        scheduled.time = nextTime(scheduled.first, period, WallClock::utcNow(), scheduled.timeOfDay);
    save();
}

void LocalNotifications::cancel(int id) {
    if (m_scheduled.remove(id))
        save();
}

void LocalNotifications::cancelAll() {
    m_scheduled.clear();
    save();
}

void LocalNotifications::clearTray() {
    m_tray.clear();
    for (const uint id : std::exchange(m_desktopIds, {}))
        callDesktop("CloseNotification", {id});
}

void LocalNotifications::showDue() {
    // The schedule has been moved on and saved before the first of these is shown.
    for (const Notification& notification : takeDue()) {
        m_tray.append(notification);
        if (!Device::isSimulated())
            showOnDesktop(notification);
    }
}

QList<LocalNotifications::Notification> LocalNotifications::takeDue() {
    // One reading serves the whole pass. With a second one for the removal, an entry falling due
    // in between would be removed without being shown.
    const QDateTime now = WallClock::utcNow();
    QList<Notification> due;
    for (Notification& notification : m_scheduled) {
        if (notification.time > now)
            continue;
        // Copied before the time moves, so the copy tells when it fell due. An hourly repeat that
        // missed three hours is given once, not three times.
        due.append(notification);
        if (const qint64 period = notification.repeat.count(); period > 0)
            notification.time = nextTime(notification.first, period, now, notification.timeOfDay);
    }
    // Repeats now lie after now, so this takes only those shown once.
    m_scheduled.removeIf([&](const auto& entry) { return entry.value().time <= now; });
    if (!due.isEmpty())
        save();
    return due;
}

void LocalNotifications::showOnDesktop(const Notification& notification) {
    QVariantMap hints;
    if (!notification.soundName.isEmpty())
        hints.insert("sound-name", notification.soundName);
    if (!notification.soundFile.isEmpty())
        hints.insert("sound-file", notification.soundFile);
    // Without this hint a desktop may play a sound of its own.
    if (notification.soundName.isEmpty() && notification.soundFile.isEmpty())
        hints.insert("suppress-sound", true);
    // The types of the arguments make up the D-Bus signature, so the 0, which means that no
    // earlier notification is replaced, must be unsigned. The body is escaped because servers may
    // read it as markup.
    const auto call =
        callDesktop("Notify", {"Lumora", 0U, QString(), notification.title, notification.body.toHtmlEscaped(),
                               QStringList(), hints, DesktopsOwnTimeout});
    // As a child of this object the watcher goes with it, so the answer cannot reach a dead one.
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            m_desktopIds.append(reply.value());
        watcher->deleteLater();
    });
}

void LocalNotifications::load() {
    // A missing or unreadable text parses to an empty object, which leaves the schedule empty.
    const QJsonObject stored = QJsonDocument::fromJson(Preferences::GetString(PreferenceKey).toUtf8()).object();
    for (const QString& id : stored.keys()) {
        const QJsonValue entry = stored[id];
        const QDateTime time = QDateTime::fromSecsSinceEpoch(entry["time"].toInteger(), Qt::UTC);
        // A repeat kept without the time it counts from counts from its next one, and one kept without its time of
        // day comes at that of the time it counts from.
        const QJsonValue first = entry["first"];
        // Midnight is kept as 0, so the type of the value, not the value, tells whether it was
        // given.
        const QJsonValue timeOfDay = entry["timeOfDay"];
        m_scheduled.insert(
            id.toInt(),
            {.title = entry["title"].toString(),
             .body = entry["body"].toString(),
             .soundName = entry["sound"].toString(),
             .soundFile = entry["soundFile"].toString(),
             .time = time,
             .repeat = std::chrono::seconds(entry["repeat"].toInteger()),
             .first = first.isDouble() ? QDateTime::fromSecsSinceEpoch(first.toInteger(), Qt::UTC) : time,
             .timeOfDay = timeOfDay.isDouble() ? QTime::fromMSecsSinceStartOfDay(timeOfDay.toInt() * 1000) : QTime()});
    }
}

void LocalNotifications::save() {
    QJsonObject stored;
    for (const auto& [id, notification] : m_scheduled.asKeyValueRange()) {
        QJsonObject entry{{"title", notification.title},
                          {"body", notification.body},
                          {"sound", notification.soundName},
                          {"soundFile", notification.soundFile},
                          {"time", notification.time.toSecsSinceEpoch()},
                          {"first", notification.first.toSecsSinceEpoch()},
                          {"repeat", qint64{notification.repeat.count()}}};
        // Kept in seconds: 07:30 becomes 27000, which load() multiplies back into milliseconds.
        if (notification.timeOfDay.isValid())
            entry["timeOfDay"] = notification.timeOfDay.msecsSinceStartOfDay() / 1000;
        stored[QString::number(id)] = entry;
    }
    Preferences::SetString(PreferenceKey, QJsonDocument(stored).toJson(QJsonDocument::Compact));
}
