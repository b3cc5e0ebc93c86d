/*
 * Hands QML the child controls of home's top bar and the three numbers beside them. The controls
 * are plain members, so they live and die with the controller, and their CONSTANT properties give
 * pointers that stay the same while the content behind them may change. The numbers are static
 * reads that QML repeats when changed is emitted. Start does the first fill, and Refresh brings
 * the bar up to date later.
 */
#pragma once

#include "account/settings/notices/NoticeControl.h"
#include "cards/CardTierControl.h"
#include "events/attendance/Popup_UGUI_AttendanceEvent.h"
#include "events/attendance/Popup_VIP.h"
#include "events/challenges/NewChallengeControl.h"
#include "events/payback/Popup_Payback.h"
#include "events/realreward/ChallengeEventControl.h"
#include "home/bars/HotDealControl.h"
#include "profile/DailyLearningGoalControl.h"
#include "profile/Portrait.h"

/// Home's top bar: who the learner is, and how their day is going.
class BuildingTopUIController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home has it")
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(CardTierControl* tier READ tier CONSTANT)
    Q_PROPERTY(DailyLearningGoalControl* dailyGoal READ dailyGoal CONSTANT)
    Q_PROPERTY(NoticeControl* notices READ notices CONSTANT)
    Q_PROPERTY(VipButtonController* vip READ vip CONSTANT)
    Q_PROPERTY(AttendanceEventControl* attendanceEvent READ attendanceEvent CONSTANT)
    Q_PROPERTY(PaybackEventControl* payback READ payback CONSTANT)
    Q_PROPERTY(NewChallengeControl* newChallenge READ newChallenge CONSTANT)
    Q_PROPERTY(ChallengeEventControl* challengeEvent READ challengeEvent CONSTANT)
    Q_PROPERTY(HotDealControl* hotDeal READ hotDeal CONSTANT)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int goldKeys READ goldKeys NOTIFY changed)
    Q_PROPERTY(int rubies READ rubies NOTIFY changed)
public:
    explicit BuildingTopUIController(QObject* home);

    // Does nothing while MyAccount has no member; the portrait is then not set either, so a later
    // call is needed.
    void Start();
    // Does nothing without account data; otherwise it ends with changed, so QML reads the numbers
    // again even if they are the same.
    void Refresh();
    /// Opens the developer console, except on the live service.
    Q_INVOKABLE void OnClickCheat();
    /// Each says in a toast what it counts.
    Q_INVOKABLE void OnClickTier();
    Q_INVOKABLE void OnClickGoldKeys();
    Q_INVOKABLE void OnClickRubies();

    // This pointer and those from the getters below point into the controller: don't delete them
    // or keep them past its life.
    Portrait* portrait() { return &m_portrait; }
    CardTierControl* tier() { return &m_tier; }
    DailyLearningGoalControl* dailyGoal() { return &m_dailyGoal; }
    NoticeControl* notices() { return &m_notices; }
    VipButtonController* vip() { return &m_vip; }
    AttendanceEventControl* attendanceEvent() { return &m_attendanceEvent; }
    PaybackEventControl* payback() { return &m_payback; }
    NewChallengeControl* newChallenge() { return &m_newChallenge; }
    ChallengeEventControl* challengeEvent() { return &m_challengeEvent; }
    HotDealControl* hotDeal() { return &m_hotDeal; }
    static int level();
    static int goldKeys();
    static int rubies();

signals:
    // One signal serves all three numbers: a change in rubies makes QML read level and goldKeys
    // again too.
    void changed();

private:
    Portrait m_portrait;
    CardTierControl m_tier;
    DailyLearningGoalControl m_dailyGoal;
    NoticeControl m_notices;
    VipButtonController m_vip;
    AttendanceEventControl m_attendanceEvent;
    PaybackEventControl m_payback;
    // Start and Refresh leave this control and the two after it alone.
    NewChallengeControl m_newChallenge;
    ChallengeEventControl m_challengeEvent;
    HotDealControl m_hotDeal;
};
