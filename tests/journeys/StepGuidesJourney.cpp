#include "courses/catalogue/CourseActions.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideGraph.h"
#include "tutorial/runtime/GuideMachine.h"

namespace {

using StepGuides = Journey;

TEST_F(StepGuides, AStepGuideWaitsBeforeItTakesATapAndTheBackKeyEndsIt) {
    signInAs(app);
    startLesson(app);
    app.tap("bt_Guide");
    app.waitFor("sp_Background");
    app.screenshot("Guide_LessonStep", 0.2);
    const QString first = app.textOf(app.find("t_Text"));

    app.step(0.8);
    app.tap("sp_Background");
    app.step(0.2);
    EXPECT_EQ(app.textOf(app.find("t_Text")), first) << "a tap at 1 s is ignored";

    app.step(1.3);
    app.tap("sp_Background");
    app.waitUntil([&] { return app.isShown("t_Text") && app.textOf(app.find("t_Text")) != first; }, "the second step");
    app.screenshot("Guide_LessonStepSecond", 0.2);

    app.back();
    app.waitUntilGone("sp_Background");
    EXPECT_TRUE(app.isShown("bt_Guide"));
}

TEST_F(StepGuides, TheTutorialOpensThePlacementTestWhoseLevelTheRecommendationTakesAndThenTheExam) {
    signInAs(app, {.studied = 3}); // the exam asks about the cards that the tutorial lets the learner obtain
    QString error;
    const auto graph = GuideGraph::read(R"({"name": "test", "start": "Level", "states": [
        {"name": "Level", "actions": [{"type": "TutorialLevelTestAction"}], "transitions": {"NEXT": "Exam"}},
        {"name": "Exam", "actions": [{"type": "TutorialExamAction"}], "transitions": {}}]})",
                                        &error);
    ASSERT_TRUE(graph) << error.toStdString();
    GuideGlobals::Instance().set("ClickedButtonIndex", 1); // the second of the levels offered
    GuideMachine& tutorial = TutorialPlayMaker::Instance().machine();
    tutorial.setGraph(graph);
    tutorial.start();

    app.waitFor("Popup_PlacementLearning");
    EXPECT_EQ(Popup_PlacementLearning::s_StartGrade(), 4);
    for (int question = 0; question < 5; ++question) {
        app.waitUntil([] { return Popup_PlacementLearning::Instance()->acceptsClicks(); }, "the answers");
        if (app.isShown("bt_CloseGuide"))
            app.tap("bt_CloseGuide");
        app.tap("tg_IDontKnow/bt_Example");
    }
    app.waitForText("t_Grade", 10);
    EXPECT_EQ(CourseActions::testLevel(), Popup_PlacementLearning::s_ResultGrade());
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, Popup_PlacementLearning::s_ResultGrade());
    app.tap("bt_RecommendCourse");
    app.waitUntilGone("Popup_PlacementLearning");

    TutorialPlayMaker::Send("NEXT");
    app.waitFor("Popup_Exam");
    app.screenshot("Guide_TutorialExam");
    EXPECT_EQ(tutorial.activeStateName(), "Exam");
}

} // namespace
