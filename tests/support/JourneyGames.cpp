/*
 * Drives the first unit's games by touch and checks how results reach the server. Two figures are
 * compared throughout: the server's count of QuizResultReq, where failed sends count too, and the
 * tries in its database, which stay put until a result is booked. The failure path runs over
 * several functions: leaveWithoutAResult can leave the server failing, goHomeWhileResultsStillFail
 * goes on from its box, and expectKeptUntilTheServerHeals ends the failure and relaunches.
 */
#include "support/JourneyGames.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "games/jump/VocaJumpManager.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "tables/StringTable.h"

#include <gtest/gtest.h>

namespace JourneyGames {

// Both counts are taken first and compared as differences, so earlier games do no harm: after 2
// sends and 1 try, 8 sends and still 1 try are expected.
int leaveWithoutAResult(JourneyDriver& app, const std::function<int()>& scoreOnce, double patience, bool thenHeal) {
    const int sent = app.server.count("QuizResultReq");
    const int booked = firstUnitTries(app);
    // Set before the scoring, so that no result of this game gets through, however early it is
    // sent.
    app.server.inject("QuizResultReq", {.times = TestServer::Always, .status = 500});
    const int score = scoreOnce();
    app.tap("bt_Pause");
    app.tap(app.waitFor("Popup_QuizPause/bt_Exit"));
    app.waitFor("Popup_UGUI_MessageBox/bt_No", patience);
    EXPECT_TRUE(app.showsText(StringTable::GetString("game_result_failed")));
    EXPECT_EQ(app.server.count("QuizResultReq"), sent + 6) << "the first try and five more";
    EXPECT_EQ(firstUnitTries(app), booked) << "nothing booked yet";
    if (thenHeal)
        app.server.heal();
    return score;
}

void openFirstUnit(JourneyDriver& app) {
    tapRow(app, "bt_JumptQuiz");
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    app.waitFor("VocaJumpCharacter");
}

void startWhileAway(JourneyDriver& app, const QString& row, double gameLength, const std::function<int()>& remainTime) {
    tapRow(app, row);
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
    app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
    Engine::instance().setPaused(true);
    app.step(gameLength);
    // The count is compared with zero itself, so no result may have been sent to this server
    // before.
    EXPECT_EQ(app.server.count("QuizResultReq"), 0) << "no try runs out unseen";
    Engine::instance().setPaused(false);
    app.step(0.5);
    EXPECT_TRUE(app.isShown("Popup_QuizPause"));
    const int left = remainTime();
    app.step(3);
    EXPECT_EQ(remainTime(), left) << "until the learner goes on";
}

void fillWordJumpTarget(JourneyDriver& app) {
    const QString missing = VocaJumpManager::Instance().TargetBlock()->missingLetters();
    for (const QChar letter : missing)
        app.tap("key_" + QString(letter));
}

// A learner without a row for the unit counts as 0 tries.
int firstUnitTries(JourneyDriver& app) {
    return app.server.db()
        .value<int>(
            "SELECT tries FROM unit_quizzes JOIN learners ON learners.id = learner_id WHERE unit = 1 AND guid = ?",
            MyAccount::UserGUID())
        .value_or(0);
}

void expectResultSentAgainAndBookedOnce(JourneyDriver& app) {
    const QByteArrayList keys = app.server.requestIds("QuizResultReq");
    // Six failed sends and the one that got through make seven equal ids. Results of other games
    // would be listed too, so there must be none. Without a send, value(0) gives an empty id and
    // the lengths differ.
    EXPECT_EQ(keys, QByteArrayList(7, keys.value(0))) << "sent again as the same request";
    EXPECT_EQ(firstUnitTries(app), 1);
}

void goHomeWhileResultsStillFail(JourneyDriver& app, int score) {
    // Read before the tap, since home may send the kept score as soon as it opens, and that send
    // must count as new.
    const int sent = app.server.count("QuizResultReq");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitForHome();
    expectKeptUntilTheServerHeals(app, score, sent);
}

void expectKeptUntilTheServerHeals(JourneyDriver& app, int score, int sent) {
    app.waitUntil([&] { return app.server.count("QuizResultReq") == sent + 6; }, "home's hand-in and its five resends");
    // Time for a seventh send to show itself, if there were one.
    app.step(3);
    EXPECT_EQ(app.server.count("QuizResultReq"), sent + 6) << "given up on";
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no box, least of all the one that closes the game";
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    app.waitForHome();
    const std::optional<OpenUnitTry> kept = OpenUnitTry::load(OpenUnitTry::Slot::Game);
    // A failure returns from here, so the empty optional is never read below.
    ASSERT_TRUE(kept) << "the score stays kept";
    EXPECT_EQ(kept->score, score);
    EXPECT_EQ(firstUnitTries(app), 0) << "nothing booked yet";

    app.server.heal();
    app.quit();
    app.signIn();
    app.waitUntilTextShows(QString("Your unfinished game of unit 1 was handed in with %1 points.").arg(score));
    EXPECT_EQ(firstUnitTries(app), 1);
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Game));
    // The second relaunch shows that the score is not handed in again: with 6 sent at first, the
    // count goes to 12, then 13, and stays there.
    app.quit();
    app.signIn();
    app.step(3);
    EXPECT_EQ(app.server.count("QuizResultReq"), sent + 7) << "handed in once";
    EXPECT_EQ(firstUnitTries(app), 1);
}

} // namespace JourneyGames
