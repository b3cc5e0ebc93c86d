#include "tutorial/runtime/GuideActions.h"
#include "content/tables/TableManager.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/TutorialController.h"
#include "support/EngineTest.h"
#include "tables/StringTable.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/actions/TalkActions.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/tests/TestGraphs.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>

namespace {

using Talk = Popup_UGUI_TutorialTemplate;

std::shared_ptr<const GuideGraph> graphOf(const QByteArray& firstActions) {
    return testGraph(R"({"name": "A", "actions": [)" + firstActions + R"(], "transitions": {"NEXT": "B"}},
        {"name": "B", "actions": [], "transitions": {}})");
}

class TalkActions : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(TableManager::readBuiltInTables()); }
};

TEST_F(TalkActions, ATapOnTheTalkMovesOnEveryGuideThatRuns) {
    const auto graph = graphOf(R"({"type": "TutorialHighlightTalkAction",
        "params": {"highlightType": "Top", "stringIndex": "home_guide_next"}})");
    GuideMachine& quest = playGraph<QuestGuidePlayMaker>(graph);
    GuideMachine& library = playGraph<LibraryGuidePlayMaker>(graph);
    step();
    Talk* talk = Talk::Instance();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->highlightType, Talk::Highlight::Top);

    step(1.5); // the line is typed
    talk->OnClickNext();
    step();
    EXPECT_EQ(quest.activeStateName(), "B");
    EXPECT_EQ(library.activeStateName(), "B");
    EXPECT_FALSE(talk->isActive());
}

// A change of scene takes the line that a step said. One of home's guides then has nothing left to say and ends, where
// the lesson's tutorial and the first lessons' guide wait for their own line: a tap on another guide's line, said in
// the new scene, moves on only the guides that lost no line of their own.
TEST_F(TalkActions, AHomeGuideEndsWithTheLineThatASceneChangeTookAndTheLessonGuidesWaitForTheirOwn) {
    const auto talking = graphOf(R"({"type": "TutorialHighlightTalkAction",
        "params": {"highlightType": "Top", "stringIndex": "home_guide_next"}})");
    GuideMachine& lesson = playGraph<LearningTutorialPlayMaker>(talking);
    GuideMachine& firstLessons = playGraph<FirstLearningPlayMaker>(talking);
    playGraph<QuestGuidePlayMaker>(talking);
    GuideMachine& library = playGraph<LibraryGuidePlayMaker>(graphOf(""));
    step();
    emit Engine::scenes().sceneChanging("Building");
    Talk::Delete();
    step();
    EXPECT_FALSE(QuestGuidePlayMaker::Exists()) << "the guide whose line went still runs";
    ASSERT_TRUE(LibraryGuidePlayMaker::IsRunning()) << "a step that said nothing lost nothing";
    ASSERT_TRUE(LearningTutorialPlayMaker::IsRunning());
    ASSERT_TRUE(FirstLearningPlayMaker::IsRunning()) << "the first lessons' guide holds the first run until its end";

    GuideMachine& cards = playGraph<MyCardGuidePlayMaker>(talking);
    step(1.5);
    ASSERT_TRUE(Talk::Instance());
    Talk::Instance()->OnClickNext();
    step();
    EXPECT_EQ(cards.activeStateName(), "B");
    EXPECT_EQ(library.activeStateName(), "B");
    EXPECT_EQ(lesson.activeStateName(), "A");
    EXPECT_EQ(firstLessons.activeStateName(), "A");
    LearningTutorialPlayMaker::End();
    FirstLearningPlayMaker::End();
    LibraryGuidePlayMaker::End();
    MyCardGuidePlayMaker::End();
    Talk::Delete();
    step();
}

// A list that opens late would hide the line's button; a message box must stay above every line.
TEST_F(TalkActions, ALineThatWaitsForItsTapComesBackOverALateListButNeverOverAMessageBox) {
    playGraph<QuestGuidePlayMaker>(graphOf(R"({"type": "TutorialHighlightTalkAction",
        "params": {"highlightType": "Top", "stringIndex": "home_guide_next"}})"));
    step(1.5);
    Talk* talk = Talk::Instance();
    ASSERT_TRUE(talk);
    ASSERT_TRUE(talk->property("nextShown").toBool());

    PopupCreator::CreatePopup<Popup_InitialUX>();
    step();
    EXPECT_EQ(PopupBaseManager::FrontPopup(), talk) << "the line's button stays tappable";

    Popup_UGUI_MessageBox* box = Popup_UGUI_MessageBox::Create();
    step();
    EXPECT_EQ(PopupBaseManager::FrontPopup(), box);
    box->OnClickClose();
    step();

    // A line that waits for no tap lets what opens after it lie on top.
    Popup_InitialUX::Instance()->close();
    step();
    talk->SetResearchButtons({"one", "two"}, "which?");
    ASSERT_FALSE(talk->property("nextShown").toBool());
    PopupCreator::CreatePopup<Popup_InitialUX>();
    step();
    EXPECT_EQ(PopupBaseManager::FrontPopup(), Popup_InitialUX::Instance());
}

TEST_F(TalkActions, TheSevenDayPlansDayIsOneWhileItsPopupIsClosed) {
    const auto graph = graphOf(R"({"type": "TutorialHighlightTalkAction",
        "params": {"stringIndex": "attendance_day", "StringArgsTypes": ["CurrentSevenDays"]}})");
    GuideMachine& machine = playGraph<QuestGuidePlayMaker>(graph);
    step();
    auto* talk = qobject_cast<TutorialHighlightTalkAction*>(machine.actions().value(0));
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->line(), format(StringTable::GetString("attendance_day"), "1"));
}

TEST_F(TalkActions, ADeleteStepRemovesWhatTheCreateStepsPlacedNewestFirst) {
    QQuickItem screen;
    auto& list = TutorialCreateUIAction::s_TutorialUIList();
    QList<QPointer<QQuickItem>> placed;
    for (int i = 0; i < 3; ++i) {
        placed.append(new QQuickItem(&screen));
        list.append(placed.last());
    }
    TutorialDeleteUIAction::DeleteUI();
    EXPECT_TRUE(list.isEmpty());
    step();
    for (const auto& item : placed)
        EXPECT_TRUE(item.isNull());
}

} // namespace

namespace {

class CompletionActions : public EngineTest {};

TEST_F(CompletionActions, CompletingAGuideRecordsItAndEndsItsRunner) {
    const auto graph = graphOf(R"({"type": "GuideCompleteAction", "params": {"guideType": "Library"}})");
    playGraph<LibraryGuidePlayMaker>(graph);
    step();
    EXPECT_TRUE(TutorialController::Instance().CheckGuide(Guide::Library));
    EXPECT_FALSE(LibraryGuidePlayMaker::IsRunning());
}

// The recommendation's end closes Nilo's talk only if its own step opened it: a guide begun meanwhile, as one that a
// link started, keeps talking.
TEST_F(CompletionActions, TheRecommendationsEndClosesOnlyItsOwnTalk) {
    const auto graph = testGraph(R"(
        {"name": "A", "actions": [{"type": "RecommendGuideCompleteAction"}], "transitions": {"FINISHED": "B"}},
        {"name": "B", "actions": [], "transitions": {}})");
    ASSERT_TRUE(graph);
    for (const bool isOwn : {true, false}) {
        SCOPED_TRACE(isOwn ? "its own talk" : "another guide's talk");
        const QPointer<Talk> talk = ActionSupport::openTalk(
            isOwn ? static_cast<QObject*>(&RecommendGuidePlayMaker::Instance()) : &MyCardGuidePlayMaker::Instance());
        playGraph<RecommendGuidePlayMaker>(graph);
        step();
        EXPECT_TRUE(TutorialController::Instance().CheckGuide(Guide::Recommned));
        EXPECT_FALSE(RecommendGuidePlayMaker::Exists());
        EXPECT_EQ(talk && talk->isActive() && !talk->isClosing(), !isOwn);
        Talk::Delete();
        step();
    }
}

// The first lessons' guide belongs to the learner who plays it: signed out, it says none of its lines at the next
// learner's home, nor invites that learner's friend, and its flags no longer hold that home.
TEST_F(CompletionActions, SigningOutEndsTheFirstLessonsGuide) {
    TutorialController& guides = TutorialController::Instance();
    playGraph<FirstLearningPlayMaker>(graphOf(R"({"type": "TutorialHighlightTalkAction",
        "params": {"highlightType": "None", "stringIndex": "home_guide_next"}})"));
    guides.playFirstLearning = true;
    guides.playFirstLearning_FriendRoom = true;
    step();
    ASSERT_TRUE(FirstLearningPlayMaker::IsRunning());

    guides.ClearGuideData(false);
    step();
    EXPECT_FALSE(FirstLearningPlayMaker::IsRunning());
    EXPECT_FALSE(guides.playFirstLearning);
    EXPECT_FALSE(guides.playFirstLearning_FriendRoom);
}

TEST_F(CompletionActions, CompletingTheFriendRoomsPartEndsNoRunner) {
    playGraph<FirstLearningPlayMaker>(graphOf(R"({"type": "GuideCompleteAction", "params": {"guideType": 1}})"));
    step();
    EXPECT_TRUE(TutorialController::Instance().CheckGuide(Guide::FirstLearning_FriendRoom));
    EXPECT_TRUE(FirstLearningPlayMaker::IsRunning());
}

} // namespace

// A guide's step said over one of home's own lines takes the talk whole: the tap that moves the guide on leaves its
// next line standing, rather than closing the talk as home's line would.
TEST_F(TalkActions, AGuidesStepOverOneOfHomesLinesKeepsItsNextLineAfterTheTap) {
    const auto graph = testGraph(R"(
        {"name": "A", "actions": [{"type": "TutorialHighlightTalkAction",
            "params": {"highlightType": "None", "stringIndex": "home_guide_next"}}], "transitions": {"NEXT": "B"}},
        {"name": "B", "actions": [{"type": "TutorialHighlightTalkAction",
            "params": {"highlightType": "None", "stringIndex": "home_guide_next"}}], "transitions": {"NEXT": "C"}},
        {"name": "C", "actions": [], "transitions": {}})");
    ASSERT_TRUE(graph);
    QObject home;
    Talk::OpenFor(&home)->InitSimpleTalk({"home's line"}, true, false);
    step();
    GuideMachine& guide = playGraph<QuestGuidePlayMaker>(graph);
    step(1.5);
    const QPointer<Talk> talk = Talk::Instance();
    ASSERT_TRUE(talk);
    talk->OnClickNext();
    step();
    ASSERT_EQ(guide.activeStateName(), "B");
    ASSERT_TRUE(talk);
    EXPECT_TRUE(talk->isActive() && !talk->isClosing()) << "the guide's next line stands";

    step(1.5);
    talk->OnClickNext();
    step();
    EXPECT_EQ(guide.activeStateName(), "C") << "its tap moves the guide on";
    QuestGuidePlayMaker::End();
    Talk::Delete();
    step();
}
