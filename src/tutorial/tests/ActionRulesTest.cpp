/*
 * Checks which event an action sends, by playing it in state A of a small graph whose other states
 * bear the names of the events that lead there. eventFrom() starts the graph, lets two steps pass
 * and reads the name of the state then active. The wait test drives the machine itself, since it
 * needs its own times.
 */
#include "account/settings/SettingsCommon.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/AccountPreferenceScope.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tutorial/actions/FirstLessonActions.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/tests/TestGraphs.h"

namespace {

/// A graph whose first state holds one action and whose other states are named after the event that leads there.
std::shared_ptr<const GuideGraph> branchOf(const QByteArray& action) {
    // The four target states have no transitions, so the first event that moves the machine
    // settles the answer: after a JUMP, a later FINISHED finds nowhere to go and the name stays
    // "JUMP".
    return testGraph(R"({"name": "A", "actions": [)" + action + R"(],
         "transitions": {"NEXT": "NEXT", "JUMP": "JUMP", "JUMP2": "JUMP2", "FINISHED": "FINISHED"}},
        {"name": "NEXT", "actions": [], "transitions": {}},
        {"name": "JUMP", "actions": [], "transitions": {}},
        {"name": "JUMP2", "actions": [], "transitions": {}},
        {"name": "FINISHED", "actions": [], "transitions": {}})");
}

class ActionRules : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so each begins with default account data,
    // whatever account the test before it set.
    ActionRules() { MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>()); }

    /// Plays the action in the runner's graph and gives the event that moved it on, or "A" for none.
    template <class Runner>
    QString eventFrom(const QByteArray& action) {
        GuideMachine& machine = playGraph<Runner>(branchOf(action));
        step();
        step();
        return machine.activeStateName();
    }
};

TEST_F(ActionRules, TheGroupBranchGoesOnWithoutATestAndJumpsByTheGroup) {
    EXPECT_EQ(eventFrom<TutorialPlayMaker>(R"({"type": "GetGroupTypeAction", "params": {"groupName": ""}})"), "NEXT");
    EXPECT_EQ(eventFrom<LearningTutorialPlayMaker>(
                  R"({"type": "GetGroupTypeAction", "params": {"groupName": "", "FSMType": "Learning"}})"),
              "NEXT");
    // A test that the learner is not in is the group None.
    EXPECT_EQ(eventFrom<TutorialPlayMaker>(R"({"type": "GetGroupTypeAction", "params": {"groupName": "7PlanABTest"}})"),
              "NEXT");
}

TEST_F(ActionRules, TheFirstLessonsGuideStartsOnceAndElseHandsBackToTheTutorial) {
    UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::FirstGuid, {}, 1);
    EXPECT_EQ(eventFrom<FirstLearningPlayMaker>(R"({"type": "FirstLearnStartAction"})"), "FINISHED");
    // end() destroys the runner only at the frame's end, so the step lets the first lessons' guide
    // go before the tutorial plays the same action.
    FirstLearningPlayMaker::End();
    step();
    EXPECT_EQ(eventFrom<TutorialPlayMaker>(R"({"type": "FirstLearnStartAction"})"), "NEXT");
}

TEST_F(ActionRules, AWaitSendsItsEventOnceItsTimeIsUpOrElseFinishes) {
    // The same wait with and without an event: with one it leaves by JUMP, without one by
    // FINISHED. The second round takes the same runner, and a new graph and start() put it back in
    // A.
    for (const auto& [params, reached] :
         {std::pair(R"({"time": 5, "event": "JUMP"})", "JUMP"), {R"({"time": 5})", "FINISHED"}}) {
        GuideMachine& machine = FirstLearningPlayMaker::Instance().machine();
        machine.setGraph(branchOf(R"({"type": "TutorialWaitAction", "params": )" + QByteArray(params) + "}"));
        machine.start();
        // 4 is short of the wait's 5, so the machine must still be in A; the 1.5 that follows
        // makes 5.5 and passes it.
        step(4);
        EXPECT_EQ(machine.activeStateName(), "A") << params;
        step(1.5);
        EXPECT_EQ(machine.activeStateName(), reached) << params;
    }
}

TEST_F(ActionRules, FinishingTheChallengeCourseFinishesTheTutorialWhateverItsSwitches) {
    // A learner of their own, for whom the exam counts as played.
    Plugs plugs;
    plugs.add<AccountPreferenceScope>();
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
        ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, 1)}}));
    // Both switches are off, yet the flag and PlayedExam below must be set all the same; only the
    // first lessons' guide stays unrecorded.
    const QString event = eventFrom<TutorialPlayMaker>(R"({"type": "TutorialFinishChallengeCourseAction",
        "params": {"finishFirstLearning": false, "hasFinishReq": false}})");
    EXPECT_EQ(event, "NEXT");
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(UtilPlayerPrefs::Type::PlayedExam), 1);
    EXPECT_FALSE(TutorialController::Instance().CheckGuide(Guide::FirstLearning));
    // PlayedExam was seen as 1 just above, so the 0 read next can come only from this reset.
    Settings::forgetTutorial();
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(UtilPlayerPrefs::Type::PlayedExam), 0) << "the guides' reset";
}

TEST_F(ActionRules, AWordsOnlyTestOutsideALessonAsksTheCurrentCourse) {
    // Set before the graph plays, because the action has no lesson to ask and decides by this
    // course.
    MyAccount::SetCurrentContentsType(ContentsType::EverydayLife);
    EXPECT_EQ(eventFrom<TutorialPlayMaker>(R"({"type": "CheckOnlyVocaAction"})"), "JUMP");
}

TEST_F(ActionRules, ASceneThatLoadsNothingStillMovesTheTutorialOn) {
    // An answer of "A" would mean that the tutorial is stuck on this step.
    EXPECT_EQ(eventFrom<TutorialPlayMaker>(R"({"type": "TutorialLoadSceneAction", "params": {"sceneName": "OXList"}})"),
              "NEXT");
}

} // namespace
