#include "content/HTTPDownloader.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/Popup_Exam.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/StudyBuilding.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyItems.h"
#include "support/JourneyTutorial.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/AccountActions.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"

#include <QQuickItem>

namespace {

/// The first-run tutorial where it is left and taken up again, and where it hands over to home.
class TutorialResume : public Journey {
protected:
    TutorialResume() { app.server.setTutorial(true); }

    void launchIntoTheTutorial() { TutorialPlayer::launchIntoTheTutorial(app); }
    static QString state() { return TutorialPlayer::state(); }
    static bool onPage(Popup_InitialUX::PopupType type) { return TutorialPlayer::onPage(type); }
    void press(int button) { TutorialPlayer(app).press(button); }

    /// The greeting and the terms, to the page that opens the survey.
    void signUp() {
        app.waitUntilTextShows("Hi, I'm Nilo!");
        press(1);
        app.waitFor("Popup_Account");
        app.tap("tg_PolicyAll");
        app.tap("Popup_Account/bt_Ok");
        app.waitUntilTextShows("First, a few questions");
    }

    /// Past the one course offered, the avatar and its reward, to the page that opens the first card.
    void takeTheCourseAndMakeTheAvatar() {
        app.waitFor("tg_LevelCourse"); // the one course of the edition, already chosen
        app.tap("Popup_InitialUX/go_Next");
        app.waitFor("InitialTutorialCreateAvatar");
        press(1);
        app.waitUntil([] { return onPage(Popup_InitialUX::PopupType::Reward); }, "the reward");
        app.tap("Popup_InitialUX/go_Next");
        app.waitUntil([] { return state() == "FirstCard"; }, "the first card's page");
    }
};

struct SettingsFault {
    const char* name;
    TestServer::Fault fault;

    friend void PrintTo(const SettingsFault& fault, std::ostream* out) { *out << fault.name; }
};

class TutorialWithoutSurvey : public TutorialResume, public testing::WithParamInterface<SettingsFault> {};

// A survey comes only with the remote settings: without one, the tutorial goes from its introduction to the course.
TEST_P(TutorialWithoutSurvey, GoesOnFromTheSurveysPageToTheCourseOffered) {
    app.server.inject("services/settings/", GetParam().fault);
    launchIntoTheTutorial();
    signUp();
    press(1);
    app.waitUntil([] { return state() == "SelectCourseType"; }, "the courses offered");
    EXPECT_FALSE(TutorialSurveyManager::Instance().isInitialized());
    app.screenshot(QString("TutorialWithoutSurvey_") + GetParam().name, 1.2);
    EXPECT_FALSE(app.isShown("Popup_InitialUX/go_Previous")) << "there is nothing before to go back to";
    takeTheCourseAndMakeTheAvatar();
    EXPECT_EQ(MyAccount::CurrentContentsType(), SurveyRecommened::GetDefault().recommendContentsInfos[0].contentsType);
    app.waitUntilTextShows("Welcome to " + UtilContents::GetContentsName(MyAccount::CurrentContentsType()) + "!");
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialWithoutSurvey,
                         testing::Values(SettingsFault{"Empty", {.times = TestServer::Always, .body = "{}"}},
                                         SettingsFault{"Unreachable", {.times = TestServer::Always, .refuses = true}}),
                         [](const auto& fault) { return std::string(fault.param.name); });

// The course chosen at the survey's end is the one that the tutorial goes on with, after the survey.
TEST_F(TutorialResume, ALearnerWhoLeftAfterChoosingTheCourseGoesOnAfterTheSurvey) {
    app.server.replace("services/settings/", "{}"); // the survey is played elsewhere: only what follows it matters
    launchIntoTheTutorial();
    signUp();
    press(1);
    takeTheCourseAndMakeTheAvatar();
    const ContentsType chosen = MyAccount::CurrentContentsType();
    const QList<int> avatar = MyAccount::EquipItems();
    app.waitUntil([this] { return app.server.count("ContentsInfoReq") > 0; }, "the course opened on the server");
    app.quit();

    launchIntoTheTutorial();
    EXPECT_EQ(state(), TutorialPlayMaker::ResumeState);
    EXPECT_EQ(MyAccount::CurrentContentsType(), chosen);
    EXPECT_EQ(TutorialSurveyManager::Instance().AvatarPartsItems, avatar);
    app.waitUntilTextShows("Welcome back!");
    app.screenshot("TutorialWelcomeBack", 1.2);
    press(1);
    app.waitUntil([] { return state() == "FirstCard"; }, "the first card's page");
    press(1);
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the first lesson");
}

/// Where a learner who left after the tutorial's cards goes on, and whether the exam comes first.
struct LeftAfterTheCards {
    const char* name;
    const char* state;
    bool examFollows;

    friend void PrintTo(const LeftAfterTheCards& left, std::ostream* out) { *out << left.name; }
};

class TutorialLeftAfterTheCards : public TutorialResume, public testing::WithParamInterface<LeftAfterTheCards> {};

// The cards learnt are not taught again: a launch goes on home, to the exam if it was not played, and to the tour.
TEST_P(TutorialLeftAfterTheCards, GoesOnAtHomeWithoutAnotherLesson) {
    launchIntoTheTutorial();
    TutorialPlayer player(app);
    player.playOnUntil([] { return state() == GetParam().state; }, GetParam().state);
    app.quit();

    launchIntoTheTutorial();
    EXPECT_EQ(TutorialPlayMaker::Instance().machine().startStateName(), TutorialPlayMaker::HomeResumeState);
    bool lessonAgain = false;
    bool exam = false;
    player.playOnUntil(
        [&] {
            lessonAgain |= Engine::scenes().activeSceneName() == "Learning";
            exam |= Popup_Exam::Exists();
            return state() == "HomeWelcome";
        },
        "the tour of home");
    EXPECT_FALSE(lessonAgain);
    EXPECT_EQ(exam, GetParam().examFollows);
    app.waitUntilTextShows("Welcome home!");
    app.screenshot(QString("TutorialResumedAtHome_") + GetParam().name, 1.2);
    player.playToHome();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialLeftAfterTheCards,
                         testing::Values(LeftAfterTheCards{"BeforeTheExam", "ExamIntro", true},
                                         LeftAfterTheCards{"AfterTheExam", "HomeWelcome", false}),
                         [](const auto& left) { return std::string(left.param.name); });

// A push that opened the game for a new learner lands once the tutorial and its tour of home are over.
TEST_F(TutorialResume, APushThatOpenedTheGameWaitsForTheEndOfTheTutorial) {
    TutorialPlayer::launchIntoTheTutorial(app, {"lumora://push?message=MyInfo&params={}"});
    TutorialPlayer player(app);
    bool openedEarly = false;
    player.playOnUntil(
        [&] {
            openedEarly |= app.isShown("Popup_UGUI_MyInfo");
            return state() == "HomeWelcome";
        },
        "the tour of home");
    // No guide of the first lesson follows for this learner: home is theirs once the tutorial is over.
    for (const char* guide : {"FirstLearning", "FirstLearning_FriendRoom"})
        app.server.db().run("INSERT OR IGNORE INTO completed_guides SELECT id, ? FROM learners WHERE guid = ?", guide,
                            MyAccount::UserGUID());
    player.playOnUntil(
        [&] {
            openedEarly |= app.isShown("Popup_UGUI_MyInfo");
            return !TutorialPlayMaker::Exists();
        },
        "the tutorial's end");
    EXPECT_FALSE(openedEarly) << "the push broke into the tutorial";
    // The challenges' guide follows the tutorial for this learner, and the push waits for its lines too.
    for (int line = 0; line < 2; ++line) {
        app.waitUntil(isLineSaid, "the challenges' guide's line");
        EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo"));
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    app.waitFor("Popup_UGUI_MyInfo");
}

// A card that does not come down for the lesson that the tutorial leads to from home is asked for again.
TEST_F(TutorialResume, ACardThatFailsToComeForTheLessonAtHomeIsTriedAgain) {
    launchIntoTheTutorial();
    TutorialPlayer player(app);
    player.playOnUntil([] { return state() == "HomeWelcome"; }, "home");
    // The classroom's next card is one that the tutorial still teaches, as in a course of quizzes.
    TutorialController::Instance().ObtainableCount = 100;
    const int next = *BuildingManager::Instance().Info->classroomCardInfo->cardIndex;
    app.server.inject("/Cards/", {.times = TestServer::Always, .status = 404});
    HTTPDownloader::Instance().ClearCards(); // home has fetched it for the classroom's row
    TutorialPlayMaker::Instance().machine().jumpTo("HomeBranch");
    app.waitUntilTextShows(StringTable::GetString("noti_21015"), 10);
    EXPECT_EQ(state(), "HomeBranch") << "the lesson has no card";
    app.screenshot("TutorialCardRetry", 1);

    app.server.heal();
    app.tapText("OK");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the lesson");
    EXPECT_EQ(*TutorialPlayMaker::Instance().cardInfo()->cardIndex, next) << "not the card of the lesson before";
}

// The page of the kinds of course, shown over the first lesson's result, answers one tap on Next: a second, while home
// loads behind it, does not pass over the tutorial's wait for home, where Nilo then welcomes the learner.
TEST_F(TutorialResume, ASecondTapOnNextAfterTheFirstLessonStillLeadsToTheWelcomeAtHome) {
    TutorialPlayer::launchIntoTheTutorial(app, {"--test-group", "Tutorial=New:Tutorial_2"});
    TutorialPlayer player(app);
    player.playOnUntil(
        [this] { return onPage(Popup_InitialUX::PopupType::SelectCourseType) && app.canTap("tg_Type_0"); },
        "the kinds of course");
    ASSERT_EQ(Engine::scenes().activeSceneName(), "Learning");
    app.tap("tg_Type_0");
    const QPointF next = app.stage()->mapFromScene(JourneyItems::windowCentre(app.find("Popup_InitialUX/go_Next")));
    app.tapAt(next);
    app.tapAt(next);
    app.waitUntil([this] { return Engine::scenes().activeSceneName() == "Building" && app.showsText("Welcome home!"); },
                  "Nilo's welcome at home");
    EXPECT_EQ(state(), "HomeWelcome");
    app.screenshot("TutorialWelcomeAfterASecondTap", 1.2);
    player.playOnUntil([] { return state() == "HomeStudy"; }, "the tour of home");
}

class TutorialHandOver : public Journey {};

// The first lesson's guide follows the tutorial; where it cannot start, the tabs take touches again all the same.
TEST_F(TutorialHandOver, TheTabsComeBackWhenTheFirstLessonsGuideDoesNotStart) {
    app.signIn();
    app.closeAttendance();
    // Another account signs in on this device in the same run: until the server answers for it, the first lesson's
    // guide does not start on the device's word alone.
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::GuideData, R"({"FirstLearning": false})", true);
    TutorialController::Instance().ClearGuideData(false);
    BuildingBottomUIController* bar = BuildingManager::Instance().bottomBar();
    bar->SetRaycasts(false); // as the tutorial leaves them

    TutorialCompleteAction::handOver();
    app.step(0.5);
    EXPECT_FALSE(FirstLearningPlayMaker::IsRunning());
    EXPECT_TRUE(bar->property("tabsEnabled").toBool());
    app.tap("bt_Course");
}

} // namespace
