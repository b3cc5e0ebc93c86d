#include "content/HTTPDownloader.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "games/hub/Popup_UGUI_QuizRank.h"
#include "games/jump/GameInfo.h"
#include "games/ox/OXQuizManager.h"
#include "games/pause/UnitGame.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Quiz.h"
#include "support/Journey.h"
#include "support/JourneyGames.h"
#include "support/JourneyLesson.h"
#include "support/LiveObjects.h"
#include "support/Music.h"
#include "tables/Card.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

#include <QJsonObject>

#include <functional>

namespace {

using ThPacket::Quiz::QuizResultReq;

/// Longer than the quiz's 30 s and the 2 s before its result.
constexpr double QuizLength = 40;

/// Whether an effect of that name is playing now.
bool effectPlays(const QString& name) {
    const auto sources = SoundManager::Instance().findChildren<AudioSource*>();
    return std::ranges::any_of(sources, [&name](const AudioSource* source) {
        return source->isPlaying() && source->clip() && source->clip()->name == name;
    });
}

class UnitQuiz : public Journey {
protected:
    /// From home through the list of units and the first one's ranking into its quiz.
    /// A learner who has begun the second unit; the classroom's quiz of the first bars no card.
    void signInPastFirstUnit() { signInAs(app, {.studied = 13, .goldKeys = 10}); }

    /// A learner at the end of the first unit, past the classroom's word that its quiz is due.
    void signInAtFirstUnit() {
        signInAs(app, {.studied = 12, .goldKeys = 10});
        app.tap("bt_Highlight");
        app.waitUntilGone("Popup_UGUI_TutorialTemplate");
    }

    /// The true-or-false quiz's first unit, at its ranking.
    void openFirstUnitsRank() {
        app.tap("bt_OXQuiz");
        app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
        app.waitFor("Popup_UGUI_QuizRank");
    }

    /// Starts it at the price that the ranking shows at the end of its start button, whose text is returned.
    QString startFirstUnit() {
        openFirstUnitsRank();
        EXPECT_EQ(app.waitForText("Popup_UGUI_QuizRank/t_Range"), "1 ~ 12");
        const QString start = app.waitForText("Popup_UGUI_QuizRank/bt_Start");
        app.screenshot("QuizRank");
        app.tap("Popup_UGUI_QuizRank/bt_Start");
        app.waitFor("bt_O");
        return start;
    }

    void failAndSeeTheResult() {
        app.tap("bt_Pause");
        app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
        app.waitUntilTextShows("FAIL");
    }

    static OXQuizManager& quiz() { return OXQuizManager::Instance(); }

    /// Taps the button that is right, or the other one.
    void answer(bool right) {
        app.waitUntil([] { return quiz().isTouchable() && !quiz().isCompleted(); }, "the next question");
        const bool isTrue = quiz().info().CurrentQuestion().isTrue(quiz().isOnlyVoca());
        app.tap(isTrue == right ? "bt_O" : "bt_X");
    }

    bool hasPauseEntry() const { return AndroidBackButton::GetCloseInfo(quiz().pauseAction()); }

    /// Starts the first unit's game, answers two questions right, and kills the game; gives the score it had.
    int playTwoAndKill() {
        startFirstUnit();
        for (int right = 0; right < 2; ++right)
            answer(true);
        app.waitUntil([] { return quiz().isTouchable(); }, "the third question");
        const int score = quiz().info().TakeScore;
        EXPECT_GT(score, 0);
        app.quit();
        return score;
    }

    /// Kills the game as above, and launches again while the server fails on every result, up to home's first send of
    /// the kept score.
    void killAndComeBackWhileResultsFail() {
        playTwoAndKill();
        app.server.inject("QuizResultReq", {.times = TestServer::Always, .status = 500});
        app.signIn();
        app.waitUntil([this] { return app.server.count("QuizResultReq") > 0; }, "home's hand-in");
    }

    /// Answers one question right and leaves by the pause box while the server fails on every result, up to the box
    /// that says so, and heals the server unless told not to; gives the score.
    int leaveWithoutAResult(bool thenHeal = true) {
        const auto scoreOnce = [this] {
            answer(true);
            app.waitUntil([] { return quiz().isTouchable(); }, "the second question");
            return quiz().info().TakeScore;
        };
        return JourneyGames::leaveWithoutAResult(app, scoreOnce, QuizLength, thenHeal);
    }

    static int learnerKeys(JourneyDriver& app) { return app.goldKeysOnServer(); }
};

TEST_F(UnitQuiz, ThreeRightAnswersAndAPauseScoreThirtyFiveAndPass) {
    signInPastFirstUnit();
    ASSERT_EQ(CommonConfigTable::OX().OXScore, 10);
    ASSERT_EQ(CommonConfigTable::OX().PassScore, 30);
    const QString start = startFirstUnit();
    EXPECT_TRUE(start.endsWith(" 2")) << start;
    EXPECT_EQ(MyAccount::GoldKey(), 8);
    EXPECT_EQ(learnerKeys(app), 8) << "the server charged the same";
    EXPECT_EQ(app.waitForText("tmp_RemainTime"), "30");
    app.screenshot("OXQuiz");

    for (int right = 0; right < 3; ++right)
        answer(true);
    app.waitUntil([] { return quiz().isTouchable(); }, "the fourth question");
    EXPECT_EQ(app.waitForText("tmp_Score"), "35");
    const int before = quiz().info().RemainTime;
    app.back();
    app.waitFor("Popup_QuizPause");
    EXPECT_EQ(quiz().info().RemainTime, before - 2);
    EXPECT_FALSE(hasPauseEntry()) << "the box, not the game, answers the back key";
    app.screenshot("QuizPause");
    app.step(5);
    EXPECT_EQ(quiz().info().RemainTime, before - 2) << "the clock stands still";
    app.tap("bt_Resume");
    app.waitUntilGone("Popup_QuizPause");
    EXPECT_TRUE(hasPauseEntry());

    app.waitFor("OXQuizResultUI/bt_Close", QuizLength);
    EXPECT_FALSE(hasPauseEntry()) << "none is left after the game";
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, 35);
    EXPECT_EQ(app.server.last<QuizResultReq>().testReviewUnitIndex, 1);
    app.waitUntilTextShows("PASS");
    app.waitUntil([this] { return app.waitForText("OXQuizResultUI/tmp_Score") == "35"; }, "the score counted up");
    app.screenshot("OXQuizResult");
    EXPECT_EQ(*app.server.db().value<int>("SELECT passed FROM unit_quizzes WHERE unit = 1"), 1);

    app.tap("OXQuizResultUI/bt_Close");
    app.waitForHome();
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
}

/// A try's score, passed or not, counts for the week in the rankings' tab of its game.
TEST_F(UnitQuiz, ATrysScoreShowsOnTheRankingsTabOfTheQuiz) {
    signInPastFirstUnit();
    startFirstUnit();
    answer(true);
    app.waitUntil([] { return quiz().isTouchable(); }, "the second question");
    const int score = quiz().info().TakeScore;
    ASSERT_GT(score, 0);
    failAndSeeTheResult();
    app.tap(app.waitFor("OXQuizResultUI/bt_Close"));
    app.waitForHome();

    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking/myRank");
    app.tap("tg_Tab5");
    app.waitUntil([&] { return app.waitForText("myRank/t_Score") == QString::number(score); }, "the try's score");
    EXPECT_NE(app.waitForText("myRank/t_Rank"), "-");
    app.screenshot("RankingsQuizTab");
}

// A result that never comes offers to send it again, as the same request, where it is booked once and shows.
TEST_F(UnitQuiz, AResultThatNeverComesIsSentAgainByTryAgainAndBookedOnce) {
    signInPastFirstUnit();
    startFirstUnit();
    const int score = leaveWithoutAResult();
    app.screenshot("OXQuizResultFailed");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntilTextShows("FAIL", 20);
    JourneyGames::expectResultSentAgainAndBookedOnce(app);
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, score);
    app.tap("OXQuizResultUI/bt_Close");
    app.waitForHome();
    app.step(3);
    EXPECT_EQ(app.server.count("QuizResultReq"), 7) << "home hands nothing in again";
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
}

// Its way out goes home, as the result would have, where the kept score is handed in once.
TEST_F(UnitQuiz, AResultThatNeverComesLeadsHomeWhereItIsHandedInOnce) {
    signInPastFirstUnit();
    startFirstUnit();
    const int score = leaveWithoutAResult();
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(score));
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
    EXPECT_EQ(app.server.count("QuizResultReq"), 7);
    EXPECT_EQ(learnerKeys(app), 8) << "paid for once";
}

// Home hands the score in without a word while the server still fails, keeps it, and hands it in on a later return.
TEST_F(UnitQuiz, AResultThatStillFailsAtHomeStaysKeptForTheNextReturnHome) {
    signInPastFirstUnit();
    startFirstUnit();
    JourneyGames::goHomeWhileResultsStillFail(app, leaveWithoutAResult(false));
}

// The box goes with the screen when the session lapses meanwhile; the home of the sign-in again hands the score in.
TEST_F(UnitQuiz, AResultThatNeverComesIsHandedInAtTheHomeOfASignInAgain) {
    signInPastFirstUnit();
    startFirstUnit();
    const int score = leaveWithoutAResult();
    app.lapseSession();
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(score));
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1) << "the hand-in, once";
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
}

TEST_F(UnitQuiz, LeavingFromThePauseBoxShowsTheResultOnceAndGoesHome) {
    signInPastFirstUnit();
    startFirstUnit();
    answer(false);
    app.tap("bt_Pause");
    app.waitFor("Popup_QuizPause");
    app.back(); // the box closes by the back key too
    app.waitUntilGone("Popup_QuizPause");
    EXPECT_TRUE(hasPauseEntry()) << "the game has its entry back";
    EXPECT_FALSE(quiz().isPaused());
    app.back();
    app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
    app.waitFor("OXQuizResultUI/bt_Close");
    app.waitUntilTextShows("FAIL");
    EXPECT_FALSE(hasPauseEntry());
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, 0);
    EXPECT_EQ(app.waitForText("OXQuizResultUI/bt_Retry").contains("2"), true) << "another try is offered";

    app.back(); // the result's own entry leads home
    app.waitForHome();
    app.step(3);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
}

TEST_F(UnitQuiz, AQuizThatStartsWhileTheGameIsAwayWaitsPausedForTheLearner) {
    signInPastFirstUnit();
    JourneyGames::startWhileAway(app, "bt_OXQuiz", QuizLength + 10, [] { return quiz().info().RemainTime; });
    app.tap("Popup_QuizPause/bt_Resume");
    answer(true);
    app.waitFor("OXQuizResultUI/bt_Close", QuizLength);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
}

TEST_F(UnitQuiz, GoingToAnotherAppPausesTheQuizSoThatItsClockNeitherRunsOnNorIsCheated) {
    signInPastFirstUnit();
    startFirstUnit();
    answer(true);
    app.waitUntil([] { return quiz().isTouchable(); }, "the second question");
    // A desktop keeps the game's clock going while it is away; a phone freezes it, and its first frame back spans
    // the whole time away.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"running on", [this] { app.step(QuizLength); }},
        {"frozen", [] { GameClock::instance().step(QuizLength); }},
    };
    for (const auto& [way, away] : ways) {
        const int before = quiz().info().RemainTime;
        Engine::instance().setPaused(true);
        away();
        Engine::instance().setPaused(false);
        app.step(0.5);
        EXPECT_TRUE(app.isShown("Popup_QuizPause")) << way << ": the question is hidden until the learner goes on";
        EXPECT_TRUE(quiz().isRunning()) << way;
        EXPECT_EQ(quiz().info().RemainTime, before) << way << ": a call or another app costs the learner no time";
        app.tap("Popup_QuizPause/bt_Resume");
        app.waitUntilGone("Popup_QuizPause");
        EXPECT_TRUE(hasPauseEntry()) << way;
    }
    answer(true);
    app.waitFor("OXQuizResultUI/bt_Close", QuizLength);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
}

/// A game killed in the middle of its paid try is not played again for nothing, nor paid for again: its round is
/// too short to go on with, so the next arrival at home hands in the score that it had.
TEST_F(UnitQuiz, AGameKilledMidRoundHandsInItsScoreAtTheNextArrivalAndIsPaidForOnce) {
    signInPastFirstUnit();
    const OpenUnitTry paper{
        .kind = OpenUnitTry::Kind::Exam, .course = int(MyAccount::CurrentContentsType()), .unit = 2};
    paper.save();
    const int score = playTwoAndKill();
    app.signIn();
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(score));
    app.screenshot("OXQuizHandedIn");
    ASSERT_EQ(app.server.count("QuizResultReq"), 1);
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, score);
    EXPECT_EQ(app.server.last<QuizResultReq>().testReviewUnitIndex, 1);
    EXPECT_EQ(*app.server.db().value<int>("SELECT tries FROM unit_quizzes WHERE unit = 1 AND best = ?", score), 1);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(learnerKeys(app), 8) << "nothing more was paid";
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
    EXPECT_TRUE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz)) << "a quiz's try kept meanwhile is let be";

    app.quit();
    app.signIn();
    app.step(2);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1) << "handed in once";
}

// The try is paid for before the game's screen loads: a game killed meanwhile hands in the try that it paid for, with
// no points, as a game killed later hands in what it had.
TEST_F(UnitQuiz, AGameKilledWhileItsScreenLoadsHandsInTheTryThatItPaidFor) {
    signInPastFirstUnit();
    openFirstUnitsRank();
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitUntil([] { return MyAccount::GoldKey() == 8; }, "the try paid for");
    ASSERT_FALSE(OXQuizManager::Exists()) << "the game has not begun";
    app.quit();
    app.signIn();
    app.waitUntilTextShows("Your unfinished game of unit 1 was handed in with 0 points.");
    ASSERT_EQ(app.server.count("QuizResultReq"), 1);
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, 0);
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
    EXPECT_EQ(learnerKeys(app), 8) << "one try paid for once";
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
}

TEST_F(UnitQuiz, ADueUnitsGameKilledWithAPassingScoreOpensTheNextCardAtTheNextArrival) {
    signInAtFirstUnit();
    startFirstUnit();
    for (int right = 0; right < 3; ++right)
        answer(true);
    app.waitUntil([] { return quiz().isTouchable(); }, "the fourth question");
    const int score = quiz().info().TakeScore;
    ASSERT_GE(score, CommonConfigTable::OX().PassScore);
    app.quit();
    app.signIn();
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(score));
    EXPECT_EQ(*app.server.db().value<int>("SELECT passed FROM unit_quizzes WHERE unit = 1 AND best = ?", score), 1);
    app.waitUntil([this] { return app.isHomeUsable() && !app.isShown("bt_Quiz") && !app.isShown("bt_Retry"); },
                  "the classroom past the passed unit's quiz");
    app.screenshot("OXQuizHandedInPassed");
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
}

// A quest's way to the classroom leads to what the classroom offers: while a unit's quiz bars the next card, its quiz.
TEST_F(UnitQuiz, AQuestsGoToTheClassroomWhileAUnitsQuizIsDueOffersTheQuizNotTheNextCard) {
    signInAtFirstUnit();
    ASSERT_TRUE(app.isShown("bt_Quiz"));
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Quest");
    app.tap(app.waitFor("QuestItem_1001/bt_Go")); // experience, earned in the classroom
    app.waitUntilGone("Popup_UGUI_QuestList");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
    EXPECT_EQ(app.server.count("ClassRoomInfoReq"), 0) << "no next card asked for";
}

// The classroom's guide, as the seven-day plan starts it, ends in the classroom: while a unit's quiz bars the next
// card, in its quiz.
TEST_F(UnitQuiz, TheClassroomsGuideWhileAUnitsQuizIsDueEndsInTheQuizNotTheNextCard) {
    signInAtFirstUnit();
    ASSERT_TRUE(GuidePlayMaker::Init(GuidePlayMaker::GuideType::StudyRoom));
    for (int line = 0; line < 5 && !app.isShown("Popup_Exam/ExamStartUI"); ++line) {
        app.waitUntil([this] { return app.canTap("Popup_UGUI_TutorialTemplate/bt_Next"); }, "the guide's next line");
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
        app.step(1);
    }
    app.waitFor("Popup_Exam/ExamStartUI");
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
    EXPECT_EQ(app.server.count("ClassRoomInfoReq"), 0) << "no next card asked for";
}

// A hand-in that the server fails on is kept without a word, and handed in at a later launch; one whose try is over
// meanwhile is let go there, as below.
TEST_F(UnitQuiz, AKilledGamesHandInThatTheServerFailsOnIsKeptForALaterLaunch) {
    signInPastFirstUnit();
    const int score = playTwoAndKill();
    app.server.inject("QuizResultReq", {.times = TestServer::Always, .status = 500});
    app.signIn();
    JourneyGames::expectKeptUntilTheServerHeals(app, score, 0);
}

// One that the network loses on the way is kept too, without a word.
TEST_F(UnitQuiz, AKilledGamesHandInThatTheNetworkLosesIsHandedInAtTheNextLaunch) {
    signInPastFirstUnit();
    const int score = playTwoAndKill();
    app.server.inject("QuizResultReq", {.times = TestServer::Always, .refuses = true});
    app.signIn();
    JourneyGames::expectKeptUntilTheServerHeals(app, score, 0);
    EXPECT_EQ(*app.server.db().value<int>("SELECT tries FROM unit_quizzes WHERE unit = 1 AND best = ?", score), 1);
}

// The classroom's quiz of a unit is a try at it as well: while home's hand-in of a killed game's score of the unit is
// on its way, the quiz is not paid for, since a resent score would close its try; once the sender has given up, it is.
TEST_F(UnitQuiz, TheClassroomsQuizOfAUnitWhoseKeptScoreIsOnItsWayWaitsUntilItSettles) {
    signInAtFirstUnit();
    killAndComeBackWhileResultsFail();
    app.tap("bt_Highlight");
    const int paid = app.server.count("QuizInfoReq");
    app.tap("bt_Quiz");
    app.waitUntilTextShows(JourneyGames::HandingIn);
    EXPECT_LT(app.server.count("QuizResultReq"), 6) << "refused while the resends go on";
    EXPECT_FALSE(app.isShown("Popup_Exam"));
    app.screenshot("ClassroomQuizHandInOnItsWay");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");

    app.waitUntil([this] { return app.server.count("QuizResultReq") == 6; }, "home's hand-in and its five resends");
    app.step(1);
    EXPECT_EQ(app.server.count("QuizInfoReq"), paid) << "nothing paid meanwhile";
    app.tap("bt_Quiz");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(app.server.count("QuizInfoReq"), paid + 1);
}

// Home shown again while its hand-in is on its way begins no second one: that one's resends would go on after the
// first had settled, when the unit takes a new try again, and close it.
TEST_F(UnitQuiz, AHomeShownAgainWhileAKeptScoreIsOnItsWayHandsItInOnce) {
    signInPastFirstUnit();
    killAndComeBackWhileResultsFail();
    LoadLevelController::LoadLevelBuilding(); // as any return home does
    app.waitForHome();
    app.waitUntil([this] { return app.server.count("QuizResultReq") == 6; }, "home's hand-in and its five resends");
    app.step(20);
    EXPECT_EQ(app.server.count("QuizResultReq"), 6) << "handed in from one home only";
    EXPECT_TRUE(OpenUnitTry::load(OpenUnitTry::Slot::Game)) << "kept for a later arrival";

    startFirstUnit();
    EXPECT_EQ(app.server.count("QuizInfoReq"), 2) << "the unit takes a new try once nothing is on its way";
}

TEST_F(UnitQuiz, AKeptScoreAnsweredOnceHomeWasMadeAgainIsToldOnTheNewHome) {
    signInPastFirstUnit();
    killAndComeBackWhileResultsFail();
    const int asked = app.server.count("QuizChallengeInfoReq");
    LoadLevelController::LoadLevelBuilding();
    app.waitForHome();
    app.server.heal();
    const QString note = app.waitForText("Popup_ToastMessage/tmp_Message", 30);
    EXPECT_EQ(app.server.count("QuizChallengeInfoReq"), asked) << "the new home began no hand-in of its own";
    EXPECT_TRUE(note.contains("unit 1 was handed in")) << note.toStdString();
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game)) << "let go once booked";
}

TEST_F(UnitQuiz, AGameKilledWhoseTryWasFinishedOnAnotherDeviceHandsInNothing) {
    signInPastFirstUnit();
    playTwoAndKill();
    app.server.db().run("UPDATE unit_quizzes SET tries = tries + 1, open_try = 0 WHERE unit = 1 AND open_try");
    app.signIn();
    app.step(2);
    EXPECT_EQ(app.server.count("QuizResultReq"), 0);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
}

// The classroom's quiz try kept for a unit and a game of that unit would share the server's one open try: the game
// is refused until the quiz is finished, and a killed game of that unit hands nothing in over the quiz.
TEST_F(UnitQuiz, AGameOfTheUnitWhoseQuizTryIsKeptIsRefusedAndHandsNothingInOverIt) {
    signInPastFirstUnit();
    startFirstUnit();
    // The classroom's quiz of the unit kept a try meanwhile, as a device on an older build might have.
    OpenUnitTry{.kind = OpenUnitTry::Kind::Exam, .course = int(MyAccount::CurrentContentsType()), .unit = 1}.save();
    for (int right = 0; right < 2; ++right)
        answer(true);
    app.waitUntil([] { return quiz().isTouchable(); }, "the third question");
    app.quit();
    app.signIn();
    app.step(2);
    EXPECT_EQ(app.server.count("QuizResultReq"), 0) << "the kept quiz's try is not closed by the game's score";
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
    ASSERT_TRUE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));

    openFirstUnitsRank();
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitUntilTextShows("Finish this unit's unfinished quiz in the classroom first.");
    app.screenshot("QuizRankRefusedOverKeptQuiz");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1) << "only the game's try that was killed was paid for";
    EXPECT_EQ(learnerKeys(app), 8);
    EXPECT_TRUE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));
}

// A quiz try kept for a unit that is no longer the classroom's due one is never taken up there (its result was taken
// on another device, or the game was killed before the slot was let go): it holds none of that unit's games back, and
// is let go, at the start and at the hand-in of a killed game alike.
TEST_F(UnitQuiz, AQuizTryKeptForAUnitNoLongerDueNeitherRefusesItsGameNorHoldsBackItsHandIn) {
    signInAs(app, {.studied = 24, .goldKeys = 10});
    app.step(1);
    if (app.isShown("bt_Highlight")) {
        app.tap("bt_Highlight");
        app.waitUntilGone("Popup_UGUI_TutorialTemplate");
    }
    const OpenUnitTry stale{
        .kind = OpenUnitTry::Kind::Exam, .course = int(MyAccount::CurrentContentsType()), .unit = 1};
    stale.save();
    startFirstUnit();
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz)) << "the stale quiz try is let go as the game starts";

    stale.save();
    for (int right = 0; right < 2; ++right)
        answer(true);
    app.waitUntil([] { return quiz().isTouchable(); }, "the third question");
    const int score = quiz().info().TakeScore;
    app.quit();
    app.signIn();
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(score));
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));
}

// The due unit's quiz try kept here whose result the server has taken since, on another device, is over: the list of
// units says so, and the unit's game is not refused over it.
TEST_F(UnitQuiz, AQuizTryKeptThatTheServerNoLongerHoldsOpenDoesNotRefuseItsUnitsGame) {
    signInPastFirstUnit();
    OpenUnitTry{.kind = OpenUnitTry::Kind::Exam, .course = int(MyAccount::CurrentContentsType()), .unit = 1}.save();
    startFirstUnit();
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
}

/// At the unit's end its quiz is the classroom's too: the first try is free, and one after a failed try costs the
/// exam's retry. The price shown, on the ranking and on the result, is the one that the server charges.
TEST_F(UnitQuiz, TheDueUnitsGameShowsThePriceThatTheServerCharges) {
    signInAtFirstUnit();
    ASSERT_EQ(CommonConfigTable::Exam().RetryGoldKey, 3);
    QString start = startFirstUnit();
    EXPECT_TRUE(start.endsWith(" 0")) << start;
    EXPECT_EQ(learnerKeys(app), 10) << "the first try is free";
    EXPECT_EQ(MyAccount::GoldKey(), 10);

    failAndSeeTheResult();
    EXPECT_TRUE(app.waitForText("OXQuizResultUI/bt_Retry").endsWith(" 3"))
        << app.waitForText("OXQuizResultUI/bt_Retry");
    app.screenshot("OXQuizResultDueRetry");
    app.tap(app.waitFor("OXQuizResultUI/bt_Retry"));
    app.waitUntilGone("OXQuizResultUI/bt_Retry");
    app.waitFor("bt_O");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 2);
    EXPECT_EQ(learnerKeys(app), 7);
    EXPECT_EQ(MyAccount::GoldKey(), 7);

    failAndSeeTheResult();
    app.tap("OXQuizResultUI/bt_Close");
    app.waitForHome();
    start = startFirstUnit();
    EXPECT_TRUE(start.endsWith(" 3")) << start << " from the list as from the result";
    EXPECT_EQ(learnerKeys(app), 4);
    EXPECT_EQ(MyAccount::GoldKey(), 4);
}

/// Keys spent on another phone leave too few for a paid try: the learner is told so where they are, the purse shows the
/// server's count, and the game goes on, from the result's retry as from the ranking's start.
TEST_F(UnitQuiz, ATryPaidWithKeysSpentElsewhereSaysSoAndShowsTheServersBalance) {
    signInPastFirstUnit();
    startFirstUnit();
    failAndSeeTheResult();
    int asked = 0;
    const auto spendElsewhere = [&] {
        app.setGoldKeysOnServer(1);
        MyAccount::SetGoldKey(10);
        asked = app.server.count("QuizInfoReq");
    };
    const auto expectRefused = [&](const QString& screen) {
        app.expectToldTooFewKeys(1);
        EXPECT_EQ(app.server.count("QuizInfoReq"), asked + 1) << "the server's refusal, not the game's own check";
        app.tap("Popup_UGUI_MessageBox/bt_No");
        EXPECT_TRUE(app.canTap(screen)) << "the screen stays, to be left or tried again";
        EXPECT_EQ(learnerKeys(app), 1);
    };

    spendElsewhere();
    app.tap(app.waitFor("OXQuizResultUI/bt_Retry"));
    expectRefused("OXQuizResultUI/bt_Close");
    app.screenshot("OXQuizRetryRefused");

    app.tap("OXQuizResultUI/bt_Close");
    app.waitForHome();
    openFirstUnitsRank();
    spendElsewhere();
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    expectRefused("Popup_UGUI_QuizRank/bt_Start");
    app.screenshot("QuizRankStartRefused");
}

/// A failed try fades the room's music out for its result; the next try, in the same room, brings it back.
TEST_F(UnitQuiz, AnotherTryAfterAFailPlaysTheRoomsMusicAgain) {
    signInPastFirstUnit();
    startFirstUnit();
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    app.step(1);
    ASSERT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    ASSERT_EQ(music.clip()->name, "BGM_QuizRoom");
    failAndSeeTheResult();
    app.step(2);
    EXPECT_EQ(music.volume(), 0) << "the result of a fail is quiet";

    app.tap(app.waitFor("OXQuizResultUI/bt_Retry"));
    app.waitUntilGone("OXQuizResultUI/bt_Retry");
    app.waitFor("bt_O");
    app.step(2);
    EXPECT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    EXPECT_EQ(music.clip()->name, "BGM_QuizRoom");
}

/// Home's music plays on until the server lets the try begin: a start that it refuses, here for keys that another
/// device has spent, leaves the music as it was.
TEST_F(UnitQuiz, AStartThatTheServerRefusesLeavesHomesMusicPlaying) {
    signInPastFirstUnit();
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    ASSERT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    openFirstUnitsRank();
    app.setGoldKeysOnServer(0);
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.expectToldTooFewKeys(0, "QuizRankStartRefusedMusicPlays");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    ASSERT_TRUE(music.clip());
    EXPECT_EQ(music.clip()->name, "BGM_Lobby");
}

/// The clock's tick stands still with the clock under the pause box, goes on with the game, and ends with it.
TEST_F(UnitQuiz, TheClocksTickRestsWhilePausedAndEndsWithTheGame) {
    signInPastFirstUnit();
    startFirstUnit();
    const auto ticks = [] { return effectPlays("SE_Timelow"); };
    EXPECT_TRUE(ticks());
    app.tap("bt_Pause");
    app.waitFor("Popup_QuizPause");
    app.step(2);
    EXPECT_FALSE(ticks()) << "under the pause box";
    app.tap("Popup_QuizPause/bt_Resume");
    app.waitUntilGone("Popup_QuizPause");
    EXPECT_TRUE(ticks()) << "once the game goes on";

    app.tap("bt_Pause");
    app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
    app.waitUntilGone("Popup_QuizPause");
    EXPECT_FALSE(ticks()) << "after the game was left";
    app.waitUntilTextShows("FAIL");
    EXPECT_FALSE(ticks());
}

/// The pass's jingle belongs to its result: another try begun at once does not start under it.
TEST_F(UnitQuiz, AnotherTryAfterAPassSilencesThePasssJingle) {
    signInPastFirstUnit();
    startFirstUnit();
    for (int right = 0; right < 3; ++right)
        answer(true);
    app.waitFor("OXQuizResultUI/bt_Retry", QuizLength);
    app.waitUntilTextShows("PASS");
    const auto isJinglePlaying = [] { return effectPlays("SE_Result"); };
    ASSERT_TRUE(isJinglePlaying());

    app.tap("OXQuizResultUI/bt_Retry");
    app.waitUntilGone("OXQuizResultUI/bt_Retry");
    app.waitFor("bt_O");
    EXPECT_FALSE(isJinglePlaying());
}

/// The try after as many failed ones as the automatic pass asks for passes the unit even when it fails; the box says
/// how many came before it. A later failed try of the passed unit says nothing of it.
TEST_F(UnitQuiz, TheTryAfterThreeFailedOnesPassesTheUnitAndSaysSo) {
    signInPastFirstUnit();
    ASSERT_EQ(CommonConfigTable::OX().AutoPass, 3);
    app.server.db().run("INSERT INTO unit_quizzes (learner_id, course, unit, tries, plays) "
                        "SELECT id, course, 1, 3, 3 FROM learners WHERE guid = ?",
                        MyAccount::UserGUID());
    startFirstUnit();
    failAndSeeTheResult();
    app.waitUntilTextShows("You had tried 3 times before, so this unit now counts as passed.");
    app.screenshot("OXQuizAutoPass");
    EXPECT_TRUE(BuildingInfo::Instance().CardRoom.QuizPass) << "home marks the card room";
    EXPECT_EQ(*app.server.db().value<int>("SELECT passed FROM unit_quizzes JOIN learners ON learners.id = learner_id "
                                          "WHERE unit = 1 AND guid = ?",
                                          MyAccount::UserGUID()),
              1);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");

    BuildingInfo::Instance().CardRoom.QuizPass = false;
    app.tap(app.waitFor("OXQuizResultUI/bt_Retry"));
    app.waitFor("bt_O");
    failAndSeeTheResult();
    app.waitFor("OXQuizResultUI/bt_Close");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_FALSE(BuildingInfo::Instance().CardRoom.QuizPass);
}

TEST_F(UnitQuiz, AUnitWhoseCardsTheGameDoesNotHoldSaysSoAndChargesNothing) {
    signInPastFirstUnit();
    // A card of the third unit, studied on another device: the server opens the unit, this game holds none of it.
    app.server.db().run(
        "INSERT INTO user_cards (learner_id, course, card) SELECT id, course, 25 FROM learners WHERE guid = ?",
        MyAccount::UserGUID());
    app.tap("bt_OXQuiz");
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit3"));
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    app.waitUntilTextShows("This unit has too few cards for the game. Study more of its cards first.");
    app.screenshot("QuizRankTooFewCards");
    EXPECT_EQ(MyAccount::GoldKey(), 10);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    EXPECT_TRUE(app.canTap("Popup_UGUI_QuizRank/bt_Start")) << app.hindrance("Popup_UGUI_QuizRank/bt_Start");
}

// A record that came without its sentence's pieces leaves nothing to state: the game asks only of the whole cards, and
// with none of them it is neither begun nor paid for.
TEST_F(UnitQuiz, CardsThatCameWithoutTheirSentencesPiecesAreNotAskedOf) {
    signInPastFirstUnit();
    const auto spoil = [this](int last) {
        app.server.heal();
        serveGappedCards(app, ContentsType::EverydayLife, 1, last, {{"sentence", "Alone."}});
    };
    spoil(12);
    openFirstUnitsRank();
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitUntilTextShows("The cards of this unit came incomplete, with nothing to play. Please try again later.");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0) << "a try was begun that has nothing to ask";
    EXPECT_EQ(learnerKeys(app), 10);
    app.waitUntilGone("Popup_UGUI_Spinner");
    app.waitUntilGone("Popup_ToastMessage", 10);

    spoil(6);
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitFor("bt_O");
    ASSERT_FALSE(quiz().info().Questions.isEmpty());
    for (const OXQuizInfo::Question& question : quiz().info().Questions) {
        EXPECT_GT(question.Card->cardIndex, 6);
        EXPECT_FALSE(question.GenerateAnswers.join("").isEmpty()) << "a statement that says nothing";
    }
}

TEST_F(UnitQuiz, CardsThatCannotBeLoadedChargeNothingAndTheNextStartPaysOnce) {
    signInPastFirstUnit();
    HTTPDownloader::Instance().ClearCards(); // as after a launch: the cards come from the network again
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    openFirstUnitsRank();
    for (int tap = 0; tap < 2; ++tap) {
        app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
        app.waitUntilTextShows("The game's cards could not be loaded. Please try again.");
        app.waitUntilGone("Popup_UGUI_Spinner");
        app.screenshot("QuizRankCardsFailed");
        app.waitUntilGone("Popup_ToastMessage", 10);
    }
    EXPECT_GT(app.server.count("/Cards/"), 0) << "the cards were not asked for";
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0) << "a try was begun without its cards";
    EXPECT_EQ(learnerKeys(app), 10);
    EXPECT_EQ(MyAccount::GoldKey(), 10);

    app.server.heal();
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitFor("bt_O");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(learnerKeys(app), 8);
    EXPECT_EQ(MyAccount::GoldKey(), 8);
}

// Paid for or not, a game with nothing to play hands nothing in: the try kept as it was paid for goes with it.
TEST_F(UnitQuiz, AGameOpenedWithoutCardsSaysSoAndLeadsHome) {
    signInPastFirstUnit();
    struct Door {
        QString screen;
        OpenUnitTry::Kind kind;
        std::function<void()> open;
    };
    const QList<Door> doors{
        {"OXQuizNoCards", OpenUnitTry::Kind::TrueOrFalse, [] { LoadLevelController::LoadLevelInOX(1, {}); }},
        {"VocaJumpNoCards", OpenUnitTry::Kind::WordJump,
         [] {
             GameInfo::Setup::Instance().CardList.clear();
             LoadLevelController::LoadLevelInVocaTest(1);
         }},
    };
    for (const bool isPaid : {false, true}) {
        for (const Door& door : doors) {
            SCOPED_TRACE(door.screen.toStdString() + (isPaid ? " paid for" : ""));
            if (isPaid)
                UnitGame::keepPaidTry(door.kind, 1); // as the ranking does once the server has booked the try
            door.open();                             // as a quest or the first run's guide may open it
            app.waitUntilTextShows("This unit has too few cards for the game. Study more of its cards first.");
            app.screenshot(door.screen);
            EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
            app.tap("bt_Leave");
            app.waitForHome();
        }
    }
    EXPECT_EQ(app.server.count("QuizResultReq"), 0);
}

} // namespace

namespace {

/// A unit's quiz begun, left from its pause box and closed at its result leaves nothing behind after the first.
TEST_F(UnitQuiz, QuizzesLeftForHomeLeaveNothingBehindRoundAfterRound) {
    signInPastFirstUnit();
    LiveObjects::expectNothingPilesUp([&] {
        startFirstUnit();
        answer(true);
        failAndSeeTheResult();
        app.back();
        app.waitForHome();
        app.step(2);
        // Each round is the unit's first try, not the third that passes it and brings a guide.
        app.server.db().run("UPDATE unit_quizzes SET tries = 0");
    });
}

} // namespace
