/*
 * Plays single onboarding steps of the tutorial and checks where they lead, what they store and
 * what they show. A test writes its step as JSON, wraps it in a small state graph, lets a runner
 * enter state A and advances time by hand with step(). The name of the active state then tells
 * which transition the step took, if any. Steps also leave marks outside the graph (preferences,
 * account data, open popups, the block on touches), and the tests read these from the same
 * singletons that the steps use. Tests that need a real item to point at or to tap build a window
 * of Qt Quick items and send touch events to it.
 */
#include "avatar/creation/AvatarChoices.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "core/Random.h"
#include "engine/Http.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/remote/RemoteConfigManager.h"
#include "speech/conversation/Popup_ChallengePreview.h"
#include "support/EngineTest.h"
#include "tables/StringTable.h"
#include "tutorial/actions/SurveyActions.h"
#include "tutorial/actions/TalkActions.h"
#include "tutorial/onboarding/Popup_AppGuide.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/tests/TestGraphs.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {

using Talk = Popup_UGUI_TutorialTemplate;

/// A graph whose state A holds the actions, with B after NEXT, G after GUIDE, and a state for each answer number.
std::shared_ptr<const GuideGraph> graphOf(const QByteArray& actions, const QByteArray& transitions = {}) {
    // The extra transitions are pasted straight after the last entry, so they must begin with a
    // comma, as `, "GUIDE": "G"` does. G, Zero and One have no way out, so a machine that gets
    // there stays there for the test to read, while B leads back to A only by BACK.
    return testGraph(R"({"name": "A", "actions": [)" + actions +
                     R"(], "transitions": {"NEXT": "B", "0": "Zero", "1": "One")" + transitions + R"(}},
        {"name": "B", "actions": [], "transitions": {"BACK": "A"}},
        {"name": "G", "actions": [], "transitions": {}},
        {"name": "Zero", "actions": [], "transitions": {}},
        {"name": "One", "actions": [], "transitions": {}})");
}

class OnboardingActions : public EngineTest {
protected:
    // A failed read is a fatal failure here, so no test goes on to compare texts from tables that
    // were not read.
    void SetUp() override { ASSERT_TRUE(TableManager::readBuiltInTables()); }

    // Starts the graph in the tutorial's runner and takes one step before returning. A step that
    // has nothing to wait for has therefore already moved on to B when the caller first looks, and
    // one that still shows A is truly waiting.
    GuideMachine& play(const QByteArray& actions, const QByteArray& transitions = {}) {
        GuideMachine& machine = playGraph<TutorialPlayMaker>(graphOf(actions, transitions));
        step();
        return machine;
    }

    // Read as a property by its name; a misspelt name would give an invalid value, which toBool()
    // turns into false.
    static bool isIgnoringTouches() { return PopupBaseManager::Instance().property("ignoreScreenActive").toBool(); }
};

/// A finger put down on the window, as a touch screen reports it.
void touch(QQuickWindow& window, QPointF at) {
    // Only a press is made, with no release after it, so whatever reacts must react to the finger
    // going down. The same point serves as scene and as global position.
    QTouchEvent press(QEvent::TouchBegin, QPointingDevice::primaryPointingDevice(), {},
                      {QEventPoint(0, QEventPoint::Pressed, at, at)});
    // sendEvent delivers before it returns, so the window has seen the press by the time the
    // caller takes its next step.
    QCoreApplication::sendEvent(&window, &press);
}

TEST_F(OnboardingActions, ACompleteProfileAndTheSavedAvatarGoOnAtOnce) {
    // Account data as it is constructed, with nothing filled in, is enough for both actions to let
    // the tutorial pass.
    auto account = std::make_shared<ThPacket::Login::AccountDataAck>();
    MyAccount::SetAccountData(account);
    for (const char* action : {"TutorialCreateAccountAction", "TutorialSaveAvartarPartsAction"}) {
        GuideMachine& machine = play(R"({"type": ")" + QByteArray(action) + R"(", "params": {}})");
        EXPECT_EQ(machine.activeStateName(), "B") << action;
    }
}

TEST_F(OnboardingActions, TheTutorialsEndForgetsWhatItKeptAndEndsItsRunner) {
    using enum UtilPlayerPrefs::Type;
    // Each of these gets a text that is not empty, so reading an empty string afterwards can only
    // mean that the action cleared it.
    const QList<UtilPlayerPrefs::Type> kept{BootcampLearnCardIndexes, IncorrectCardIndex, TutoRecommandKey,
                                            TutoSelectAvatar,         StarSurvey,         RecommendContentsInfo,
                                            BOOTCAMP_PLAY_CARD_COUNT};
    for (const UtilPlayerPrefs::Type each : kept)
        UtilPlayerPrefs::SetString(each, "kept");
    TutorialController::Instance().playTutorial = true;
    play(R"({"type": "TutorialCompleteAction", "params": {}})");
    // The runner's end is looked at only after half a second more, beyond the step that play()
    // takes.
    step(0.5);
    for (const UtilPlayerPrefs::Type each : kept)
        EXPECT_EQ(UtilPlayerPrefs::GetString(each), "") << enumName(each).toStdString();
    // The controller's flag and the runner are separate things, and both have to be over: the flag
    // was set by hand above, the runner started by play().
    EXPECT_FALSE(TutorialController::Instance().playTutorial);
    EXPECT_FALSE(TutorialPlayMaker::IsRunning());
    // Away from home, no guide follows.
    EXPECT_FALSE(DailyPlanGuidePlayMaker::IsRunning());
    EXPECT_FALSE(NewChallengeGuidePlayMaker::IsRunning());
}

TEST_F(OnboardingActions, FinishingTheTutorialOnTheServerMarksItFinishedAndKeepsTheChosenCategories) {
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    // The survey holds the categories until the action copies them to the account. The order
    // counts too, since the lists are compared entry by entry below.
    TutorialSurveyManager::Instance().SelectedCategoryKeys = {"travel", "food"};
    GuideMachine& machine = play(R"({"type": "TutorialFinishTutoReqAction", "params": {}})");
    EXPECT_EQ(machine.activeStateName(), "B");
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
    EXPECT_EQ(*MyAccount::AccountData()->interestList, QStringList({"travel", "food"}));
}

TEST_F(OnboardingActions, AStepsGuideIsOfferedOnceAndOnlyWhereTheStepLeadsOnGuide) {
    const QByteArray check = R"({"type": "TutorialCheckGuideAction", "params": {}})";
    GuideMachine& without = play(check);
    // Without a GUIDE transition the action neither finishes nor counts its offer as made: the
    // second play below, with the same action, still gets to G.
    EXPECT_EQ(without.activeStateName(), "A") << "no GUIDE to follow: nothing is sent";
    EXPECT_FALSE(without.actions().value(0)->isFinished());

    GuideMachine& with = play(check, R"(, "GUIDE": "G")");
    EXPECT_EQ(with.activeStateName(), "G");
    // Entering A again runs the same action a second time. It finishes without sending an event
    // that this graph knows, so the machine stays in A where the first run went to G.
    with.jumpTo("A");
    step();
    EXPECT_EQ(with.activeStateName(), "A") << "a second time it only finishes";
}

TEST_F(OnboardingActions, ADelayedGuideGivesTouchesBackEvenOnceItsGuideIsOver) {
    // The delay is two seconds. The runner is ended at once and is gone after half a second, so
    // the release of touches, checked after 2.5 seconds, cannot depend on the runner still being
    // there.
    play(R"({"type": "TutorialCheckGuideAction", "params": {"Delay": 2, "IgnoreEvent": true}})", R"(, "GUIDE": "G")");
    EXPECT_TRUE(isIgnoringTouches());
    TutorialPlayMaker::Instance().end();
    step(0.5);
    EXPECT_FALSE(TutorialPlayMaker::Exists());
    step(2);
    EXPECT_FALSE(isIgnoringTouches());
}

TEST_F(OnboardingActions, ADelayedGuideHoldsTouchesAndIsNotSentOnceTheStepIsLeft) {
    GuideMachine& machine = play(R"({"type": "TutorialCheckGuideAction", "params": {"Delay": 2, "IgnoreEvent": true}})",
                                 R"(, "GUIDE": "G")");
    EXPECT_TRUE(isIgnoringTouches());
    // The step is left long before its two seconds are up. The 2.1 seconds that follow take the
    // clock past the delay, at which point touches must be free and no guide may have been
    // followed.
    machine.sendEvent("NEXT");
    step(2.1);
    EXPECT_FALSE(isIgnoringTouches());
    EXPECT_EQ(machine.activeStateName(), "B");

    machine.sendEvent("BACK"); // Offered already: this time it only finishes.
    step(2.1);
    EXPECT_EQ(machine.activeStateName(), "A");
}

// Adds a window with one item in its top left corner, 400 wide and 200 high. A touch at (100, 100)
// lands on it and one at (700, 700) lands on empty ground.
class GuideOverItem : public OnboardingActions {
protected:
    void SetUp() override {
        OnboardingActions::SetUp();
        m_window.resize(1080, 1920);
        // The object name is what the steps' JSON refers to, so renaming this item makes it appear
        // or vanish for a step that is looking for it.
        target->setObjectName("bt_Target");
        target->setSize({400, 200});
        // The parent item places the target in the window's scene, which is what makes it
        // reachable by touches and by a search through the items.
        target->setParentItem(m_window.contentItem());
    }

    QQuickWindow m_window;
    QQuickItem* target = new QQuickItem;
};

TEST_F(GuideOverItem, AStepThatWatchesTouchesGoesOnAtATapOnAControlWhetherOrNotItOffersAGuide) {
    // An item takes no mouse buttons by default. Accepting one is what makes the target a control
    // here and not mere decoration.
    target->setAcceptedMouseButtons(Qt::LeftButton);
    // First without a GUIDE transition, then with one: watching touches must work the same in
    // both, although only the second has a guide to offer.
    for (const QByteArray guide : {"", R"(, "GUIDE": "G")"}) {
        GuideMachine& machine =
            play(R"({"type": "TutorialCheckGuideAction", "params": {"Delay": 3, "DetectTouch": true}})", guide);
        touch(m_window, {700, 700});
        step();
        EXPECT_EQ(machine.activeStateName(), "A") << "a tap on nothing" << guide.toStdString();
        touch(m_window, {100, 100});
        step();
        EXPECT_EQ(machine.activeStateName(), "B") << guide.toStdString();
        // Three seconds more take the clock past the delay of 3, so a guide still pending from the
        // step that was left would have shown itself by now.
        step(3);
        EXPECT_EQ(machine.activeStateName(), "B") << "no guide once the step is left";
    }
}

TEST_F(GuideOverItem, WaitingForTheStudyButtonHoldsEveryTouchAndHearsOnlyThatButton) {
    auto* row = new QQuickItem(m_window.contentItem());
    row->setObjectName("Feed_Study");
    row->setPosition({0, 1000});
    row->setSize({1080, 300});
    // The button sits at the corner of its row, and the row begins at 1000, so in the window it
    // covers 0 to 300 across and 1000 to 1150 down. The touch at (100, 1050) below falls inside
    // it.
    auto* study = new QQuickItem(row);
    study->setObjectName("bt_Start");
    study->setSize({300, 150});
    study->setAcceptedMouseButtons(Qt::LeftButton);
    // The shared target plays the other button, the one whose tap must not move the tutorial on.
    target->setObjectName("BT_Shop");
    target->setAcceptedMouseButtons(Qt::LeftButton);
    // Over all of them, as the screen's blocker is.
    auto* blocker = new QQuickItem(m_window.contentItem());
    // The blocker covers the whole window, lies above the rest with its z of 10 and takes the left
    // button itself. The action therefore has to find out what lies under the finger beneath it,
    // as the topmost item is the same for every touch.
    blocker->setSize({1080, 1920});
    blocker->setZ(10);
    blocker->setAcceptedMouseButtons(Qt::LeftButton);

    GuideMachine& machine = play(R"({"type": "TutorialWaitForStartLearninButtonAction", "params": {}})");
    EXPECT_TRUE(isIgnoringTouches());
    touch(m_window, {100, 100});
    step();
    EXPECT_EQ(machine.activeStateName(), "A");
    EXPECT_TRUE(Popup_ToastMessage::Exists()) << "another button says that the tutorial comes first";
    touch(m_window, {100, 1050});
    step();
    EXPECT_EQ(machine.activeStateName(), "B");
    EXPECT_FALSE(isIgnoringTouches());
}

// In the seven-day plan's trial home has no quests' row: the quests' guide that waited for it held home's touches
// back for good.
TEST_F(GuideOverItem, AWaitForTheQuestRoomIsOverAtThePlansRowThatTakesItsPlace) {
    // The action asks for Feed_Quest in both rounds. The second round gives it Feed_Quest7
    // instead, which must end the wait just as well.
    for (const char* row : {"Feed_Quest", "Feed_Quest7"}) {
        target->setObjectName("Feed_Study");
        GuideMachine& machine = play(R"({"type": "TutorialTargetWaitingAction", "params": {
            "targetObjName": "Feed_Quest", "ignoreClick": false}})");
        step();
        EXPECT_EQ(machine.activeStateName(), "A") << "no room yet";
        // The name changes while the action is already waiting and is noticed by the next step, so
        // a single search on entering the state would not do.
        target->setObjectName(row);
        step();
        EXPECT_EQ(machine.activeStateName(), "B") << row;
    }
}

TEST_F(GuideOverItem, TapsBeforeItsTimeAreIgnoredAndTheFirstAfterItGoesOnOnce) {
    // The time before which taps are ignored is 1.5 seconds. The first tap comes after about one
    // second and is lost; 0.6 more make at least 1.6, and from then on a tap counts.
    GuideMachine& machine = play(R"({"type": "TutorialGuideAction", "params": {"GuideType": "Guide_First",
        "Target": "bt_Target", "Durantion": 1.5}})");
    // value(0) gives null for an empty list and the cast gives null for another class, so the
    // assertion below covers both before the action is used.
    auto* action = qobject_cast<TutorialGuideAction*>(machine.actions().value(0));
    ASSERT_TRUE(action);
    QQuickItem* overlay = action->overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parentItem(), target);
    EXPECT_TRUE(isIgnoringTouches());

    step(1);
    // The overlay's signal is raised by name, without a touch, so the test depends on neither the
    // overlay's size nor its place.
    QMetaObject::invokeMethod(overlay, "clicked");
    step();
    EXPECT_EQ(machine.activeStateName(), "A") << "too early";
    step(0.6);
    // Touches come back by time alone, before any tap that counts.
    EXPECT_FALSE(isIgnoringTouches());
    QMetaObject::invokeMethod(overlay, "clicked");
    step();
    EXPECT_EQ(machine.activeStateName(), "B");
}

TEST_F(GuideOverItem, AStepLeftBeforeItsGuideCanBeTappedGivesTouchesBack) {
    GuideMachine& machine = play(R"({"type": "TutorialGuideAction", "params": {"GuideType": "Guide_First",
        "Target": "bt_Target", "Durantion": 5}})");
    auto* action = qobject_cast<TutorialGuideAction*>(machine.actions().value(0));
    ASSERT_TRUE(action);
    // A guarded pointer, because leaving the step may delete the ring. It turns null then, where a
    // plain pointer would be left dangling for the checks below.
    const QPointer<QQuickItem> ring = action->overlay();
    ASSERT_TRUE(ring);
    EXPECT_TRUE(isIgnoringTouches());
    machine.jumpTo("G");
    // Either outcome will do straight after the jump: the ring is already deleted, or it is hidden
    // and detached from the item while its deletion is still to come. After the next step only the
    // first is accepted.
    EXPECT_TRUE(!ring || (!ring->isVisible() && !ring->parentItem())) << "off the screen as the step is left";
    step();
    EXPECT_FALSE(isIgnoringTouches());
    EXPECT_TRUE(target->childItems().isEmpty()) << "no ring is left over the item";
    EXPECT_FALSE(ring);
}

TEST_F(GuideOverItem, WithoutItsItemOrItsKindTheGuideGoesOn) {
    // One case names an item that is not in the window, the other leaves out the kind of guide.
    // Neither may hold touches, since there would be no ring to tap that gives them back.
    for (const char* params :
         {R"({"GuideType": "Guide_First", "Target": "bt_Missing"})", R"({"Target": "bt_Target"})"}) {
        GuideMachine& machine = play(R"({"type": "TutorialGuideAction", "params": )" + QByteArray(params) + "}");
        EXPECT_EQ(machine.activeStateName(), "B") << params;
        EXPECT_FALSE(isIgnoringTouches());
    }
}

TEST_F(GuideOverItem, ACreateStepPlacesItsBoxAtEachEntryOfAGuideButOnceInAStateOfTheTutorial) {
    const QByteArray create = R"({"type": "TutorialCreateUIAction",
        "params": {"UIType": "GuideTextBox", "Target": "bt_Target", "isTouchToNext": true}})";
    // Refers to the action's own list, so it shows what is placed at the moment of reading.
    const auto& placed = TutorialCreateUIAction::s_TutorialUIList();
    // Runs the create step in another guide's runner, not the tutorial's. Starting enters A once,
    // NEXT goes to B and BACK enters A again, so two entries are made, and the number of boxes
    // then placed is returned.
    const auto enterTwice = [&] {
        GuideMachine& guide = QuestGuidePlayMaker::Instance().machine();
        guide.setGraph(graphOf(create));
        guide.start();
        step();
        for (const char* event : {"NEXT", "BACK"}) {
            guide.sendEvent(event);
            step();
        }
        EXPECT_EQ(guide.activeStateName(), "A");
        // The number is copied before the boxes are deleted and the runner ended. That clearing
        // also lets the second call count from an empty list.
        const qsizetype count = placed.size();
        TutorialDeleteUIAction::DeleteUI();
        QuestGuidePlayMaker::End();
        step();
        return count;
    };
    EXPECT_EQ(enterTwice(), 2) << "no tutorial runs";
    // An empty list of actions keeps the tutorial in A. While it stays there, the second entry by
    // the other guide adds no further box, so the count is 1 and not 2.
    play(""); // the tutorial stays in its state A meanwhile
    EXPECT_EQ(enterTwice(), 1) << "within one state of the tutorial";
}

TEST_F(OnboardingActions, TheAppsGuideShowsOnlyWhenSwitchedOnAndItsStartMovesTheTutorialOnOnce) {
    TutorialController::Instance().playTutorial = true;
    const QByteArray action = R"({"type": "TutorialAppGuideAction"})";
    // With the setting not fetched yet, the step sends NEXT at once and opens no page.
    EXPECT_EQ(play(action).activeStateName(), "B");
    EXPECT_FALSE(Popup_AppGuide::Exists());

    RemoteConfigManager::Instance().onFetched(
        {.status = WebExceptionStatus::Success, .code = 200, .body = R"({"TUTORIAL_APPGUIDE": true})"});
    // B has a NEXT of its own here, to C. Were the closing page to send the event twice, the
    // machine would end in C, so finding it in B shows that it was sent once.
    GuideMachine& machine = playGraph<TutorialPlayMaker>(
        testGraph(R"({"name": "A", "actions": [)" + action + R"(], "transitions": {"NEXT": "B"}},
        {"name": "B", "actions": [], "transitions": {"NEXT": "C"}},
        {"name": "C", "actions": [], "transitions": {}})"));
    // Five seconds are let pass to show that the page waits for the learner and does not go on by
    // itself.
    step(5);
    ASSERT_TRUE(Popup_AppGuide::Exists());
    EXPECT_EQ(machine.activeStateName(), "A");
    Popup_AppGuide::Instance()->OnClickClose();
    step();
    EXPECT_EQ(machine.activeStateName(), "B");
    EXPECT_FALSE(Popup_AppGuide::Exists());
}

TEST_F(OnboardingActions, TheQuizOfferLogsTheChoiceThatDoesNotPlayAsAPass) {
    GuideMachine& machine = play(R"({"type": "TutorialQuizQuizTalkAction",
        "params": {"stringIndex": "home_guide_next", "exampleStringIndex": ["home_guide_next", "home_guide_next"]}})");
    Talk* talk = Talk::Instance();
    ASSERT_TRUE(talk);
    step(1.5);
    // The number of the button is sent as the event: button 0 follows the transition "0" to the
    // state Zero.
    talk->OnClickButton(0);
    step();
    EXPECT_EQ(machine.activeStateName(), "Zero");
    EXPECT_EQ(UtilPlayerPrefs::GetInt(UtilPlayerPrefs::Type::PlayedQuizQuiz), 1);
    QStringList choices;
    // Other records may stand in the log, so only those whose parameters have a selectionType are
    // gathered. Comparing the whole list then shows both the value and that it was logged just
    // once.
    for (const QJsonObject& record : AnalyticsFile::read("product")) {
        if (record.contains("parameters") && record["parameters"].toObject().contains("selectionType"))
            choices << record["parameters"].toObject()["selectionType"].toString();
    }
    EXPECT_EQ(choices, QStringList{"Pass"});
}

TEST_F(OnboardingActions, AResearchAnswerIsKeptUnderItsKeyAndSentAsItsNumber) {
    GuideMachine& machine = play(R"({"type": "TutorialResearchTalkAction",
        "params": {"logKey": "Liked", "exampleStringIndex": ["home_guide_next", "home_guide_next"]}})");
    step(1.5);
    // The second button has number 1. It goes to the state One as an event and into the survey
    // under the step's logKey, there as the text "1".
    Talk::Instance()->OnClickButton(1);
    step();
    EXPECT_EQ(machine.activeStateName(), "One");
    EXPECT_EQ(TutorialSurveyManager::Instance().userSurvey().value("Liked"), "1");
}

TEST_F(OnboardingActions, AnOnboardingPageOpensOnceInAStateUnlessItIsFilledAfresh) {
    GuideMachine& machine = play(R"({"type": "InitialTutorialNormalAction", "params": {"Type": 1, "BGType": 4,
        "Step": 2, "Npc": true, "NpcMessage": "home_guide_next", "Examples": ["home_guide_next"], "TypingDelay": true}})");
    // The page's kind is given as a number here, and 1 turns out as Conversation; other tests
    // below give it by name, as in "Survey".
    ASSERT_TRUE(Popup_InitialUX::Exists());
    Popup_InitialUX* popup = Popup_InitialUX::Instance();
    EXPECT_EQ(popup->Type(), Popup_InitialUX::PopupType::Conversation);
    EXPECT_EQ(popup->property("step").toInt(), 2);
    EXPECT_EQ(popup->property("buttonTexts").toStringList(), QStringList{StringTable::GetString("home_guide_next")});
    // Closed at once, so that a page found after the jump could only be a new one.
    popup->closeImmediately();
    machine.jumpTo("A");
    step();
    EXPECT_FALSE(Popup_InitialUX::Exists()) << "the same state again opens nothing";
    EXPECT_FALSE(machine.actions().first()->isFinished()) << "and does not finish: the state waits on its page";
    step(2);
    EXPECT_EQ(machine.activeStateName(), "B") << "two seconds later the tutorial goes on";
}

// With no survey in the settings, its page and the interests' go by, forward and back, and the course has no back.
TEST_F(OnboardingActions, WithoutASurveyItsPagesGoByTheWayTheLearnerGoes) {
    // The start state is named at the end because this graph has no A. One step is enough to pass
    // both pages: Survey sends NEXT to Interest, which sends NEXT to Course.
    GuideMachine& machine = playGraph<TutorialPlayMaker>(testGraph(R"(
        {"name": "Survey", "actions": [{"type": "InitialTutorialNormalAction", "params": {"Type": "Survey"}}],
         "transitions": {"NEXT": "Interest"}},
        {"name": "Interest", "actions": [{"type": "InitialTutorialNormalAction", "params": {"Type": "Interest"}}],
         "transitions": {"NEXT": "Course", "BACK": "Survey"}},
        {"name": "Course", "actions": [{"type": "InitialTutorialNormalAction",
            "params": {"Type": "SelectCourse", "IsPrevious": true, "IsNext": true}}],
         "transitions": {"BACK": "Interest"}})",
                                                                   "Survey"));
    step();
    EXPECT_EQ(machine.activeStateName(), "Course");
    ASSERT_TRUE(Popup_InitialUX::Exists());
    // The step asks for a way back with IsPrevious, yet the page shows none, as there is no page
    // behind it that would stay open.
    EXPECT_FALSE(Popup_InitialUX::Instance()->property("previousShown").toBool());
    // The event is sent by hand, since the page has no button for it. Course leads back to
    // Interest, which passes BACK on to Survey; that has no way back, so NEXT is sent and leads
    // through Interest to Course again, all within one step.
    machine.sendEvent("BACK");
    step();
    EXPECT_EQ(machine.activeStateName(), "Course") << "back past the interests, and on again from the survey's page";
}

TEST_F(OnboardingActions, PlayStartsTheOpenPreviewsConversationAndTheTutorialGoesOn) {
    GuideMachine& machine = play(R"({"type": "TutorialChallengePreviewAction", "params": {"type": 1}})");
    EXPECT_EQ(machine.activeStateName(), "B") << "with no preview open, it only goes on";

    auto* preview = PopupCreator::CreatePopup<Popup_ChallengePreview>();
    // The timer is at rest in a fresh preview, so finding it running later is the action's doing
    // and not the popup's own.
    ASSERT_FALSE(preview->isTimerRunning());
    machine.jumpTo("A");
    step();
    EXPECT_TRUE(preview->isTimerRunning());
    EXPECT_EQ(machine.activeStateName(), "B");
}

TEST_F(OnboardingActions, TheAvatarMakerDrawsItsFirstAvatarOnce) {
    Random::seed(5);
    AvatarChoices alone;
    alone.setUp();
    const QList<int> drawn = alone.chosenItems();
    // Drawing for `alone` used up numbers, so the seed is set again to let the popup begin at the
    // same point of the sequence. A popup that drew more than once would end with items from
    // further along, which would hardly match.
    Random::seed(5);
    auto* popup = PopupCreator::CreatePopup<Popup_InitialUX>();
    popup->Init({.type = Popup_InitialUX::PopupType::CreateAvatar});
    EXPECT_EQ(popup->createAvatar()->maker()->chosenItems(), drawn);
}

// Interests kept from a survey that has since been reset have no survey page to go back to.
TEST_F(OnboardingActions, InterestsWithoutASurveyOfferNoWayBack) {
    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    // A survey with one question whose only answer, student, has one interest: the least that
    // gives GetInterests() something to return.
    survey.start(R"({"Global": [{"questions": {"job": {"question": "q", "isFirst": true, "isKey": true,
        "examples": [{"example": "o", "name": "student", "next": null}]}},
        "interests": {"student": [{"type": "Daily", "name": "Daily"}]}, "recommends": {}}]})",
                 {.country = "Global"});
    ASSERT_TRUE(survey.isInitialized());
    // Both transitions lead back to the same state, so the machine stays on this page whichever
    // event is sent.
    GuideMachine& machine = playGraph<TutorialPlayMaker>(testGraph(R"(
        {"name": "Interest", "actions": [{"type": "InitialTutorialNormalAction",
            "params": {"Type": "Interest", "IsPrevious": true, "IsNext": true}}],
         "transitions": {"NEXT": "Interest", "BACK": "Interest"}})",
                                                                   "Interest"));
    for (const bool initialized : {true, false}) {
        if (!initialized) {
            // The reset ends the survey but leaves its interests in place, as the assertion below
            // confirms. The page must therefore go by the survey being initialized and not by
            // there being interests. The jump enters the state anew so that the page is filled
            // again.
            survey.ResetSurvey();
            machine.jumpTo("Interest");
        }
        ASSERT_FALSE(survey.GetInterests().isEmpty());
        step();
        ASSERT_TRUE(Popup_InitialUX::Exists());
        EXPECT_EQ(Popup_InitialUX::Instance()->property("previousShown").toBool(), initialized);
    }
}

TEST_F(OnboardingActions, ACourseKindQuestionDropsTheChallengeOptionOnlyWhereItHasOne) {
    // Three options have the places 0 to 2. Index 2 takes "Challenge" away, -1 stands for a
    // question without that option, and 3 lies past the end; the last two leave the list as it is.
    const QStringList options{"Sentences", "Words", "Challenge"};
    for (const auto& [challenge, shown] :
         {std::pair{2, QStringList{"Sentences", "Words"}}, {-1, options}, {3, options}}) {
        // Set before Init, which takes the index from the current question and not from its own
        // arguments.
        TutorialSurveyManager::Instance().CurrentQuestion = SurveyQuestion{.challengeButtonIndex = challenge};
        auto* popup = PopupCreator::CreatePopup<Popup_InitialUX>();
        popup->Init({.type = Popup_InitialUX::PopupType::Survey,
                     .examples = options,
                     .isShowButtonsUI = true,
                     .isSelectCourseType = true});
        EXPECT_EQ(popup->property("buttonTexts").toStringList(), shown) << challenge;
        popup->closeImmediately();
    }
}

TEST(TutorialGuideAction, ShowsTheKoreanSpeakingCheckInTheKoreanEditionOnly) {
    using Guide = TutorialGuideAction::Guide;
    // Taken before the edition is touched: it must not be Korean at the start for this to hold.
    EXPECT_EQ(TutorialGuideAction::overlayName(Guide::Guide_SpeakingCheck), "Guide_SpeakingCheck");
    AppConfig::Instance().AppType = LanguageType::Korean;
    EXPECT_EQ(TutorialGuideAction::overlayName(Guide::Guide_SpeakingCheck), "Guide_SpeakingCheck_Jyr");
    AppConfig::Instance().AppType = LanguageType::English;
    // The overlay's name is not always the name of the kind: this one has a name of its own, while
    // the course list below keeps the enum's.
    EXPECT_EQ(TutorialGuideAction::overlayName(Guide::Guide_Study_Answer), "Guide_Study_01");
    EXPECT_EQ(TutorialGuideAction::overlayName(Guide::Guide_CourseList), "Guide_CourseList");
}

TEST_F(OnboardingActions, EachKindOfGuideOverAnItemSaysWhatItPointsAtInItsOwnWords) {
    using Guide = TutorialGuideAction::Guide;
    const QMetaEnum guides = QMetaEnum::fromType<Guide>();
    // A set, so a text met in both editions counts once, and two kinds that share a text make the
    // total too small.
    QSet<QString> said;
    for (const LanguageType edition : {LanguageType::English, LanguageType::Korean}) {
        AppConfig::Instance().AppType = edition;
        for (int i = 0; i < guides.keyCount(); ++i) {
            // The loop counts keys, and value(i) turns the place into the enum's value, which need
            // not be the same number.
            const QString key = TutorialGuideAction::hintKey(Guide(guides.value(i)));
            if (key.isEmpty())
                continue;
            const QString text = StringTable::GetString(key);
            // A text that still contains its key is taken for a failed lookup.
            EXPECT_FALSE(text.contains(key)) << key.toStdString();
            said.insert(text);
        }
    }
    AppConfig::Instance().AppType = LanguageType::English;
    // The total equals the number of kinds when one kind has no hint and the speaking check has
    // two. With ten kinds, for instance, nine have a hint and the Korean check adds the tenth
    // text.
    EXPECT_EQ(said.size(), guides.keyCount()) << "one text for each kind, and both speaking checks";
}

TEST_F(OnboardingActions, TheOpeningMovieIsTheOneOfTheEditionThatPlays) {
    // The nesting is edition, then country, then the key "-1", which holds the movie's name.
    const QJsonObject movies{{"English", QJsonObject{{"Global", QJsonObject{{"-1", "movie_en"}}}}},
                             {"Japanese", QJsonObject{{"Global", QJsonObject{{"-1", "movie_ja"}}}}}};
    // The movies are JSON inside JSON: the setting's value is a string that has to be parsed once
    // more, as it would not be if the object were nested directly.
    const QByteArray settings =
        QJsonDocument(QJsonObject{{"SURVEY_VEDIO_INFO", QString::fromUtf8(QJsonDocument(movies).toJson())}}).toJson();
    RemoteConfigManager::Instance().onFetched({.status = WebExceptionStatus::Success, .code = 200, .body = settings});
    AppConfig& config = AppConfig::Instance();
    config.CountryType = CountryType::Global;
    // Korean has no entry in the setting, and the answer is then an empty key, not the movie of
    // another edition.
    for (const auto& [edition, movie] : {std::pair{LanguageType::English, "movie_en"},
                                         {LanguageType::Japanese, "movie_ja"},
                                         {LanguageType::Korean, ""}}) {
        config.AppType = edition;
        EXPECT_EQ(TutorialMovieAction::videoKey(), movie) << int(edition);
    }
    config.AppType = LanguageType::English;
}

TEST_F(OnboardingActions, AVideoCountsOnlyForTheAppsCountryAndWithAWholeAddress) {
    using Type = TutorialCheckStreamingAction::Type;
    const CountryType here = AppConfig::Instance().CountryType;
    // Any country but the app's own will do. Korea is taken unless the app is set to it, and Japan
    // in that case, so the two always differ.
    const CountryType elsewhere = here == CountryType::Korea ? CountryType::Japan : CountryType::Korea;
    const struct {
        CountryType country;
        QString url;
        bool expected;
    } cases[] = {
        {here, "https://videos.example/intro.m3u8", true},
        {elsewhere, "https://videos.example/intro.m3u8", false},
        {here, "videos/intro.m3u8", false},
        {here, "", false},
    };
    for (const auto& [country, url, expected] : cases) {
        // The assignment replaces the whole list for this kind of contents, so a good entry from
        // an earlier case cannot make a later one pass.
        MyAccount::ContentsVideoInfo()[ContentsType::EverydayLife] = {{.country = country, .tutorialVideoUrl = url}};
        EXPECT_EQ(TutorialCheckStreamingAction::hasVideo(ContentsType::EverydayLife, Type::Tutorial), expected) << url;
        // Only the tutorial's address is filled in, so the guide's video must be missing even in
        // the case where the tutorial's counts.
        EXPECT_FALSE(TutorialCheckStreamingAction::hasVideo(ContentsType::EverydayLife, Type::Guide));
    }
}

// A state that the tutorial comes back to by way of others (a second lesson, and its exam's page) shows its page again.
TEST_F(OnboardingActions, APageOpensAgainWhenItsStateComesRoundByWayOfAnother) {
    GuideMachine& machine = play(R"({"type": "InitialTutorialNormalAction", "params": {"Type": 1,
        "Npc": true, "NpcMessage": "home_guide_next", "Examples": ["home_guide_next"]}})");
    ASSERT_TRUE(Popup_InitialUX::Exists());
    Popup_InitialUX::Instance()->closeImmediately();
    // Going to B in between is what sets this apart from jumping from A straight to A, which opens
    // nothing. Here the return counts as a new visit.
    machine.jumpTo("B");
    step();
    machine.jumpTo("A");
    step();
    EXPECT_TRUE(Popup_InitialUX::Exists()) << "else the state waits on a page that nobody sees";
}

} // namespace
