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
constexpr std::chrono::seconds CheckInterval{15};
constexpr int DesktopsOwnTimeout = -1;

QDBusPendingCall callDesktop(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.Notifications";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

/// The first time after now that a repeat falls on. One of whole days comes at the same time of day on the device,
/// whatever the clocks do for summer in between.
QDateTime nextTime(const QDateTime& time, qint64 period, const QDateTime& now) {
    constexpr qint64 SecondsADay = 24 * 3600;
    if (period % SecondsADay != 0)
        return time.addSecs((time.secsTo(now) / period + 1) * period);
    const qint64 days = period / SecondsADay;
    const QDateTime local = WallClock::toLocal(time);
    // A time that the clocks skip comes an hour later that day.
    for (qint64 step = local.date().daysTo(WallClock::toLocal(now).date()) / days;; ++step) {
        const QDateTime next = local.addDays(step * days);
        if (!next.isValid())
            return time.addSecs((time.secsTo(now) / period + 1) * period);
        if (next > now)
            return next.toUTC();
    }
}

} // namespace

LocalNotifications::LocalNotifications() {
    load();
    takeDue();
    connect(&m_timer, &QTimer::timeout, this, &LocalNotifications::showDue);
    m_timer.start(CheckInterval);
}

void LocalNotifications::schedule(int id, const Notification& notification) {
    m_scheduled.insert(id, notification);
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
    for (const Notification& notification : takeDue()) {
        m_tray.append(notification);
        if (!Device::isSimulated())
            showOnDesktop(notification);
    }
}

QList<LocalNotifications::Notification> LocalNotifications::takeDue() {
    const QDateTime now = WallClock::utcNow();
    QList<Notification> due;
    for (Notification& notification : m_scheduled) {
        if (notification.time > now)
            continue;
        due.append(notification);
        if (const qint64 period = notification.repeat.count(); period > 0)
            notification.time = nextTime(notification.time, period, now);
    }
    m_scheduled.removeIf([&](const auto& entry) { return entry.value().time <= now; });
    if (!due.isEmpty())
        save();
    return due;
}

void LocalNotifications::showOnDesktop(const Notification& notification) {
    QVariantMap hints{{"sound-name", notification.soundName}};
    if (!notification.soundFile.isEmpty())
        hints.insert("sound-file", notification.soundFile);
    const auto call =
        callDesktop("Notify", {"Lumora", 0U, QString(), notification.title, notification.body.toHtmlEscaped(),
                               QStringList(), hints, DesktopsOwnTimeout});
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            m_desktopIds.append(reply.value());
        watcher->deleteLater();
    });
}

void LocalNotifications::load() {
    const QJsonObject stored = QJsonDocument::fromJson(Preferences::GetString(PreferenceKey).toUtf8()).object();
    for (const QString& id : stored.keys()) {
        const QJsonValue entry = stored[id];
        m_scheduled.insert(id.toInt(), {.title = entry["title"].toString(),
                                        .body = entry["body"].toString(),
                                        .soundName = entry["sound"].toString(),
                                        .soundFile = entry["soundFile"].toString(),
                                        .time = QDateTime::fromSecsSinceEpoch(entry["time"].toInteger(), Qt::UTC),
                                        .repeat = std::chrono::seconds(entry["repeat"].toInteger())});
    }
}

void LocalNotifications::save() {
    QJsonObject stored;
    for (const auto& [id, notification] : m_scheduled.asKeyValueRange()) {
        stored[QString::number(id)] = QJsonObject{{"title", notification.title},
                                                  {"body", notification.body},
                                                  {"sound", notification.soundName},
                                                  {"soundFile", notification.soundFile},
                                                  {"time", notification.time.toSecsSinceEpoch()},
                                                  {"repeat", qint64{notification.repeat.count()}}};
    }
    Preferences::SetString(PreferenceKey, QJsonDocument(stored).toJson(QJsonDocument::Compact));
}
