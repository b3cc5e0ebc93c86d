/*
 * Runs small guide graphs over the live app and checks what appears on screen and which state the
 * guide stands in. play() wraps the states given by a test into a graph that starts at "A", sets
 * it on the runner's machine and returns that machine, so the test can poll its active state after
 * each tap. The machine belongs to the runner's single instance, so a test that plays again in
 * another language ends the runner before the next round. The two speaking guide tests play no
 * graph and open the guide with the lesson's own button.
 */
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "tables/StringTable.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGraph.h"
#include "tutorial/runtime/GuideMachine.h"

namespace {

using Tab = BuildingBottomUIController::Tab;

/// Plays a graph of the test's own in the runner.
template <class Runner>
GuideMachine& play(const QByteArray& states) {
    // The argument is the inside of the JSON array, without its brackets: one or more state
    // objects parted by commas, one of them named "A". The check is an EXPECT because googletest's
    // ASSERT macros return without a value, which a function that returns a reference can't do.
    QString error;
    const auto graph = GuideGraph::read(R"({"name": "test", "start": "A", "states": [)" + states + "]}", &error);
    EXPECT_TRUE(graph) << error.toStdString();
    GuideMachine& machine = Runner::Instance().machine();
    machine.setGraph(graph);
    machine.start();
    return machine;
}

// Goes through Qt's property system, where a value that can't be converted comes back as a default
// Tab instead of an error.
Tab shownTab() {
    return BuildingManager::Instance().bottomBar()->property("tab").value<Tab>();
}

class GuideActions : public Journey {
protected:
    /// Plays the steps in English, then again after a relaunch in Korean and in Japanese; they are given the
    /// language's short name, for their pictures.
    void inEachLanguage(const std::function<void(const char* name)>& steps) {
        // Only the first pair spells out its type; the braced ones after it take the same type.
        for (const auto& [language, name] :
             {std::pair{LanguageType::English, "en"}, {LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
            // English is the language of the run that the test has already signed in to, so a
            // relaunch there would only lose the state prepared for the first round. After the
            // other relaunches the steps go straight on without signing in again.
            if (language != LanguageType::English)
                app.relaunchIn(language);
            steps(name);
        }
    }
};

TEST_F(GuideActions, TheTutorialsCourseListMovesItOnAsItOpensAndAsItClosesAndHomeComesBack) {
    signInAs(app);
    // The one popup has to send NEXT twice, first on opening, which leaves A, and then on closing,
    // which leaves Open. Open has no actions of its own, so nothing but the list can move the
    // graph to Closed.
    GuideMachine& tutorial = play<TutorialPlayMaker>(R"(
        {"name": "A", "actions": [{"type": "CreatePopupAction", "params": {"component": "Popup_UGUI_Course"}}],
         "transitions": {"NEXT": "Open"}},
        {"name": "Open", "actions": [], "transitions": {"NEXT": "Closed"}},
        {"name": "Closed", "actions": [], "transitions": {}})");
    app.waitFor("Popup_UGUI_Course");
    app.waitUntil([&] { return tutorial.activeStateName() == "Open"; }, "the step after the list opened");
    EXPECT_EQ(shownTab(), Tab::Course);

    app.screenshot("Guide_TutorialCourseList");
    app.tap("bt_Home");
    app.waitUntilGone("Popup_UGUI_Course");
    app.waitUntil([&] { return tutorial.activeStateName() == "Closed"; }, "the step after the list closed");
    EXPECT_EQ(shownTab(), Tab::Home);
    app.waitFor("sv_Building");
}

TEST_F(GuideActions, NilosTalkShowsHowASentenceIsCutIntoChunksWhereTheStepAsksForIt) {
    signInAs(app);
    inEachLanguage([&](const char* name) {
        // Both states use the same talk action and differ in "info": A asks for the chunks and
        // Plain doesn't. Going from one to the other within a single graph shows that the bubble
        // is hidden again and not carried over.
        GuideMachine& tutorial = play<TutorialPlayMaker>(R"(
            {"name": "A", "actions": [{"type": "TutorialHighlightTalkAction",
                "params": {"stringIndex": "firstlearning_press_start", "highlightType": "None", "info": "Chunk"}}],
             "transitions": {"NEXT": "Plain"}},
            {"name": "Plain", "actions": [{"type": "TutorialHighlightTalkAction",
                "params": {"stringIndex": "home_guide_next", "highlightType": "None"}}],
             "transitions": {"NEXT": "End"}},
            {"name": "End", "actions": [], "transitions": {}})");
        app.waitFor("Popup_UGUI_TutorialTemplate/rt_Bubble");
        EXPECT_FALSE(app.waitForText("Popup_UGUI_TutorialTemplate/desc1").isEmpty());
        app.screenshot(QString("Guide_TalkChunks_") + name, 1.5);
        app.waitUntil([&] { return app.canTap("bt_Highlight"); }, "the line to be said");
        app.tap("bt_Highlight");
        app.waitUntil([&] { return tutorial.activeStateName() == "Plain"; }, "the plain talk");
        app.waitFor("Popup_UGUI_TutorialTemplate/tmp_Description");
        EXPECT_FALSE(app.isShown("Popup_UGUI_TutorialTemplate/rt_Bubble")) << "a talk without it hides it again";
        // The next round plays a new graph on the same machine, so this one is ended and its talk
        // deleted first, with half a second stepped before the relaunch.
        TutorialPlayMaker::End();
        Popup_UGUI_TutorialTemplate::Delete();
        app.step(0.5);
    });
}

TEST_F(GuideActions, InACourseOfSentencesTheSpeakingGuideSaysNothingOfTheKeyboard) {
    signInAs(app);
    startLesson(app);
    answerQuestions(app);
    app.tap("bt_Guide");
    // The guide must be up before the two checks below, as items that aren't shown yet would pass
    // them too early.
    app.waitFor("Guide_Speaking/sp_Background");
    EXPECT_FALSE(app.isShown("go_OnlyVoca"));
    EXPECT_FALSE(app.isShown("Guide_Speaking/t_Note"));
}

TEST_F(GuideActions, InACourseOfWordsTheSpeakingGuidePointsToTheKeyboardToo) {
    signInAs(app, {.course = ContentsType::FirstWords});
    inEachLanguage([&](const char* name) {
        startLesson(app);
        answerQuestions(app);
        app.waitFor("UISpeaking/bt_Switching");
        app.tap("bt_Guide");
        app.waitFor("Guide_Speaking/go_OnlyVoca");
        EXPECT_FALSE(app.waitForText("Guide_Speaking/t_Note").isEmpty());
        app.screenshot(QString("Guide_SpeakingOnlyVoca_") + name, 1);
        // Closes the guide before the round ends, so that the next language starts its lesson from
        // a fresh relaunch with no guide left open.
        app.back();
        app.waitUntilGone("Guide_Speaking");
    });
}

TEST_F(GuideActions, TheLessonTutorialWaitsForTheSpeakingButtonByItsExactName) {
    signInAs(app);
    startLesson(app);
    answerQuestions(app);
    app.waitFor("UISpeaking/bt_Speaking");
    // Of the two waits only the one that names the button as it is, by default here, can be met.
    GuideMachine& lesson = play<LearningTutorialPlayMaker>(R"(
        {"name": "A", "actions": [
            {"type": "BootcampTargetWatingAction", "params": {"learningStep": "Speaking", "learningState": "ClickButton",
                "targetButtonName": "BT_SPEAKING", "sendEvent": "JUMP"}},
            {"type": "BootcampTargetWatingAction", "params": {"learningStep": "Speaking", "learningState": "ClickButton",
                "sendEvent": "NEXT"}}],
         "transitions": {"NEXT": "Tapped", "JUMP": "Wrong"}},
        {"name": "Tapped", "actions": [], "transitions": {}},
        {"name": "Wrong", "actions": [], "transitions": {}})");
    app.step(0.2);
    app.tap("UISpeaking/bt_Speaking");
    // Waits for A to be left, not for "Tapped" to be reached: if the wait for "BT_SPEAKING" were
    // met, the check below would fail at once and name "Wrong", where a wait for "Tapped" would
    // just run out.
    app.waitUntil([&] { return lesson.activeStateName() != "A"; }, "the wait to be met");
    EXPECT_EQ(lesson.activeStateName(), "Tapped");
    LearningTutorialPlayMaker::End();
}

TEST_F(GuideActions, ThePaybackTutorialStartsWithAWordInTheLearnersLanguage) {
    signInAs(app);
    inEachLanguage([&](const char* name) {
        GuideMachine& tutorial = play<TutorialPlayMaker>(R"(
            {"name": "A", "actions": [{"type": "PaybackTutorialStartAction"}], "transitions": {"NEXT": "B"}},
            {"name": "B", "actions": [], "transitions": {}})");
        // The expected text is looked up inside the round, after the relaunch, so it is compared
        // in the language that the app then runs in.
        EXPECT_EQ(app.waitForText("tmp_Message"), StringTable::GetString("payback_tutorial_start"));
        app.screenshot(QString("Guide_PaybackTutorialStart_") + name);
        app.tap("bt_Ok");
        app.waitUntil([&] { return tutorial.activeStateName() == "B"; }, "the tutorial to go on");
        TutorialPlayMaker::End();
        app.step(0.5);
    });
}

} // namespace
