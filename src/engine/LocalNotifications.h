#pragma once

#include "engine/GenericMonoSingleton.h"

#include <QDateTime>
#include <QMap>
#include <QTimer>

/// Notifications that the device shows at a set time. The schedule outlives a run, but a desktop shows them only
/// while the game is running, in front or not; one that fell due between two runs is dropped.
class LocalNotifications : public QObject, public GenericMonoSingleton<LocalNotifications> {
public:
    static constexpr bool KeepAcrossScenes = true;

    struct Notification {
        QString title;
        QString body;
        /// Empty, with no file, for a notification that comes without a sound.
        QString soundName;
        /// The sound as a file on this device, for a desktop that plays files; empty to leave it to the name.
        QString soundFile;
        QDateTime time;
        std::chrono::seconds repeat{}; ///< Zero to show it once.
        /// The time that a repeat counts from, which keeps its time of day; `time` when it is not given.
        QDateTime first;
        /// For a repeat of whole days, the time of day on the device's clock that it comes at, which `first` may not
        /// show if the clocks skipped it that day; that of `first` when it is not given.
        QTime timeOfDay;
    };

    LocalNotifications();

    /// Replaces the one with the same id. A repeat set for a time that has passed comes first at its next time.
    void schedule(int id, const Notification& notification);
    void cancel(int id);
    void cancelAll();
    const QMap<int, Notification>& scheduled() const { return m_scheduled; }

    /// What has been shown since the tray was last emptied.
    const QList<Notification>& tray() const { return m_tray; }
    void clearTray();

    /// Shows what is due. It runs by itself, by the wall clock.
    void showDue();

private:
    QList<Notification> takeDue();
    void showOnDesktop(const Notification& notification);
    void load();
    void save();

    QMap<int, Notification> m_scheduled;
    QList<Notification> m_tray;
    QList<uint> m_desktopIds;
    QTimer m_timer;
};
