#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Enum.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyTutorial.h"

namespace {

QString state() {
    return TutorialPlayer::state();
}

/// The same game goes back to its title amid the first-run tutorial or just after it, and must lead on from there:
/// into the tutorial where the learner is, or home.
class TutorialBackToTitle : public Journey {
protected:
    TutorialBackToTitle() {
        app.server.setTutorial(true);
        player.choice = "tutorial_kind_quiz_later";
        player.settles = true;
    }

    /// A learner in Korea in the test group of the second version, whose refund event the tutorial shows.
    void launchIntoTheTutorial() {
        TutorialPlayer::launchIntoTheTutorial(app, {"--country", "KR", "--test-group", "Tutorial=New:Tutorial_2"});
        learner = MyAccount::UserGUID();
    }

    void playOnUntil(const std::function<bool()>& isThere, const QString& what) { player.playOnUntil(isThere, what); }

    void waitForTheTitle() {
        app.waitUntil([] { return Engine::scenes().activeSceneName() == "Start"; }, "the title");
    }

    /// From the title the learner is led on, to the tutorial's resumption or home, and so home for good.
    void expectToBeLedHome() {
        playOnUntil([this] { return player.isHomeForGood(); }, "home after the title");
        EXPECT_EQ(MyAccount::UserGUID(), learner);
        EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
        EXPECT_FALSE(TutorialController::Instance().playTutorial) << "home as after a launch, not as in the tutorial";
    }

    TutorialPlayer player{app};
    QByteArray learner;
};

struct MidPoint {
    const char* name;
    std::function<bool()> isReached;

    friend void PrintTo(const MidPoint& point, std::ostream* out) { *out << point.name; }
};

class TutorialLeftForTheTitle : public TutorialBackToTitle, public testing::WithParamInterface<MidPoint> {};

// Wherever the tutorial is when the game goes back to its title, the sign-in there leads into it again.
TEST_P(TutorialLeftForTheTitle, TheTitleLeadsBackIntoTheTutorial) {
    launchIntoTheTutorial();
    playOnUntil(GetParam().isReached, GetParam().name);
    LoadLevelController::LoadLevelStart();
    waitForTheTitle();
    expectToBeLedHome();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialLeftForTheTitle,
                         testing::Values(MidPoint{"Greeting",
                                                  [] {
                                                      return state() == "Start" &&
                                                             TutorialPlayer::onPage(
                                                                 Popup_InitialUX::PopupType::Initial);
                                                  }},
                                         MidPoint{"Avatar", [] { return state() == "CreateAvatar"; }},
                                         MidPoint{"HomeTalk", [] { return state() == "HomeStudy"; }}),
                         [](const auto& point) { return std::string(point.param.name); });

enum class Road { Direct, CourseLanguage };

struct AfterTheEnd {
    const char* name;
    Road road;
    bool isFinishAnswered;

    friend void PrintTo(const AfterTheEnd& end, std::ostream* out) { *out << end.name; }
};

class TutorialJustOver : public TutorialBackToTitle, public testing::WithParamInterface<AfterTheEnd> {};

// Just after the tutorial's end, before or after the server has its finish, the title leads on home. Until the
// finish is answered the game waits on it, so that only the game itself can take the road back meanwhile; once home
// is free the learner can take it from the settings, by choosing another course language.
TEST_P(TutorialJustOver, TheTitleLeadsOnHome) {
    launchIntoTheTutorial();
    if (!GetParam().isFinishAnswered) {
        playOnUntil([] { return state() == "HomeCourses"; }, "the tutorial's last talk");
        EXPECT_EQ(app.server.count("TutorialFinishReq"), 0);
        app.whileHeld("TutorialFinishReq", [this] {
            playOnUntil([] { return state() == "PaybackEnd"; }, "the refund event after the tutorial's finish");
            app.waitUntil([this] { return app.server.count("TutorialFinishReq") >= 1; }, "the finish sent");
            LoadLevelController::LoadLevelStart();
            waitForTheTitle();
            app.step(2);
        });
    } else if (GetParam().road == Road::Direct) {
        player.playToHome();
        LoadLevelController::LoadLevelStart();
        waitForTheTitle();
    } else {
        player.playToHome();
        // The end hands on to the guide of the challenges, which has the learner join one before home is free.
        app.listenToGuide();
        app.tap("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Join");
        app.tap("Popup_NewChallengeDetail/bt_ChallengeStudy");
        app.waitFor("Popup_ReadyLearning1");
        app.backToHome();
        openSettings(app, "bt_ContentsLanguage");
        app.tapText("Español (Latin)");
        app.tap("bt_Confirm");
        waitForTheTitle();
    }
    expectToBeLedHome();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialJustOver,
                         testing::Values(AfterTheEnd{"Direct_Unanswered", Road::Direct, false},
                                         AfterTheEnd{"Direct_Answered", Road::Direct, true},
                                         AfterTheEnd{"CourseLanguage_Answered", Road::CourseLanguage, true}),
                         [](const auto& end) { return std::string(end.param.name); });

} // namespace
