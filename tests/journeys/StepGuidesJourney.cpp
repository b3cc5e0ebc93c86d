/*
 * Plays guides from start to end in the running app and checks both what the learner sees and what
 * the server receives. The StepGuides tests cover a lesson's step guide and tutorial actions, for
 * which they put a small JSON graph into the tutorial's machine. The FirstLessons tests start the
 * first lessons' guide or the lesson tutorial with Init and then tap along with it. Guides, survey
 * and account are reached through shared instances, so a test signs in first and sets flags and
 * survey answers before the machine that reads them starts. Progress is followed through popups,
 * scene names, active state names and the server's request counts.
 */
#include "content/HTTPDownloader.h"
#include "courses/catalogue/CourseActions.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "lesson/engine/LearningManager.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Login.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideGraph.h"
#include "tutorial/runtime/GuideMachine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using StepGuides = Journey;

/// Plays a graph of the test's own in the tutorial's machine.
GuideMachine& playInTheTutorial(const QByteArray& graph) {
    QString error;
    const auto read = GuideGraph::read(graph, &error);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a reference. A graph that can't be read is reported with the reader's own message.
    EXPECT_TRUE(read) << error.toStdString();
    GuideMachine& tutorial = TutorialPlayMaker::Instance().machine();
    // This replaces the graph in the machine that the app itself uses, so the actions run in their
    // real surroundings. Whatever the start state's action reads, such as globals, survey answers
    // or an emptied card store, must be set before this helper is called.
    tutorial.setGraph(read);
    tutorial.start();
    return tutorial;
}

// Taps once too early and once late enough, comparing the guide's text with that of the first
// step, and then leaves by the back key. The lesson's guide button must be visible again
// afterwards, which shows that the lesson itself was not left.
TEST_F(StepGuides, AStepGuideWaitsBeforeItTakesATapAndTheBackKeyEndsIt) {
    signInAs(app);
    startLesson(app);
    app.tap("bt_Guide");
    app.waitFor("sp_Background");
    app.screenshot("Guide_LessonStep", 0.2);
    const QString first = app.textOf(app.find("t_Text"));

    // With the 0.2 s of the screenshot, this puts the tap at about 1 s after the guide appeared,
    // which is still too early to count.
    app.step(0.8);
    app.tap("sp_Background");
    app.step(0.2);
    EXPECT_EQ(app.textOf(app.find("t_Text")), first) << "a tap at 1 s is ignored";

    // Now 0.2 + 0.8 + 0.2 + 1.3 = 2.5 s have passed, and the same tap has to lead on.
    app.step(1.3);
    app.tap("sp_Background");
    // The text is read only while it is shown, since it may be gone for a moment between the two
    // steps.
    app.waitUntil([&] { return app.isShown("t_Text") && app.textOf(app.find("t_Text")) != first; }, "the second step");
    app.screenshot("Guide_LessonStepSecond", 0.2);

    app.back();
    app.waitUntilGone("sp_Background");
    EXPECT_TRUE(app.isShown("bt_Guide"));
}

/// A survey with the placement test, whose one interest recommends a course for the lower levels and another for
/// the higher ones.
QByteArray placementSurvey() {
    // %1 and %2 each stand twice, in the level lists and in the card indexes, and one arg call
    // fills them all. Levels 0 to 3 thus lead to EverydayLife and 4 to 10 to SmallTalk, each with
    // card index 1. The test below repeats this split when it works out the course to expect, so
    // the two must change together.
    return QString(R"({"Global": [{"hasLevelTest": true,
        "questions": {"job": {"question": "q", "isFirst": true, "isKey": true, "examples": [
            {"example": "o", "name": "student", "next": null}]}},
        "interests": {"student": [{"type": "Daily", "name": "Daily"}]},
        "recommends": {"Daily": {"contentsType": {"%1": ["0", "1", "2", "3"], "%2": ["4", "5", "6", "7", "8", "9", "10"]},
                                 "indexs": {"%1": "1", "%2": "1"}}}}]})")
        .arg(ContentsTable::GetContentsTypeString(ContentsType::EverydayLife),
             ContentsTable::GetContentsTypeString(ContentsType::SmallTalk))
        .toUtf8();
}

// Runs three states in a row: the placement test, the survey's finish and the exam. The level
// reached is followed from the popup into the account, the answers stored on the server, the
// recommended course and finally a second sign-in.
TEST_F(StepGuides, TheTutorialOpensThePlacementTestWhoseLevelTheRecommendationTakesAndThenTheExam) {
    signInAs(app, {.studied = 3}); // the exam asks about the cards that the tutorial lets the learner obtain
    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    survey.start(placementSurvey(), {.country = "Global", .inLevelTestGroup = true});
    ASSERT_TRUE(survey.HasLevelTest);
    // Answers the survey's only question with its only example, "student", whose interests include
    // the "Daily" chosen next.
    survey.Next(0);
    survey.SelectedInterest = "Daily";
    // This has to be set before the machine starts, because Level is the start state and opens the
    // test at once. Index 1 gives the start grade 4 that is checked below and later found in the
    // answers as StartLevelTest.
    GuideGlobals::Instance().set("ClickedButtonIndex", 1); // the second of the levels offered
    GuideMachine& tutorial = playInTheTutorial(R"({"name": "test", "start": "Level", "states": [
        {"name": "Level", "actions": [{"type": "TutorialLevelTestAction"}], "transitions": {"NEXT": "Surveyed"}},
        {"name": "Surveyed", "actions": [{"type": "TutorialFinishLevelTestAction"}], "transitions": {"FINISHED": "Exam"}},
        {"name": "Exam", "actions": [{"type": "TutorialExamAction"}], "transitions": {}}]})");

    app.waitFor("Popup_PlacementLearning");
    EXPECT_EQ(Popup_PlacementLearning::s_StartGrade(), 4);
    for (int question = 0; question < 5; ++question) {
        // Each round waits until the popup takes clicks again, so that a tap does not fall between
        // two questions.
        app.waitUntil([] { return Popup_PlacementLearning::Instance()->acceptsClicks(); }, "the answers");
        // The popup's guide may lie over the answers, and it is closed only when it is there.
        if (app.isShown("bt_CloseGuide"))
            app.tap("bt_CloseGuide");
        app.tap("tg_IDontKnow/bt_Example");
    }
    app.waitForText("t_Grade", 10);
    // The grade is compared with the popup's own result and not with a fixed number, so the test
    // does not depend on how five unknown answers are graded.
    EXPECT_EQ(CourseActions::testLevel(), Popup_PlacementLearning::s_ResultGrade());
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, Popup_PlacementLearning::s_ResultGrade());
    app.tap("bt_RecommendCourse");
    app.waitUntilGone("Popup_PlacementLearning");

    // NEXT leaves Level for Surveyed. That state's action reports FINISHED, which leads on to
    // Exam, so the exam's popup shows that both transitions were taken.
    TutorialPlayMaker::Send("NEXT");
    app.waitFor("Popup_Exam");
    // The level of the test picks the course that the survey's answers send the server, and that is recommended.
    const int level = Popup_PlacementLearning::s_ResultGrade();
    // The same border as in the survey: a result of 3 gives EverydayLife, a result of 4 gives
    // SmallTalk.
    const ContentsType recommended = level <= 3 ? ContentsType::EverydayLife : ContentsType::SmallTalk;
    QString sent;
    app.waitUntil(
        [&] {
            // The row may not exist yet, and then the empty string keeps the wait going. The last
            // text read stays in sent and is parsed after the wait.
            sent = app.server.db()
                       .value<QString>("SELECT answers FROM surveys WHERE learner_id = "
                                       "(SELECT id FROM learners WHERE guid = ?)",
                                       MyAccount::UserGUID())
                       .value_or("");
            return sent.contains("EndLevelTest");
        },
        "the survey's answers");
    const QJsonObject answers = QJsonDocument::fromJson(sent.toUtf8()).object();
    // Levels travel as strings in the answers, so the number is turned into text before it is
    // compared.
    EXPECT_EQ(answers.value("EndLevelTest").toString(), QString::number(level)) << sent.toStdString();
    EXPECT_EQ(answers.value("StartLevelTest").toString(), "4");
    EXPECT_EQ(answers.value("TutorialContentsInfos").toArray(),
              QJsonArray({QJsonObject{{"ContentsType", ContentsTable::GetContentsTypeString(recommended)},
                                      {"CardIndex", "1"}}}));
    const auto courses = survey.GetRecommendContents().recommendContentsInfos;
    // ASSERT stops the test here if the list is empty, as the next line reads its first entry.
    ASSERT_EQ(courses.size(), 1);
    EXPECT_EQ(courses[0].contentsType, recommended);
    app.screenshot("Guide_TutorialExam");
    EXPECT_EQ(tutorial.activeStateName(), "Exam");

    // The level stays the learner's when the game is opened again, and the courses recommended go on following it.
    app.quit();
    // Signing in again after quitting shows that the level outlives the session in which the test
    // was taken.
    app.signIn();
    EXPECT_EQ(CourseActions::testLevel(), level);
}

// A learner who leaves the exam's step before its cards have come never sees a paper that no step would close.
TEST_F(StepGuides, AnExamLeftBeforeItsCardsCameDoesNotOpen) {
    signInAs(app, {.studied = 3});
    TutorialController::Instance().ObtainableCount = 3;
    HTTPDownloader::Instance().ClearCards(); // so that the cards come from the server, later
    // Exam can be left by JUMP while its cards are still on their way. Away has no actions, so
    // nothing there could open or close a popup.
    GuideMachine& tutorial = playInTheTutorial(R"({"name": "test", "start": "Exam", "states": [
        {"name": "Exam", "actions": [{"type": "TutorialExamAction"}], "transitions": {"JUMP": "Away"}},
        {"name": "Away", "actions": [], "transitions": {}}]})");
    app.step();
    ASSERT_EQ(tutorial.activeStateName(), "Exam");
    // If the cards were already there, the rest would prove nothing about late ones, so the test
    // stops here in that case.
    ASSERT_FALSE(app.isShown("Popup_Exam")) << "the cards came at once";
    tutorial.sendEvent("JUMP");
    // Two seconds leave time for the cards to arrive while Away is active; the paper must still
    // not open.
    app.step(2);
    EXPECT_EQ(tutorial.activeStateName(), "Away");
    EXPECT_FALSE(app.isShown("Popup_Exam"));

    // Staying in the step, the paper opens as before.
    HTTPDownloader::Instance().ClearCards();
    // Away has no transitions, so Exam is entered again directly and not by an event.
    tutorial.jumpTo("Exam");
    app.waitFor("Popup_Exam");
}

// The finishing action has to send two requests in a fixed order, the tutorial's end first and the
// avatar second, and then move on by NEXT.
TEST_F(StepGuides, TheChallengeCoursesEndSavesTheChosenAvatarOnceTheServerHasFinishedTheTutorial) {
    signInAs(app);
    // The items that the account already wears serve as the chosen avatar; they are set before the
    // action runs.
    TutorialSurveyManager::Instance().AvatarPartsItems = MyAccount::EquipItems();
    GuideMachine& tutorial = playInTheTutorial(R"({"name": "test", "start": "Finish", "states": [
        {"name": "Finish", "actions": [{"type": "TutorialFinishChallengeCourseAction"}], "transitions": {"NEXT": "End"}},
        {"name": "End", "actions": [], "transitions": {}}]})");
    app.waitUntil([&] { return app.server.count("PartsAvatarCreateReq") == 1; }, "the avatar to be saved");
    const QStringList sent = app.server.paths();
    const auto at = [&sent](const QString& request) {
        // Returns a position in sent, so two results can be compared as places in the order of
        // requests. A request that was never sent gives the end of the list, and a missing
        // TutorialFinishReq therefore fails the comparison too.
        return std::ranges::find_if(sent, [&request](const QString& path) { return path.contains(request); });
    };
    EXPECT_LT(at("TutorialFinishReq"), at("PartsAvatarCreateReq"));
    EXPECT_EQ(tutorial.activeStateName(), "End");
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
}

} // namespace

namespace {

using FirstLessons = Journey;

void tapNiloOn(JourneyDriver& app, const QString& line) {
    // Both conditions count: the line must have been said in full view of the test's check and the
    // button must be free to tap. The text passed as line only names the moment in a failure
    // message.
    app.waitUntil([&] { return isLineSaid() && app.canTap("bt_Next"); },
                  line + " (" + app.hindrance("bt_Next") + (isLineSaid() ? "" : ", unsaid") + ")");
    app.tap("bt_Next");
}

// Follows the whole first guide: welcome, first lesson, feedback, a friend's invitation, the
// friend room's lesson, the card and the report. State names are checked where a popup alone would
// not show how far the guide has come.
TEST_F(FirstLessons, TheGuideLeadsFromTheClassroomThroughAFriendsInvitationToTheReport) {
    signInAs(app);
    TutorialController::Instance().SetAllGuideData(false); // a learner who has not seen it
    FirstLearningPlayMaker::Instance().Init();
    const GuideMachine& guide = FirstLearningPlayMaker::Instance().machine();
    app.waitUntil([] { return bool(TutorialController::Instance().playFirstLearning); }, "the guide to start");

    app.screenshot("Guide_FirstLearning_Welcome", 1.5);
    tapNiloOn(app, "the welcome");
    tapNiloOn(app, "the course");
    tapNiloOn(app, "the way to the classroom");
    app.waitFor("Popup_ReadyLearning1");
    app.tap("Popup_ReadyLearning1/bt_Start");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the lesson");
    EXPECT_TRUE(LearningTutorialPlayMaker::IsRunning()) << "the lesson tutorial comes along into the classroom";
    playToResult(app);
    // The guide lets the learner play on in the classroom; Finish leaves for home.
    app.waitFor("UIResult");
    // The lesson tutorial has a machine of its own, and it must be gone at the result while the
    // first lessons' guide goes on.
    app.waitUntil([] { return !LearningTutorialPlayMaker::Exists(); }, "the lesson tutorial to end at the result");
    app.waitUntil([&] { return app.canTap("bt_Stop"); }, "the way out of the result");
    app.tap("bt_Stop");

    // Before it leads home, Nilo asks for feedback, which may be left for later.
    app.waitFor("bt_Choice");
    app.screenshot("Guide_FirstLearning_Feedback", 1.5);
    app.tapText(StringTable::GetString("skip_2"));
    app.waitUntil([&] { return guide.activeStateName() == "FirstLearning_InviteTalk"; }, "the invitation");
    // The first part counts as seen from the invitation on; the friend room's part has its own
    // flag, checked at the end.
    EXPECT_TRUE(TutorialController::Instance().CheckGuide(Guide::FirstLearning));
    tapNiloOn(app, "the invitation");
    app.waitFor("Popup_BuildingFriendsInvite");
    tapNiloOn(app, "the invitation to send");
    app.screenshot("Guide_FirstLearning_FriendRoom", 0.5);
    tapNiloOn(app, "the friend's room");

    // The guide takes the learner's turn in the friend room, and once it is played, the card goes to the friend.
    EXPECT_EQ(app.server.count("CreateRoomReq"), 1) << "the friend that the guide ticked is invited";
    // Nothing taps bt_Start this time, because the guide itself starts the lesson in the friend
    // room.
    app.waitFor("Popup_ReadyLearning1");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the friend room's lesson");
    EXPECT_FALSE(app.isShown("bt_Close")) << "the guide leads out of this lesson";
    playToResult(app);
    app.waitUntil([&] { return guide.activeStateName() == "FirstLearning_SendCardTalk"; }, "the card to send");
    app.screenshot("Guide_FirstLearning_SendCard", 1.5);
    tapNiloOn(app, "the card to send");
    app.waitFor("Popup_UGUI_SendCard");
    app.tap("bt_Send");
    app.waitUntil(
        [&] {
            // This check runs again on each poll, so the popup is closed whenever it turns up, and
            // the wait also passes if it never does.
            if (app.isShown("Popup_ReadyLearning1") && app.canTap("Popup_ReadyLearning1/bt_Close"))
                app.tap("Popup_ReadyLearning1/bt_Close"); // another friend's room, for later
            return guide.activeStateName() == "FirstLearning_ReportTalk";
        },
        "home after the card");
    EXPECT_EQ(app.server.count("AskingReq"), 1) << "the card was sent";
    tapNiloOn(app, "the report");
    app.waitFor("Popup_LearningAnalysis");
    app.screenshot("Guide_FirstLearning_Report", 1);
    app.tap("Popup_LearningAnalysis/t_Close");
    app.waitUntil([] { return !FirstLearningPlayMaker::IsRunning(); }, "the guide to end");
    EXPECT_FALSE(TutorialController::Instance().playFirstLearning);
    EXPECT_TRUE(TutorialController::Instance().CheckGuide(Guide::FirstLearning_FriendRoom));
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(UtilPlayerPrefs::Type::FirstGuid), 1);
}

// The guide starts from an empty building and deletes the open friend rooms; the course row counts those that remain.
TEST_F(FirstLessons, TheCourseRowCountsOnlyTheFriendRoomsThatTheGuideLeaves) {
    signInAs(app);
    // Counts this learner's friend rooms in the current course straight from the database,
    // independent of what the app shows. A count query gives a row even when there are no rooms,
    // so the result can be dereferenced.
    const auto roomsOnTheServer = [this] {
        return *app.server.db().value<int>("SELECT count(*) FROM friend_rooms f JOIN learners l ON l.id = f.learner_id "
                                           "WHERE l.guid = ? AND f.course = ?",
                                           MyAccount::UserGUID(), int(MyAccount::CurrentContentsType()));
    };
    // Taken before Init, since the guide deletes rooms once it runs.
    const int before = roomsOnTheServer();
    TutorialController::Instance().SetAllGuideData(false);
    FirstLearningPlayMaker::Instance().Init();
    app.waitUntil([] { return bool(TutorialController::Instance().playFirstLearning); }, "the guide to start");
    LoadLevelController::LoadLevelBuilding(); // home is built again while the guide plays
    app.waitForHome();
    app.waitUntil([this] { return app.server.count("DeleteRoomNtf") > 0; }, "the rooms to go");
    // The wait above ends at the first deletion; one more second lets further ones reach the
    // server before the rooms are counted.
    app.step(1);
    const int left = roomsOnTheServer();
    // Without a deletion the old and the new count would be equal, and the row's text could not
    // tell them apart.
    ASSERT_LT(left, before) << "the guide deleted some";
    const int total = *MyAccount::ContentsInfo()->totalFriendRoomCount;
    // With 2 rooms left of a total of 5, for example, the row has to read "2/5".
    EXPECT_EQ(app.waitForText("t_StudyFriendsCount"), QString("%1/%2").arg(left).arg(total));
}

TEST_F(FirstLessons, TheLessonTutorialPointsTheWayThroughALessonsStepsAndEndsAtItsResult) {
    signInAs(app);
    // In the seven-day plan's trial, the result also tells of the plan.
    app.server.joinThePlansTrial(MyAccount::UserGUID());
    // Only the first entry names std::pair; the list's element type is deduced from it, and the
    // other braces are converted to that type.
    for (const auto& [language, name] :
         {std::pair{LanguageType::English, "en"}, {LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        // Adds the language to each failure message, as the same checks run three times.
        SCOPED_TRACE(name);
        app.relaunchIn(language);
        app.closeAttendance();
        LearningTutorialPlayMaker::Instance().Init(); // as the first lessons' guide does on its way to the classroom
        startLesson(app);
        app.waitUntilTextShows(StringTable::GetString("guide_learningtutorial_1"));
        EXPECT_TRUE(app.isShown("LearningTutorial_Dim")) << "the screen dims behind Nilo's words";
        app.screenshot(QString("Guide_LearningTutorial_Steps_") + name, 0.5);
        // The pieces are played through the dim, which goes with the words.
        answerQuestions(app);
        app.waitUntilGone("LearningTutorial_Dim");
        app.waitUntilTextShows(StringTable::GetString("guide_learningtutorial_2"));
        app.waitUntilTextShows(StringTable::GetString("guide_learningtutorial_speak"));
        app.screenshot(QString("Guide_LearningTutorial_Speak_") + name, 1);
        playToResult(app);
        app.waitUntilTextShows(StringTable::GetString("guide_learningtutorial_plan"));
        app.screenshot(QString("Guide_LearningTutorial_Plan_") + name, 1);
        app.waitUntil([] { return !LearningTutorialPlayMaker::Exists(); }, "the lesson tutorial to end");
        returnHome(app);
    }
}

// Here the tips about building a sentence must be left out, so the first one expected is the one
// for speaking. The learner is not in the plan's trial, and the result must not mention the plan
// either.
TEST_F(FirstLessons, InACourseOfWordsTheLessonTutorialWaitsForTheSpeaking) {
    signInAs(app, {.course = ContentsType::FirstWords});
    LearningTutorialPlayMaker::Instance().Init();
    startLesson(app);
    answerQuestions(app);
    EXPECT_FALSE(app.isShown("LearningTutorial_Steps")) << "a word is not built from pieces";
    app.waitUntilTextShows(StringTable::GetString("guide_learningtutorial_speak"));
    app.screenshot("Guide_LearningTutorial_Words", 1);
    playToResult(app);
    app.waitUntil([] { return !LearningTutorialPlayMaker::Exists(); }, "the lesson tutorial to end");
    EXPECT_FALSE(app.isShown("LearningTutorial_Plan")) << "outside the plan's trial";
}

TEST_F(FirstLessons, ABeginnerInKoreaWhoAsksForAnotherCourseInTheClassroomIsLedToTheChoiceAndHome) {
    signInAs(app, {.arguments = {"--country", "KR"}});
    TutorialController::Instance().SetAllGuideData(false);
    FirstLearningPlayMaker::Instance().Init();
    tapNiloOn(app, "the welcome");
    tapNiloOn(app, "the course");
    tapNiloOn(app, "the way to the classroom");
    app.tap("Popup_ReadyLearning1/bt_Start");
    // The tutorial and the lesson must both be there before the learner asks to leave.
    app.waitUntil([] { return LearningTutorialPlayMaker::IsRunning() && LearningManager::Exists(); }, "the lesson");
    // Kept for the end, where the course must differ from this one.
    const ContentsType before = MyAccount::CurrentContentsType();

    app.tap("bt_Close");
    // bt_1 asks for another course; bt_Stop, used in the next test, just leaves the lesson.
    app.tap("Popup_BreakAway/bt_1");
    // The recommendation guide takes over from the first lessons' guide, and Nilo says its first line.
    app.waitUntil([&] { return isLineSaid() && app.canTap("bt_Next"); }, "the offer of other courses");
    app.screenshot("Guide_Recommend_InTheClassroom", 0);
    app.tap("bt_Next");
    // The first lessons' guide must have ended and cleared its flag by now, so that two guides
    // don't lead the learner at once.
    EXPECT_FALSE(FirstLearningPlayMaker::IsRunning());
    EXPECT_FALSE(TutorialController::Instance().playFirstLearning);
    tapNiloOn(app, "the way to the courses");
    app.waitFor("Popup_InitialUX/bt_Button_1");
    app.screenshot("Guide_Recommend_FromTheClassroom", 1);
    app.tap("Popup_InitialUX/bt_Button_1");
    app.waitUntil([] { return !RecommendGuidePlayMaker::Exists(); }, "the guide to end");
    app.waitForHome();
    EXPECT_NE(MyAccount::CurrentContentsType(), before);
    // With the course settled, home is as it is for any learner who has not seen its guides.
    app.waitUntil([] { return QuestGuidePlayMaker::IsRunning(); }, "home's first guide");
    app.screenshot("Guide_Home_AfterAnotherCourse", 1);
}

// The lesson's own guide goes with the lesson that the learner leaves: the friend's room that the first lessons'
// guide leads to next plays without the first lesson's tips.
TEST_F(FirstLessons, ABeginnerInKoreaWhoLeavesTheFirstLessonMeetsNoneOfItsTipsInTheFriendsRoom) {
    signInAs(app, {.arguments = {"--country", "KR"}});
    TutorialController::Instance().SetAllGuideData(false);
    FirstLearningPlayMaker::Instance().Init();
    const GuideMachine& guide = FirstLearningPlayMaker::Instance().machine();
    tapNiloOn(app, "the welcome");
    tapNiloOn(app, "the course");
    tapNiloOn(app, "the way to the classroom");
    app.tap("Popup_ReadyLearning1/bt_Start");
    // Waits for the first tip to be on screen, so the lesson is left while its tutorial is really
    // under way.
    app.waitUntilTextShows(StringTable::GetString("guide_learningtutorial_1"));

    app.tap("bt_Close");
    app.tap("Popup_BreakAway/bt_Stop");
    app.waitUntil([&] { return isLineSaid() && app.canTap("bt_Choice"); }, "the question about the lesson");
    app.tapText(StringTable::GetString("skip_2"));
    app.waitUntil([&] { return guide.activeStateName() == "FirstLearning_InviteTalk"; }, "the invitation");
    tapNiloOn(app, "the invitation");
    app.waitFor("Popup_BuildingFriendsInvite");
    tapNiloOn(app, "the invitation to send");
    tapNiloOn(app, "the friend's room");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the friend room's lesson");

    // Looks for the lesson tutorial's parts by name; a single one on screen is enough.
    const auto showsATip = [&] {
        for (const char* tip : {"LearningTutorial_Dim", "LearningTutorial_Steps", "LearningTutorial_Combo",
                                "LearningTutorial_Microphone", "LearningTutorial_Plan"}) {
            if (app.isShown(tip))
                return true;
        }
        return false;
    };
    answerQuestions(app);
    // The speaking step is where the first lesson's guide would speak up, once the pieces are played.
    app.waitUntil(
        [] {
            return LearningManager::Exists() && LearningManager::Instance().CurrentStep() == StudyStepType::Speaking;
        },
        "the speaking");
    bool tipped = false;
    // Watches for up to 30 × 0.1 = 3 s, because a tip may come with a delay. It stops at the first
    // tip seen, so that the screenshot below can still show it.
    for (int frame = 0; frame < 30 && !tipped; ++frame) {
        app.step(0.1);
        tipped = showsATip();
    }
    app.screenshot("Guide_FirstLearning_FriendRoomAfterLeaving", 0.3);
    EXPECT_FALSE(tipped);
    playToResult(app);
    // Checked again at the result, where the tip about the plan would have its place.
    EXPECT_FALSE(showsATip());
    app.waitUntil([&] { return guide.activeStateName() == "FirstLearning_SendCardTalk"; }, "the card to send");
}

} // namespace
