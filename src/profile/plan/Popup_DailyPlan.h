#pragma once

#include "avatar/MixAvatarController.h"
#include "engine/Routine.h"
#include "profile/rewards/ItemControl.h"
#include "protocol/Common.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Quest {
struct SevenDaysPlanInfoAck;
}

/// The seven-day plan: its days with the stars of their closed quests, the learner's avatar on the current day, the
/// quests of the day chosen, the stars won out of those that the plan's reward asks for, with the reward, and the time
/// left in days and hours.
class Popup_DailyPlan : public PopupBaseImpl, public SingletonPopupBase<Popup_DailyPlan> {
    Q_OBJECT
    QML_ELEMENT
    /// Each day: day, stars, enabled, completed and label.
    Q_PROPERTY(QVariantList days MEMBER m_days NOTIFY changed)
    /// The day chosen, from 1.
    Q_PROPERTY(int shownDay MEMBER m_shownDay NOTIFY changed)
    /// Each quest of the day chosen: title, rewardType, amount, closed and go, whether it leads to where it is done.
    Q_PROPERTY(QVariantList quests MEMBER m_quests NOTIFY changed)
    Q_PROPERTY(QString starCount MEMBER m_starCount NOTIFY changed)
    Q_PROPERTY(float starFraction MEMBER m_starFraction NOTIFY changed)
    /// The four digits of the dial: two of days, two of hours.
    Q_PROPERTY(QStringList daysDial MEMBER m_daysDial NOTIFY changed)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(ItemControl* reward READ reward CONSTANT)
public:
    static constexpr int Days = 7;

    /// Asks the server for the plan and opens it with the answer.
    static void Create(const QList<int>& items, bool enableGuide);
    /// Opens the plan by itself over home, not at the learner's tap, once home is quiet, and then only if its answer
    /// finds the learner still on that home, home still quiet and no plan asked for or opened meanwhile. It opens
    /// nothing once the learner has left that home. `opened` hears that it did.
    static void OpenOnceHomeIsQuiet(bool enableGuide, const Callback<>& opened = {});

    void Init(const ThPacket::Quest::SevenDaysPlanInfoAck& info, const QList<int>& avatarParts, bool enableGuide);
    Q_INVOKABLE void OnClickDay(int day);
    /// Leads to where the quest of that row of the day chosen is done.
    Q_INVOKABLE void OnClickGo(int row);
    /// The day of the plan that it stands on.
    int currentDay() const { return CurrentDay; }
    Q_INVOKABLE void OnClickExitButton();

    /// Two digits of whole days and two of the hours beyond them; a time below zero shows as zero.
    static QStringList dial(qint64 seconds);

    MixAvatarController* avatar() { return &m_avatar; }
    ItemControl* reward() { return &m_reward; }

signals:
    void changed();

private:
    /// How often the plan has been asked for at a tap, or has opened by itself, in this run.
    static inline quint64 s_asks = 0;

    static Routine openOnceHomeIsQuiet(const QObject* owner, bool enableGuide, Callback<> opened);
    static void CreateUnasked(const QList<int>& items, bool enableGuide, const Callback<>& opened);

    void InitInstance() override { top()->Init(false, false, true); }
    void showQuests(int day);
    Routine Timer2();

    QMap<int, QList<QuestInfoPtr>> m_QuestList;
    QVariantList m_days;
    QVariantList m_quests;
    QList<QuestCompleteType> m_shownKinds;
    MixAvatarController m_avatar{this};
    ItemControl m_reward{this};
    QString m_starCount;
    QStringList m_daysDial;
    float m_starFraction = 0;
    int CurrentDay = 1;
    int m_shownDay = 1;
    int m_RemainTime = 0;
    double m_TimeStamp = 0; ///< when the remaining time was told, by the device's clock
    bool m_isOver = false;  ///< its time has run out, and what is left undone can no longer count
    Routine m_timer;
};

/// At the plan's start: how long the learner means to study a day, 5, 30 or 60 minutes. The answer goes to the server
/// as a survey; it does not change the daily goal.
class Popup_DailyGoal : public PopupBaseImpl, public SingletonPopupBase<Popup_DailyGoal> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minutes MEMBER m_Min NOTIFY changed)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
public:
    static constexpr auto DataKey = "7DaysPlan_learningGoalTime";

    static Popup_DailyGoal* Create(const QList<int>& items);
    void Init(const QList<int>& items);

    /// 5, 30 or 60.
    Q_INVOKABLE void OnToggleMinutes(int minutes);
    Q_INVOKABLE void OnClickComplete();
    void OnClickClose() override;

    MixAvatarController* avatar() { return &m_avatar; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, false); }
    void OnDestroy() override;
    void sendSurvey(int minutes);

    MixAvatarController m_avatar{this};
    int m_Min = 0;
};
