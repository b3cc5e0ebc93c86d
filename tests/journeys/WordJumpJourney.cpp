#include "core/Language.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "games/jump/VocaJumpManager.h"
#include "games/jump/VocaJumpTables.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "protocol/Quiz.h"
#include "support/Journey.h"
#include "support/JourneyGames.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "support/LiveObjects.h"
#include "support/Music.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace {

using ThPacket::Quiz::QuizResultReq;

/// Long enough for the learner's block to sink below the dead line.
constexpr double SinkingTime = 120;

class WordJump : public Journey {
protected:
    static VocaJumpManager& game() { return VocaJumpManager::Instance(); }

    /// From home through the list of units into the first one's game, as a learner who has begun the second unit,
    /// whose classroom's quiz bars no card.
    void startFirstUnit(const LearnerSetup& learner = {.course = ContentsType::TravelWords}) {
        LearnerSetup ready = learner;
        ready.studied = 13;
        ready.goldKeys = 10;
        signInAs(app, ready);
        passTheGreetingNotice(app);
        JourneyGames::openFirstUnit(app);
        if (waitForStart)
            app.waitUntil([] { return game().isTouchable(); }, "the start");
    }

    bool waitForStart = true;

    void fillTarget() { JourneyGames::fillWordJumpTarget(app); }

    /// Climbs a word and leaves by the pause box while the server fails on every result, up to the box that says so,
    /// and heals the server unless told not to; gives the points.
    int leaveWithoutAResult(bool thenHeal = true) {
        const auto scoreOnce = [this] {
            fillTarget();
            return game().info().Point;
        };
        return JourneyGames::leaveWithoutAResult(app, scoreOnce, 20, thenHeal);
    }
};

TEST_F(WordJump, OnATallPhoneTheColumnKeepsToTheScreen) {
    startFirstUnit();
    app.window().resize(540, 1170);
    app.step(0.1);
    QQuickItem* column = app.waitFor("VocaJumpColumn");
    const QRectF shown = column->mapRectToScene(column->boundingRect());
    EXPECT_GE(shown.left(), -0.5);
    EXPECT_LE(shown.right(), app.window().width() + 0.5) << "the words at the right edge are seen whole";
    const QRectF keys = app.waitFor("VocaJumpKeys")->mapRectToScene({0, 0, 1, 1});
    EXPECT_LE(shown.bottom(), keys.top() + 0.5);
    app.screenshot("VocaJumpTall");
}

// Once a jump has landed and the block has given under it, the avatar stands on the block's top edge: its body is
// above the word and its meaning, not in front of them.
TEST_F(WordJump, TheAvatarRestsOnTheTopEdgeOfItsBlock) {
    startFirstUnit();
    QQuickItem* avatar = app.waitFor("VocaJumpCharacter");
    for (int word = 1; word <= 3; ++word) {
        SCOPED_TRACE(word);
        fillTarget();
        app.step(1.6); // the jump, then the landing's give
        const VocaJumpBlock* standing = game().standing();
        ASSERT_TRUE(standing);
        const QQuickItem* block = app.waitFor(standing->objectName());
        const double top = block->mapToScene({0, 0}).y();
        const double feet = avatar->mapToScene({avatar->width() / 2, avatar->height()}).y();
        EXPECT_LE(feet, top + 0.5) << "the feet are not inside the block";
        EXPECT_GE(feet, top - 2) << "nor float above it";
        if (word == 1)
            app.screenshot("VocaJumpAtRest", 0);
    }
}

// A game killed mid-round is neither paid for again nor lost: the next arrival at home hands in the points it had.
TEST_F(WordJump, AGameKilledMidRoundHandsInItsPointsAtTheNextArrival) {
    startFirstUnit();
    fillTarget();
    fillTarget();
    const int points = game().info().Point;
    ASSERT_GT(points, 0);
    app.quit();
    app.signIn();
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(points));
    ASSERT_EQ(app.server.count("QuizResultReq"), 1);
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, points);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(MyAccount::GoldKey(), 8) << "paid for once";
}

// Records that came without their words leave the game nothing to play: the try is neither begun nor paid for.
TEST_F(WordJump, AUnitWhoseCardsCameWithoutTheirWordsSaysSoAndChargesNothing) {
    signInAs(app, {.course = ContentsType::TravelWords, .studied = 13, .goldKeys = 10});
    passTheGreetingNotice(app);
    serveGappedCards(app, ContentsType::TravelWords, 1, 12, {{"vocabulary", " "}});
    tapRow(app, "bt_JumptQuiz");
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    app.waitUntilTextShows("The cards of this unit came incomplete, with nothing to play. Please try again later.");
    app.screenshot("QuizRankNoWords");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0) << "a try was begun that has nothing to play";
    EXPECT_EQ(app.goldKeysOnServer(), 10);
    EXPECT_EQ(MyAccount::GoldKey(), 10);
    app.waitUntilGone("Popup_UGUI_Spinner");
    EXPECT_TRUE(app.isShown("Popup_UGUI_QuizRank"));
}

TEST_F(WordJump, TheFifthWordStartsAFeverAndAMissAtTheBottomEndsTheGame) {
    startFirstUnit();
    ASSERT_EQ(VocaJumpInfo::GetVocaJumpInfoTable()->BasicPoint, 10);
    ASSERT_EQ(VocaJumpInfo::GetVocaJumpInfoTable()->FeverPoint, 50);
    ASSERT_EQ(VocaJumpLevelInfo::GetVocaJumpLevelTable(1)->Blank, 1);
    EXPECT_EQ(MyAccount::GoldKey(), 8);
    app.screenshot("VocaJump");

    for (int word = 1; word <= 4; ++word) {
        EXPECT_EQ(game().TargetBlock()->missingLetters().size(), 1) << "one blank a word";
        fillTarget();
        if (word == 1)
            app.screenshot("VocaJumpMidJump", 0.2);
        EXPECT_FALSE(game().isFever());
    }
    // A wrong letter empties the word and costs nothing.
    const QString missing = game().TargetBlock()->missingLetters();
    const auto wrong = std::ranges::find_if(game().keys(), [&](const QString& key) { return key != missing; });
    ASSERT_NE(wrong, game().keys().end());
    app.tap("key_" + *wrong);
    EXPECT_EQ(game().info().Point, 40);
    fillTarget();

    app.waitUntil([this] { return app.waitForText("tmp_Altitude") == "50m"; }, "the altitude counted up");
    EXPECT_TRUE(game().isFever());
    EXPECT_EQ(game().feverKeys().size(), 2);
    EXPECT_TRUE(game().feverKeys().contains(QString(game().TargetBlock()->nextMissingLetter())));
    EXPECT_EQ(game().TargetBlock()->missingLetters().size(), 1);
    const int remain = game().info().RemainTime;
    app.waitFor("bt_Fever1");
    app.screenshot("VocaJumpFever", 0.3);
    app.step(2);
    EXPECT_EQ(game().info().RemainTime, remain) << "the main clock stands still in a fever";

    // The learner answers no more: the block sinks below the dead line.
    app.waitFor("VocaJumpResultUI/bt_Close", SinkingTime);
    EXPECT_GT(game().info().RemainTime, 0) << "the miss, not the clock, ended it";
    EXPECT_FALSE(AndroidBackButton::GetCloseInfo(game().pauseAction()));
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, 50);
    app.waitUntilTextShows("PASS");
    EXPECT_TRUE(app.waitForText("VocaJumpResultUI/bt_Retry").contains("2")) << "another try for gold keys";
    EXPECT_EQ(app.waitForText("tmp_CorrectAnswerCount"), "5");
    app.screenshot("VocaJumpResult");

    app.tap("VocaJumpResultUI/bt_Close");
    app.waitForHome();
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
}

// A result that the server fails on is sent again as the same request, and one that never comes offers to send it
// again, where it is booked once and shows; never the box that closes the game.
TEST_F(WordJump, AResultThatTheServerFailsOnIsSentAgainAndBookedOnce) {
    startFirstUnit();
    const int points = leaveWithoutAResult();
    EXPECT_TRUE(app.showsText("The result of this game did not come from the server."));
    EXPECT_TRUE(app.showsText("If you go home now, your score is handed in from there."));
    EXPECT_TRUE(app.showsText("Try again"));
    EXPECT_TRUE(app.showsText("Home"));
    app.screenshot("VocaJumpResultFailed");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitFor("VocaJumpResultUI/bt_Close", 20);
    JourneyGames::expectResultSentAgainAndBookedOnce(app);
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, points);
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game)) << "the result taken, the kept try is let go";

    app.tap("VocaJumpResultUI/bt_Close");
    app.waitForHome();
    app.step(3);
    EXPECT_EQ(app.server.count("QuizResultReq"), 7) << "home hands nothing in again";
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
}

// The way out goes home, as the result would have, and home hands the kept score in once.
TEST_F(WordJump, AResultThatNeverComesLeadsHomeWhereItIsHandedInOnce) {
    startFirstUnit();
    const int points = leaveWithoutAResult();
    app.back(); // the back key takes the way out too
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(points));
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
    EXPECT_EQ(app.server.count("QuizResultReq"), 7);
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
    app.quit();
    app.signIn();
    app.step(2);
    EXPECT_EQ(app.server.count("QuizResultReq"), 7) << "handed in once";
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
}

// While home's hand-in of a kept score is on its way, the unit takes no new paid try, which a resent score would
// book itself into; once the sender has given up, it takes one again.
TEST_F(WordJump, AUnitWhoseKeptScoreIsOnItsWayTakesNoNewTryUntilItSettles) {
    startFirstUnit();
    leaveWithoutAResult(false);
    const int sent = app.server.count("QuizResultReq");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitForHome();
    const int paid = app.server.count("QuizInfoReq");
    tapRow(app, "bt_JumptQuiz");
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    app.waitUntilTextShows(JourneyGames::HandingIn);
    EXPECT_LT(app.server.count("QuizResultReq"), sent + 6) << "refused while the resends go on";
    app.screenshot("VocaJumpHandInOnItsWay");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");

    app.waitUntil([&] { return app.server.count("QuizResultReq") == sent + 6; }, "home's hand-in and its five resends");
    app.step(1);
    EXPECT_EQ(app.server.count("QuizInfoReq"), paid) << "nothing paid meanwhile";
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    app.waitFor("VocaJumpCharacter");
    EXPECT_EQ(app.server.count("QuizInfoReq"), paid + 1);
}

// Home hands the score in without a word while the server still fails, keeps it, and hands it in on a later return.
TEST_F(WordJump, AResultThatStillFailsAtHomeStaysKeptForTheNextReturnHome) {
    startFirstUnit();
    JourneyGames::goHomeWhileResultsStillFail(app, leaveWithoutAResult(false));
}

TEST_F(WordJump, TheBoxOfAResultThatNeverComesSpeaksKoreanAndJapanese) {
    startFirstUnit();
    for (const auto& [language, failed] :
         {std::pair{LanguageType::Korean, "이번 게임의 결과를 서버에서 받지 못했어요."},
          {LanguageType::Japanese, "このゲームの結果がサーバーから届きませんでした。"}}) {
        SCOPED_TRACE(Language::name(language).toStdString());
        const QByteArray guid = MyAccount::UserGUID();
        app.quit();
        app.server.db().run("UPDATE learners SET ui_language = ? WHERE guid = ?", language, guid);
        app.signIn();
        app.waitForHome();
        JourneyGames::openFirstUnit(app);
        app.waitUntil([] { return game().isTouchable(); }, "the start");
        leaveWithoutAResult();
        app.waitUntilTextShows(failed);
        app.screenshot("VocaJumpResultFailed_" + Language::name(language));
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitFor("VocaJumpResultUI/bt_Close", 20);
    }
}

TEST_F(WordJump, TheBackKeyPausesAndTheBoxLeavesTheGame) {
    startFirstUnit();
    app.back();
    app.waitFor("Popup_QuizPause");
    EXPECT_EQ(game().info().RemainTime, 58);
    app.tap("Popup_QuizPause/bt_Exit");
    app.waitFor("VocaJumpResultUI/bt_Close");
    EXPECT_FALSE(AndroidBackButton::GetCloseInfo(game().pauseAction()));
    EXPECT_EQ(app.server.last<QuizResultReq>().takeScore, 0);
    app.tap("VocaJumpResultUI/bt_Retry");
    app.waitUntil([] { return VocaJumpManager::Exists() && game().isTouchable(); }, "another try");
    EXPECT_EQ(MyAccount::GoldKey(), 6);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
}

TEST_F(WordJump, ThePauseBoxClosesByTheBackKeyAndItsExitLeadsHomeWithTheScoreSentOnce) {
    startFirstUnit();
    app.tap("bt_Pause");
    app.waitFor("Popup_QuizPause");
    app.screenshot("VocaJumpPause");
    app.back();
    app.waitUntilGone("Popup_QuizPause");
    EXPECT_TRUE(AndroidBackButton::GetCloseInfo(game().pauseAction())) << "the game has its entry back";
    EXPECT_EQ(game().info().RemainTime, 58);

    app.back();
    app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
    app.waitFor("VocaJumpResultUI/bt_Close");
    app.waitUntilTextShows("FAIL");
    app.screenshot("VocaJumpResultFail");
    app.tap("VocaJumpResultUI/bt_Close");
    app.waitForHome();
    app.step(3);
    EXPECT_EQ(app.server.count("QuizResultReq"), 1);
    EXPECT_EQ(JourneyGames::firstUnitTries(app), 1);
}

/// The result fades the music out over a second; a learner who taps on at once still hears the next screen's.
TEST_F(WordJump, MusicComesBackAfterAResultLeftAtOnce) {
    struct Way {
        const char* button;
        const char* track;
        std::function<void(JourneyDriver&)> arrive;
    };
    const Way ways[] = {
        {"bt_Retry", "BGM_QuizRoom",
         [](JourneyDriver& app) {
             app.waitUntilGone("VocaJumpResultUI/bt_Retry");
             app.waitUntil([] { return game().isTouchable(); }, "the start");
         }},
        {"bt_Close", "BGM_Lobby", [](JourneyDriver& app) { app.waitForHome(); }},
    };
    startFirstUnit();
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.button);
        app.tap("bt_Pause");
        app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
        app.tap(app.waitFor(QString("VocaJumpResultUI/") + way.button));
        way.arrive(app);
        app.step(3);
        ASSERT_TRUE(music.clip());
        EXPECT_EQ(music.clip()->name, way.track);
        EXPECT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    }
}

TEST_F(WordJump, ABackKeyBeforeTheFirstTickLeavesTheGameItsPauseEntry) {
    waitForStart = false;
    startFirstUnit();
    ASSERT_FALSE(game().isTouchable()) << "still in the second before the start";
    app.back();
    app.waitFor("Popup_QuizPause");
    app.back();
    app.waitUntilGone("Popup_QuizPause");
    app.waitUntil([] { return game().isTouchable(); }, "the start");
    EXPECT_TRUE(AndroidBackButton::GetCloseInfo(game().pauseAction()));

    app.back();
    app.waitFor("Popup_QuizPause");
    EXPECT_EQ(game().info().RemainTime, 56) << "two pauses";
    app.back();
    app.waitUntilGone("Popup_QuizPause");
    EXPECT_TRUE(AndroidBackButton::GetCloseInfo(game().pauseAction()));
}

TEST_F(WordJump, AGameThatStartsWhileTheGameIsAwayWaitsPausedForTheLearner) {
    signInAs(app, {.course = ContentsType::TravelWords, .studied = 13, .goldKeys = 10});
    passTheGreetingNotice(app);
    JourneyGames::startWhileAway(app, "bt_JumptQuiz", SinkingTime, [] { return game().info().RemainTime; });
    app.tap("Popup_QuizPause/bt_Resume");
    app.waitUntil([] { return game().isTouchable(); }, "the start");
    EXPECT_TRUE(game().isRunning());
}

TEST_F(WordJump, GoingToAnotherAppPausesTheGameSoThatNeitherItsClockNorItsBlocksRunOn) {
    startFirstUnit();
    // A desktop keeps the game's clock going while it is away; a phone freezes it, and its first frame back spans
    // the whole time away.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"running on", [this] { app.step(SinkingTime); }},
        {"frozen", [] { GameClock::instance().step(SinkingTime); }},
    };
    int remain = game().info().RemainTime;
    for (const auto& [way, away] : ways) {
        Engine::instance().setPaused(true);
        away();
        Engine::instance().setPaused(false);
        app.step(0.5);
        EXPECT_TRUE(app.isShown("Popup_QuizPause")) << way;
        EXPECT_TRUE(game().isRunning()) << way << ": the blocks did not sink while the learner was away";
        EXPECT_EQ(game().info().RemainTime, remain) << way << ": a call or another app costs the learner no time";
        app.tap("Popup_QuizPause/bt_Resume");
        app.waitUntilGone("Popup_QuizPause");
        app.step(0.5);
        EXPECT_TRUE(game().isRunning()) << way;
        remain = game().info().RemainTime;
    }
    EXPECT_EQ(app.server.count("QuizResultReq"), 0);
}

TEST_F(WordJump, KoreanWordsOfferSyllablesAndClimb) {
    app.server.setEdition(LanguageType::Korean);
    startFirstUnit({.course = ContentsType::KoreanWords, .arguments = {"--edition", "korean"}});
    for (const QString& key : game().keys())
        EXPECT_TRUE(key.at(0).script() == QChar::Script_Hangul) << key.toStdString();
    fillTarget();
    app.waitUntil([this] { return app.waitForText("tmp_Altitude") == "10m"; }, "the first word");
    app.screenshot("VocaJumpKorean");
}

} // namespace

namespace {

/// A word-jump game begun, left from its pause box and closed at its result leaves nothing behind after the first.
TEST_F(WordJump, GamesLeftForHomeLeaveNothingBehindRoundAfterRound) {
    const auto leave = [&] {
        fillTarget();
        app.tap("bt_Pause");
        app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
        app.tap(app.waitFor("VocaJumpResultUI/bt_Close"));
        app.waitForHome();
        app.step(2);
        // Each round is the unit's first try, not the third that passes it and brings a guide.
        app.server.db().run("UPDATE unit_quizzes SET tries = 0");
    };
    startFirstUnit();
    leave();
    LiveObjects::expectNothingPilesUp([&] {
        JourneyGames::openFirstUnit(app);
        app.waitUntil([] { return game().isTouchable(); }, "the start");
        leave();
    });
}

} // namespace
