/*
 * Draws today's study time against the goal and, when the goal is first found met, marks the day
 * as done and may open the reward popup. SetUI() supplies the starting values and runs the goal
 * check; after that the account's change signal redraws the gauge but does not repeat the check.
 * The completion flag on the account links the two halves: it keeps the gauge full and stops a
 * second celebration.
 */
#include "profile/DailyLearningGoalControl.h"

#include "core/UtilApp.h"
#include "engine/Engine.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "net/ClientLog.h"
#include "operations/Building.h"
#include "profile/Popup_UGUI_StudySetting.h"
#include "profile/rewards/Popup_UGUI_Reward.h"
#include "protocol/Login.h"
#include "protocol/StudyBuilding.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/GroupTestManager.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr auto CompletedFlag = UserInfoExFlag::CompletedDailyLearningReward;
constexpr int SecondsAMinute = 60;

/// The seven-day plan has a celebration of its own.
bool isOnSevenDayPlan() {
    if (!GroupTestManager::Instance().isInSevenDayPlanTrial())
        return false;
    const auto building = Packet::Building::buildingInfoAck();
    // Without building data the plan counts as absent, so the daily popup can still open.
    if (!building)
        clientLog("일일 미션 완료 팝업 : BuildingManager.Instance.Info == null = True", ClientLogType::Error);
    return building && building->sevenDaysPlanInfo;
}

} // namespace

DailyLearningGoalControl::DailyLearningGoalControl(QObject* parent) : QObject(parent) {
    connect(&AccountEvents::Instance(), &AccountEvents::dailyLearningTimeChanged, this, [this] {
        if (const auto account = MyAccount::AccountData())
            draw(float(MyAccount::DailyLearningTime()), float(*account->dailyLearningGoalTime),
                 MyAccount::HasFlag(CompletedFlag));
    });
}

bool DailyLearningGoalControl::SetUI(float learningTime, float userDailyLearningGoalTime,
                                     bool isCompletedDailyLearningGoal) {
    draw(learningTime, userDailyLearningGoalTime, isCompletedDailyLearningGoal);
    return Init(int(learningTime));
}

void DailyLearningGoalControl::draw(float learningTime, float goalTime, bool isCompleted) {
    // A set flag keeps the gauge full even if the goal is raised later. Otherwise 450 of 600
    // seconds gives 0.75, and a goal of 0 gives 1 without reaching the division.
    m_progress = isCompleted || learningTime >= goalTime ? 1 : learningTime / goalTime;
    m_minutes = int(learningTime) / SecondsAMinute;
    emit changed();
}

bool DailyLearningGoalControl::Init(int learningTime) {
    const auto account = MyAccount::AccountData();
    if (!account) {
        clientLog("일일 미션 완료 팝업 : MyAccount.AccountData == null", ClientLogType::Error);
        return false;
    }
    const bool isReached =
        learningTime >= account->dailyLearningGoalTime && CalcUtil::GetDailyGoalLearningReward(learningTime) > 0;
    if (MyAccount::HasFlag(CompletedFlag) || !isReached || Engine::scenes().activeSceneName() != "Building")
        return false;

    // The flag is set before the popup is decided on, so a learner on the seven-day plan or in the
    // tutorial also uses up the day's completion, and later calls stop at the check above.
    MyAccount::SetUserInfoExFlag(CompletedFlag, true);
    AnalyticsManager::Instance().logUserAction("CompleteDailyLearningGoal",
                                               {{"Minute", learningTime / SecondsAMinute}});
    if (isOnSevenDayPlan() || isTutorial())
        return false;
    Popup_UGUI_Reward::Create()->Init(Popup_UGUI_Reward::Type::Daily);
    return true;
}

void DailyLearningGoalControl::OnClickProgressBar() {
    PopupCreator::CreatePopup<Popup_UGUI_StudySetting>();
}
