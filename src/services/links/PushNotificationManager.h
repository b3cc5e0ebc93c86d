#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"

#include <QDateTime>
#include <QMap>

/// What the learner chose for the daily study reminder, as each account keeps it on the phone.
namespace StudyReminder {
constexpr int NeverSet = -1;
constexpr int Off = 0;
constexpr int ToRenew = 1; ///< On, to be scheduled again as home next opens.
constexpr int On = 2;
} // namespace StudyReminder

/// A local notification to schedule.
struct ReservedPush {
    static constexpr int ReapeatPushID = 1000; ///< The daily study reminder.
    static constexpr int NonReapeatPushID = 1001;

    std::chrono::seconds delay{};
    std::chrono::seconds repeat{};
    QString title;
    QString body;
    QString soundName;
    bool isRepeat = false;
    /// For a daily one, the time of day on the device's clock that it comes at; that of its first time if not given.
    QTime timeOfDay;

    static void Reserve(const ReservedPush& push);
};

/// Push messages and the study reminder. A push is taken only just after the game has come to the front, when the
/// learner has presumably tapped it, and is acted on once they are free at home.
class PushNotificationManager : public QObject, public GenericMonoSingleton<PushNotificationManager> {
public:
    static constexpr bool KeepAcrossScenes = true;

    /// "message" is the kind of push; "params" is an address for "Web" and a JSON object for the others.
    using Data = QMap<QString, QString>;

    PushNotificationManager();

    void InitializeFirebase();
    QString Token() const { return m_token; }
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const Data& data);

    void AddReservedPushNotification(const Data& data) { m_pending = data; }
    /// Lands where the push that waits points to, if one does.
    void ActPushNotification();
    void ClearPushNotification();
    /// Empties the tray.
    void CancelAllPushNotification();
    void TestPush(const Data& data);

    bool IgnorePush = false;
    /// Sets IgnorePush after `wait` seconds, unless `owner` is gone by then.
    void AfterIgnorePush(double wait, const QObject* owner);

    /// Sets or clears the signed-in learner's daily reminder at a time of day on the device's clock, from today, or
    /// from tomorrow if it has passed. The tutorial leaves it alone. While push messages are off it is kept on but
    /// does not come; while their sound is off it comes without a sound.
    void SetLearningTimeReminder(QTime timeOfDay, bool isSet);
    /// Push messages or their sound have been switched on or off: a reminder that is on comes again, or no longer
    /// comes, and with its sound or without. The tutorial leaves it alone.
    void FollowPushMessages();
    /// The signed-in learner's reminder's time of day as last set; invalid if none was kept or it cannot be read.
    static QTime LearningTime();
    /// That time, or now's if there is none.
    static QTime LearningTimeOrNow();
    /// Has a reminder that is on written again when home next opens, so that it speaks with the learner's name and
    /// language of the moment.
    static void RenewLearningTimeReminder();
    /// Takes the reminder off the phone, as when the learner signs out: one that is on comes again at its time once
    /// they are back, and one that is off stays off.
    void PutAwayLearningTimeReminder();
    void ReservePushNotification(const ReservedPush& push);
    void ReserveRepeatPushNotification(const ReservedPush& push);
    void CancelReservedPushNotification(int id);
    void CancelAllReservedPushNotification();

private:
    static void StoreLearningTime(QTime timeOfDay);
    Routine landAtHome();
    void CustomerPushOpenedReq(const QString& delivery, const QString& device);

    QString m_token;
    Data m_pending;
    Routine m_landing;
};
