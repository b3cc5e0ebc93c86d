/*
 * Checks the tutorial's steps that hand over to something else, such as a web page, a message box,
 * a course choice, a placement test or a lesson, and that the tutorial goes on once that is over.
 * A step is written as JSON, put into a small graph and played by the runner that the test picks,
 * and step() moves time on. Results are read from the machine's active state, from the account and
 * survey singletons, and from the analytics records, which logged() reads back from their file.
 * Where the learner has to act first, the step under test waits in a second state that a JUMP
 * event opens.
 */
#include "content/tables/TableManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/Popup_Exam.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/web/Popup_WebView.h"
#include "support/EngineTest.h"
#include "tables/StringTable.h"
#include "tutorial/actions/TutorialStepActions.h"
#include "tutorial/onboarding/OnboardingPanels.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideAction.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/tests/TestGraphs.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// State A holds the actions until JUMP, which leads to the state S that holds `then`; NEXT from either leads to B.
std::shared_ptr<const GuideGraph> graphOf(const QByteArray& actions, const QByteArray& then = {}) {
    // The second state lets a test prepare things while the runner is already alive in A, and only
    // then start the action under test by sending JUMP. Without `then`, S is simply empty.
    return testGraph(R"({"name": "A", "actions": [)" + actions + R"(], "transitions": {"NEXT": "B", "JUMP": "S"}},
        {"name": "S", "actions": [)" +
                     then + R"(], "transitions": {"NEXT": "B"}},
        {"name": "B", "actions": [], "transitions": {}})");
}

template <class Runner>
GuideMachine& play(const QByteArray& actions, const QByteArray& then = {}) {
    // Takes no step itself, so the caller decides when the first action has had time to run.
    return playGraph<Runner>(graphOf(actions, then));
}

/// What the product analytics service was told, of one kind: "event", "parameters" or "properties".
QVariantList logged(const QString& member) {
    QVariantList values;
    for (const QJsonObject& record : AnalyticsFile::read("product")) {
        // Records that lack this member are passed over, so the list's length is the number of
        // records of that kind, in the order in which they were written.
        if (record.contains(member))
            values << record[member].toVariant();
    }
    return values;
}

class StepActions : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(TableManager::readBuiltInTables());
        // A new account for each test, so a course or a flag set by one does not reach the next
        // through the account.
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    }
};

TEST_F(StepActions, ThePaybackOfferIsItsWebPageAndTheTutorialGoesOnWhenItCloses) {
    GuideMachine& machine = play<TutorialPlayMaker>(R"({"type": "PaybackAction"})");
    step();
    step();
    Popup_WebView* page = Popup_WebView::Instance();
    ASSERT_TRUE(page);
    // Other records may have been logged as well, so it is enough that one of them fits.
    EXPECT_TRUE(std::ranges::any_of(logged("parameters"),
                                    [](const QVariant& each) { return each.toMap().value("Type") == "Payback"; }));
    step(1);
    EXPECT_EQ(machine.activeStateName(), "A") << "the tutorial waits for the page";

    // Nothing is sent to the machine by hand: closing the page is what has to lead to NEXT.
    page->close();
    step();
    step();
    EXPECT_EQ(machine.activeStateName(), "B");
    EXPECT_TRUE(std::ranges::any_of(logged("properties"), [](const QVariant& each) {
        // Turned into text first, so the property matches whether it was logged as a boolean or as
        // the word.
        return each.toMap().value("IsPaybackPromoUser").toString() == "true";
    }));
}

TEST_F(StepActions, ThePaybackTutorialsStartSpeaksTheLearnersLanguage) {
    GuideMachine& machine = play<TutorialPlayMaker>(R"({"type": "PaybackTutorialStartAction"})");
    step();
    Popup_UGUI_MessageBox* box = nullptr;
    // Popups of other kinds may be in the list. The cast gives null for those, and once a box is
    // found it is kept.
    for (PopupBaseImpl* popup : PopupBaseManager::PopupList())
        box = box ? box : qobject_cast<Popup_UGUI_MessageBox*>(popup);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("message").toString(), StringTable::GetString("payback_tutorial_start"));
    box->close();
    step();
    step();
    EXPECT_EQ(machine.activeStateName(), "B");
}

TEST_F(StepActions, TheRecommendationTakesTheCourseThatTheLearnerPicked) {
    RecommendGuidePlayMaker& guide = RecommendGuidePlayMaker::Instance();
    // The course before the choice is set both in the guide and in the account, because the change
    // is reported as a pair of old and new.
    guide.CurrentContentsType = ContentsType::EverydayLife;
    guide.Recommends = {ContentsType::SmallTalk, ContentsType::TravelWords};
    MyAccount::SetCurrentContentsType(ContentsType::EverydayLife);
    // A is empty, so the runner merely stands by while the rows are made and clicked; the
    // selection runs only after JUMP.
    GuideMachine& machine = play<RecommendGuidePlayMaker>("", R"({"type": "RecommendGuideSelectionAction"})");
    step();

    // The page shows the two rows with the first chosen; the learner picks the second.
    InitialTutorialSelectCourseItem first;
    InitialTutorialSelectCourseItem second;
    // The third argument marks the row as chosen and the last is its place in the list. The first
    // row starts out chosen, so the course taken in the end shows that the click on the second
    // replaced it.
    first.Init({ContentsType::SmallTalk}, 0, true, false, false, false, 0);
    second.Init({ContentsType::TravelWords}, 0, false, false, false, false, 1);
    second.OnClickCourseItem();
    machine.sendEvent("JUMP");
    step();
    step();
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
    EXPECT_EQ(machine.activeStateName(), "B");
    EXPECT_TRUE(std::ranges::any_of(logged("properties"), [](const QVariant& each) {
        // The old course and the new one joined by an underscore: from EverydayLife to
        // TravelWords.
        return each.toMap().value("Recommended_course_detail_change") == "EverydayLife_TravelWords";
    }));
}

TEST_F(StepActions, PickingACourseAfterLeavingALessonForItsDifficultyIsReportedOnce) {
    // Played without actions, only so that this runner exists when the row is clicked.
    play<RecommendGuidePlayMaker>("");
    step();
    HomeFlags::Instance().isDifficultyReported = true;
    InitialTutorialSelectCourseItem row;
    row.Init({ContentsType::TravelWords}, 0, false, false, false, false, 1);
    row.OnClickCourseItem();
    // The first click finds the flag set, reports the change and clears the flag. The second finds
    // it cleared and adds no record, hence the count of 1 below.
    row.OnClickCourseItem();
    EXPECT_FALSE(HomeFlags::Instance().isDifficultyReported);
    EXPECT_EQ(logged("event").count("[[User]] change_course_selection"), 1);
    EXPECT_TRUE(std::ranges::any_of(logged("parameters"), [](const QVariant& each) {
        return each.toMap().value("ContentsType") == "TravelWords";
    }));
}

TEST_F(StepActions, OnlyTheFirstRowClosingItsDetailsTakesTheListBackToItsTop) {
    // Each pair is a row's place and the number of times it should ask for the top: once for row
    // 0, not at all for row 1.
    for (const auto& [index, scrolls] : {std::pair(0, 1), {1, 0}}) {
        InitialTutorialSelectCourseItem row;
        row.Init({ContentsType::TravelWords}, 0, index == 0, true, false, false, index);
        int toTop = 0;
        QObject::connect(&row, &InitialTutorialSelectCourseItem::scrolledToTop, [&] { ++toTop; });
        // Opening the details is part of the count. If it scrolled too, the first row would come
        // to 2.
        row.OnToggleDetail(true);
        row.OnToggleDetail(false);
        EXPECT_EQ(toTop, scrolls) << index;
    }
}

TEST_F(StepActions, WithoutItsRunnerTheRecommendationStillTakesTheChosenCourse) {
    MyAccount::SetCurrentContentsType(ContentsType::EverydayLife);
    // The course comes from the survey here, as the tutorial's runner is the one playing and no
    // recommendation guide has been started to hold a choice.
    TutorialSurveyManager::Instance().ChosenCourse = RecommendContentsInfo{ContentsType::SmallTalk};
    play<TutorialPlayMaker>(R"({"type": "RecommendGuideSelectionAction"})");
    step();
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::SmallTalk);
}

TEST_F(StepActions, ThePlacementTestComesWithItsSurveyAndTheTutorialGoesOnFromItsResult) {
    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    // The three ways out tell the endings apart: NEXT to B is sent after a test's result, FINISHED
    // to C follows when the step ends without a test, and JUMP lets the test leave early.
    const auto graph = testGraph(R"(
        {"name": "A", "actions": [{"type": "TutorialLevelTestAction"}],
         "transitions": {"NEXT": "B", "FINISHED": "C", "JUMP": "C"}},
        {"name": "B", "actions": [], "transitions": {}},
        {"name": "C", "actions": [], "transitions": {}})");
    ASSERT_TRUE(graph);
    GuideMachine& machine = TutorialPlayMaker::Instance().machine();

    survey.HasLevelTest = false;
    machine.setGraph(graph);
    machine.start();
    step();
    EXPECT_EQ(machine.activeStateName(), "C") << "a survey without the test passes it by";
    EXPECT_FALSE(Popup_PlacementLearning::Exists());

    // The third answer to "how much do you know" starts on the third level of the list.
    survey.HasLevelTest = true;
    // Answers are counted from 0, so 2 is the third one; the placement test then starts at grade
    // 7. It has to be set before the jump, since the step reads it on opening the test.
    GuideGlobals::Instance().set("ClickedButtonIndex", 2);
    machine.jumpTo("A");
    step();
    ASSERT_TRUE(Popup_PlacementLearning::Exists());
    EXPECT_EQ(Popup_PlacementLearning::s_StartGrade(), 7);
    EXPECT_EQ(machine.activeStateName(), "A") << "the tutorial waits for the result";
    // Guarded, because the popup may be deleted after it finishes while the pointer is still
    // compared further down.
    QPointer<Popup_PlacementLearning> first = Popup_PlacementLearning::Instance();
    first->OnFinished();
    step();
    EXPECT_EQ(machine.activeStateName(), "B");

    // Back through the survey, the level already given is kept: no second test.
    machine.jumpTo("A");
    step();
    EXPECT_EQ(machine.activeStateName(), "C");
    // The finished popup may still be there while it closes. What must not appear is another one,
    // so the same object is accepted and a different one is not.
    EXPECT_TRUE(!Popup_PlacementLearning::Exists() || Popup_PlacementLearning::Instance() == first);

    // Left another way, the step takes its test with it.
    survey.IsLevelTested = false;
    machine.jumpTo("A");
    step();
    QPointer<Popup_PlacementLearning> test = Popup_PlacementLearning::Instance();
    ASSERT_TRUE(test);
    machine.sendEvent("JUMP");
    step();
    step();
    EXPECT_EQ(machine.activeStateName(), "C");
    // A popup already deleted and one still on its way out both count as taken away.
    EXPECT_TRUE(!test || test->isClosing());
}

TEST_F(StepActions, WithNoCardToAskAboutTheTutorialGoesOnWithoutAnExam) {
    // The count alone does not open an exam: nothing here supplies a card to ask about, so the
    // step sends NEXT.
    TutorialController::Instance().ObtainableCount = 6;
    GuideMachine& machine = play<TutorialPlayMaker>(R"({"type": "TutorialExamAction"})");
    step();
    step();
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_EQ(machine.activeStateName(), "B");
}

TEST_F(StepActions, TheAvatarPartsOfTheBranchAndOfTheAvatarAreThoseOfTheSurvey) {
    // What the reward panel stored last, before the survey's own list was made anew.
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::TutoSelectAvatar, "[1,2,3]");
    // The two sources differ in length as well as in content, so the result shows which one was
    // used: eight parts come from the survey, three from the stored text.
    TutorialSurveyManager::Instance().AvatarPartsItems = {11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(TutorialBranchAction::chosenAvatarParts(), (QList<int>{11, 12, 13, 14, 15, 16, 17, 18}));
    // With the survey's list empty, the stored text "[1,2,3]" is parsed into numbers instead. A
    // list in the survey goes first whenever it has entries.
    TutorialSurveyManager::Instance().AvatarPartsItems.clear();
    EXPECT_EQ(TutorialBranchAction::chosenAvatarParts(), (QList<int>{1, 2, 3})) << "after a relaunch";
}

// Builds a result screen with its continue button in QML, because the button needs a clicked
// signal, which a plain QQuickItem does not have. No lesson is opened behind it.
class LessonWaits : public StepActions {
protected:
    void SetUp() override {
        StepActions::SetUp();
        m_window.resize(1080, 1920);
        QQmlComponent component(&m_engine);
        component.setData(R"(import QtQuick
            Item { objectName: "UIResult"; width: 400; height: 400
                Item { objectName: "bt_Continue"; width: 200; height: 100; signal clicked() } })",
                          {});
        // create() gives null if the QML does not compile, and the assertion then prints the
        // component's own errors.
        screen = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(screen) << component.errorString().toStdString();
        screen->setParentItem(m_window.contentItem());
    }
    // The caller of create() owns the object, and a parent item does not change that. It is
    // deleted here, while the window and the engine it came from still exist; if the set-up
    // failed, the pointer is null and delete does nothing.
    void TearDown() override { delete screen; }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* screen = nullptr;
};

TEST_F(LessonWaits, AButtonOutsideALessonsStepsIsNotWaitedFor) {
    GuideMachine& machine = play<LearningTutorialPlayMaker>(R"({"type": "BootcampTargetWatingAction",
        "params": {"learningStep": "Result", "learningState": "ClickButton", "sendEvent": "NEXT"}})");
    step();
    // The first child is the continue button. It has the right look and really is clicked, so only
    // the lack of a lesson can be why the machine stays in A.
    QMetaObject::invokeMethod(screen->childItems().first(), "clicked");
    step();
    EXPECT_EQ(machine.activeStateName(), "A");
    EXPECT_FALSE(machine.actions().value(0)->isFinished());
}

} // namespace
