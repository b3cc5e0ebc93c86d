/*
 * Plays the weekly contest through the protocol and checks scores, places, rematches and the
 * rankings tab that shows the same week. A game takes two calls in order: QuizQuizStartInfoReq
 * names two opponents, then QuizQuizResultInfoReq reports who took which place, and it counts once
 * for that start. QuizQuizPrepareInfoReq reads the learner's week, and sending it also seeds the
 * week with scores of the learners listed in the society table. Several tests then rewrite the
 * tables directly, so that seeding has to come before their changes.
 */
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Quiz.h"
#include "protocol/Ranking.h"
#include "server/Database.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using namespace ThPacket::Quiz;

namespace {

QByteArray guidOf(const QuizQuizMemberInfoPtr& member) {
    return *member->memberItem->userGUID;
}

// Finds the guest created last, as the highest id outside the seeded learners of society. The
// result therefore depends on when it is called: after a second guest signs in, or after a test
// inserts learners of its own, it names a different one. At least one such learner must exist.
QByteArray myGuid(TestServer& server) {
    return *server.db().value<QByteArray>(
        "SELECT guid FROM learners WHERE id NOT IN (SELECT learner_id FROM society) ORDER BY id DESC LIMIT 1");
}

} // namespace

TEST(Contests, AGameHasTwoOpponentsAndItsResultMovesTheWeekOnce) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    const QuizQuizPrepareInfoAck before = learner.call(QuizQuizPrepareInfoReq{});
    EXPECT_EQ(before.rank, 0) << "not ranked before a game";
    // A week stands at 1000 before its first game. From there the tests in this file see first
    // place add 30, second place add 10 and third place take 20.
    EXPECT_EQ(before.weeklyScore, 1000);
    EXPECT_TRUE(*before.thisWeekInputType == InputType::Spelling || *before.thisWeekInputType == InputType::Unscramble);
    EXPECT_EQ(before.todayTryCount, 0);

    const auto opponents = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    EXPECT_NE(guidOf(opponents[0]), guidOf(opponents[1]));
    EXPECT_GT(*opponents[0]->reactionTime, 0);

    const QuizQuizResultInfoReq won{.firstPlaceUserGUID = myGuid(server),
                                    .secondPlaceUserGUID = guidOf(opponents[0]),
                                    .thirdPlaceUserGUID = guidOf(opponents[1]),
                                    .reactionTime = 1800,
                                    .typing = 120,
                                    .correctCardList = QList<int>{1, 2, 3, 4, 5, 6},
                                    .wrongCardList = QList<int>{},
                                    .score = QList<int>{175, 40, 20}};
    const QuizQuizResultInfoAck result = learner.call(won);
    EXPECT_EQ(result.weeklyScore, 1030);
    EXPECT_GE(*result.rank, 1);
    // The same result is sent again unchanged. The single win and single try read below show that
    // the refused copy left no trace.
    EXPECT_EQ(learner.statusOf(won), 400) << "a result counts once";

    const QuizQuizPrepareInfoAck after = learner.call(QuizQuizPrepareInfoReq{});
    EXPECT_EQ(after.weeklyScore, 1030);
    EXPECT_EQ(after.weeklyWinCount, 1);
    EXPECT_EQ(after.weeklyLoseCount, 0);
    EXPECT_EQ(after.reactionTime, 1800);
    EXPECT_EQ(after.typing, 120);
    // Six right and none wrong make 100, and the step goes half the distance from 70: 70 + 30 / 2
    // = 85.
    EXPECT_EQ(after.ability, 85) << "half way from 70 to all right";
    EXPECT_EQ(after.todayTryCount, 1);
    EXPECT_TRUE(learner.call(QuizQuizRematchListReq{}).memberInfos->isEmpty()) << "nobody beat the learner";
}

/// The tab is the contest's own week, whatever began the rankings' week first: the tab itself, or a unit quiz's try
/// in a world whose seeded learners had not met yet.
TEST(Contests, TheRankingsContestTabShowsTheWeeksScoresAsTheContestDoes) {
    using namespace ThPacket::Ranking;
    // Each order gets a new server, since a week can be begun only once in a world.
    for (const bool quizFirst : {false, true}) {
        SCOPED_TRACE(quizFirst ? "a unit quiz's try first" : "the tab first");
        TestServer server;
        TestClient learner = TestClient::guest(server);
        const auto tab = [&] {
            return learner.call(
                RankingReq{.kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
        };
        if (quizFirst) {
            // Both statements apply to every learner, so the guest's id need not be looked up.
            // They provide keys and a card of the learner's course before the unit quiz is opened.
            server.db().run("UPDATE learners SET gold_keys = 100");
            server.db().run("INSERT INTO user_cards (learner_id, course, card) SELECT id, course, 1 FROM learners");
            learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
            learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 50});
        } else {
            // Called only for its effect of touching the week before the contest does; the answer
            // is not used.
            tab();
        }
        learner.call(QuizQuizPrepareInfoReq{});
        const auto opponents = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
        ASSERT_EQ(opponents.size(), 2);
        const QuizQuizResultInfoAck result =
            learner.call(QuizQuizResultInfoReq{.firstPlaceUserGUID = myGuid(server),
                                               .secondPlaceUserGUID = guidOf(opponents[0]),
                                               .thirdPlaceUserGUID = guidOf(opponents[1]),
                                               .score = QList<int>{175, 40, 20}});

        const RankingAck_Bin ranking = tab();
        EXPECT_EQ(ranking.myRanking->value, result.weeklyScore);
        EXPECT_EQ(ranking.myRanking->rank, result.rank);
        // The rows arrive as one block of bytes, and count tells GetList how many items to read
        // from it.
        const auto rows = ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetRankingItem);
        // The learner and the two opponents make three, so a fourth row must be a seeded learner
        // who did not play.
        EXPECT_GT(rows.size(), 3) << "the seeded learners are on the tab";
        const auto rowOf = [&](const QByteArray& guid) {
            return std::ranges::find_if(rows, [&](const auto& item) { return *item->memberItem->userGUID == guid; });
        };
        const auto mine = rowOf(myGuid(server));
        // Stops here if the learner has no row, since the iterator is dereferenced next.
        ASSERT_NE(mine, rows.end());
        EXPECT_EQ((*mine)->rank, result.rank);
        // These scores were read before the result was sent, and the tab must still show them: a
        // result moves the learner's week and leaves the seeded opponents' scores as they were.
        for (const QuizQuizMemberInfoPtr& opponent : opponents) {
            const auto row = rowOf(guidOf(opponent));
            ASSERT_NE(row, rows.end());
            EXPECT_EQ((*row)->value, opponent->weeklyScore) << "an opponent's score is the one the contest showed";
        }
        const RankingAck_Bin other = learner.call(
            RankingReq{.kind = RankingKind::OXQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
        EXPECT_GT(other.count, 3) << "the week first touched by a unit's try still holds the seeded learners";
    }
}

/// Among friends, the contest tab places the learner among them only.
TEST(Contests, TheRankingsContestTabAmongFriendsPlacesThemAmongThemselves) {
    using namespace ThPacket::Ranking;
    TestServer server;
    TestClient learner = TestClient::guest(server);
    learner.call(QuizQuizPrepareInfoReq{});
    const auto opponents = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    // No scores are sent with this result. The placing alone moves the week, from 1000 to 980.
    learner.call(QuizQuizResultInfoReq{.firstPlaceUserGUID = guidOf(opponents[0]),
                                       .secondPlaceUserGUID = guidOf(opponents[1]),
                                       .thirdPlaceUserGUID = myGuid(server)}); // 980
    // Two seeded friends: the week's best and its worst.
    server.db().run(R"(INSERT OR IGNORE INTO friends (learner_id, friend_id, since)
                       SELECT (SELECT id FROM learners WHERE guid = ?), learner_id, 0 FROM contest_scores
                       WHERE learner_id IN (SELECT learner_id FROM society) AND score IN (
                           SELECT max(score) FROM contest_scores JOIN society USING (learner_id)
                           UNION SELECT min(score) FROM contest_scores JOIN society USING (learner_id)))",
                    myGuid(server));
    // Counted rather than taken to be two: the insert befriends every seeded learner who ties for
    // the best or the worst score, and skips those who are friends already.
    const int friends = *server.db().value<int>(
        "SELECT count(*) FROM friends WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)", myGuid(server));
    ASSERT_GE(friends, 2);

    const RankingAck_Bin ranking = learner.call(
        RankingReq{.kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Memebers});
    const auto rows = ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetRankingItem);
    // The learner is listed along with the friends, hence one more row.
    ASSERT_EQ(rows.size(), friends + 1);
    EXPECT_EQ(rows.front()->rank, 1);
    EXPECT_EQ(ranking.myRanking->value, 980);
    // The place is one more than the number of strictly better rows. If the friends had 1200 and
    // 900, one would be better than 980 and the learner would be second.
    const int better = int(std::ranges::count_if(rows, [](const auto& row) { return row->value > 980; }));
    EXPECT_EQ(ranking.myRanking->rank, better + 1);
    // A row shares the place of the one before if their values are equal, and otherwise takes its
    // own position. Values of 1200, 1200 and 980 would give places 1, 1 and 3.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->rank, rows[i]->value == rows[i - 1]->value ? *rows[i - 1]->rank : int(i) + 1);
}

/// A hundred and fifty learners scored this week in threes that tie (3000, 3000, 3000, 2990, ...), the learner with
/// the 41st three: the tab shows the hundred best, ties sharing a place and the next counting all before it, and the
/// learner's own place below them is the one the contest gives.
TEST(Contests, TheRankingsContestTabShowsTheHundredBestAndPlacesTheLearnerBelowThemWithTies) {
    using namespace ThPacket::Ranking;
    TestServer server;
    TestClient learner = TestClient::guest(server);
    learner.call(QuizQuizPrepareInfoReq{}); // seeds the week
    // Must be read before the rivals are inserted: they are outside society too and have higher
    // ids, so myGuid would return one of them.
    const QByteArray mine = myGuid(server);
    auto& db = server.db();
    // The week is taken from the server's own record, so that the rows inserted below fall in the
    // week that the tab reads.
    const qint64 week = *db.value<qint64>("SELECT max(week) FROM contest_weeks_seeded");
    // Clears the scores but leaves contest_weeks_seeded as it is, so the week still counts as
    // seeded and the rivals are alone in it.
    db.run("DELETE FROM contest_scores");
    // The recursive query counts from 1 to 150 and makes one learner for each number, with a
    // random guid and a name that the next statements select by.
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
              INSERT INTO learners (guid, nickname) SELECT randomblob(12), 'Rival' || i FROM n)");
    // Integer division by 3 turns consecutive ids into threes. The first three get 3000 - 0, the
    // next three 3000 - 10, and the last three 3000 - 49 * 10 = 2510.
    db.run("INSERT INTO contest_scores (learner_id, week, score, wins) SELECT id, ?, 3000 - (id - ?) / 3 * 10, 1 "
           "FROM learners WHERE nickname LIKE 'Rival%'",
           week, *db.value<qint64>("SELECT min(id) FROM learners WHERE nickname LIKE 'Rival%'"));
    // 2600 is 3000 - 40 * 10, the score of the 41st three. Four wins against the rivals' one make
    // it visible whose wins the answer carries.
    db.run("INSERT INTO contest_scores (learner_id, week, score, wins, losses) "
           "SELECT id, ?, 2600, 4, 2 FROM learners WHERE guid = ?",
           week, mine);

    const RankingAck_Bin ranking = learner.call(
        RankingReq{.kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    const auto rows = ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetRankingItem);
    ASSERT_EQ(rows.size(), 100);
    // Rows 3 to 5 have 2990 and place 4. The list ends at row 99 with 2670 and place 100, in the
    // middle of nothing but its own three, well above the learner's 2600.
    for (int row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows.at(row)->value, 3000 - row / 3 * 10) << "row " << row;
        EXPECT_EQ(rows.at(row)->rank, row / 3 * 3 + 1) << "row " << row;
    }
    EXPECT_FALSE(std::ranges::any_of(rows, [&](const auto& row) { return *row->memberItem->userGUID == mine; }));
    // Forty threes are ahead, 40 * 3 = 120 learners. The three rivals with the same 2600 do not
    // push the place down.
    EXPECT_EQ(ranking.myRanking->rank, 121) << "tied with three, behind a hundred and twenty";
    EXPECT_EQ(ranking.myRanking->value, 2600);
    // The second value of a contest row is the number of wins.
    EXPECT_EQ(ranking.myRanking->subValue, 4);
    EXPECT_EQ(learner.call(QuizQuizPrepareInfoReq{}).rank, 121) << "the contest's own place";

    // Only the learner's row goes and the rivals stay, so the tab is still full while the learner
    // has no place on it.
    db.run("DELETE FROM contest_scores WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)", mine);
    const RankingAck_Bin unranked = learner.call(
        RankingReq{.kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    EXPECT_EQ(unranked.myRanking->rank, 0) << "no score this week, no place";
    // The tab gives 0 for a learner without a score, where the contest's own screen gives the
    // starting 1000.
    EXPECT_EQ(unranked.myRanking->value, 0);
}

TEST(Contests, WhoBeatsTheLearnerIsOfferedForARematchAndComesFirst) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    learner.call(QuizQuizPrepareInfoReq{});
    const auto opponents = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    // Taken from the second seat, so that finding this learner in the first seat of the next game
    // shows the effect of the request.
    const QByteArray winner = guidOf(opponents[1]);
    const QuizQuizResultInfoAck lost = learner.call(QuizQuizResultInfoReq{.firstPlaceUserGUID = winner,
                                                                          .secondPlaceUserGUID = guidOf(opponents[0]),
                                                                          .thirdPlaceUserGUID = myGuid(server),
                                                                          .score = QList<int>{90, 60, 10}});
    EXPECT_EQ(lost.weeklyScore, 980);

    const auto rematches = *learner.call(QuizQuizRematchListReq{}).memberInfos;
    ASSERT_EQ(rematches.size(), 2) << "both placed above the learner";
    // Only one rival is named, and the game fills the other seat itself, with somebody else.
    const auto again = *learner.call(QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{winner}}).memberInfos;
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(guidOf(again[0]), winner);
    EXPECT_NE(guidOf(again[1]), winner);
}

TEST(Contests, AResultNamesOnlyTheGameItsOwnOpponents) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    TestClient stranger = TestClient::guest(server, "stranger");
    // The stranger signed in last, so this is the stranger's guid and not the learner's.
    const QByteArray strangerGuid = myGuid(server);
    EXPECT_EQ(learner.statusOf(QuizQuizResultInfoReq{.firstPlaceUserGUID = strangerGuid}), 400) << "no game begun";
    learner.call(QuizQuizStartInfoReq{});
    // A game is open now, but the stranger is not one of its opponents, so the result is still
    // refused.
    EXPECT_EQ(learner.statusOf(QuizQuizResultInfoReq{.firstPlaceUserGUID = strangerGuid}), 400);
    // A game has two seats for opponents. Three names are refused for their number, with 413,
    // before it matters that none of them is a real guid.
    EXPECT_EQ(learner.statusOf(QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{"a", "b", "c"}}), 413);
}

/// An opponent may delete their account while the game is played: the result still counts, its place held by nobody.
TEST(Contests, AnOpponentWhoLeftDuringTheGameStillLetsItsResultCount) {
    TestServer server;
    TestClient rival = TestClient::guest(server, "rival");
    // Read before the learner signs in, while the rival is still the newest guest.
    const QByteArray rivals = myGuid(server);
    TestClient learner = TestClient::guest(server);
    const auto opponents =
        *learner.call(QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{rivals}}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    ASSERT_EQ(guidOf(opponents[0]), rivals);
    // Falls between the start and the result, so the game already holds the guid of an account
    // that no longer exists.
    rival.call(ThPacket::Login::MemberLeaveReq{});

    const QuizQuizResultInfoReq second{.firstPlaceUserGUID = rivals,
                                       .secondPlaceUserGUID = myGuid(server),
                                       .thirdPlaceUserGUID = guidOf(opponents[1]),
                                       .score = QList<int>{90, 60, 10}};
    // statusOf sends the result, and this is the one time it counts. It must not be sent again to
    // read an answer.
    ASSERT_EQ(learner.statusOf(second), 200);
    const QuizQuizPrepareInfoAck after = learner.call(QuizQuizPrepareInfoReq{});
    EXPECT_EQ(after.weeklyScore, 1010);
    // Second place adds 10 to the score and yet counts as a lost game: only the first place wins.
    EXPECT_EQ(after.weeklyLoseCount, 1);
    EXPECT_TRUE(learner.call(QuizQuizRematchListReq{}).memberInfos->isEmpty()) << "who is gone offers no rematch";
}

TEST(Contests, SeededLearnersFillTheSeatsWhenTooFewOthersScoredThisWeek) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    // Lets the week be seeded first. The deletion after it then leaves a week that is marked as
    // seeded but holds no scores to draw opponents from.
    learner.call(QuizQuizPrepareInfoReq{});
    server.db().run("DELETE FROM contest_scores");
    const auto seeded = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_NE(guidOf(seeded[0]), guidOf(seeded[1]));
    // The result names the learner and one opponent, the one from the second seat, and leaves
    // third place unset. It still counts as a win, 1000 + 30.
    EXPECT_EQ(
        learner
            .call(QuizQuizResultInfoReq{.firstPlaceUserGUID = myGuid(server), .secondPlaceUserGUID = guidOf(seeded[1])})
            .weeklyScore,
        1030);
}
