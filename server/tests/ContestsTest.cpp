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
    EXPECT_EQ(learner.statusOf(won), 400) << "a result counts once";

    const QuizQuizPrepareInfoAck after = learner.call(QuizQuizPrepareInfoReq{});
    EXPECT_EQ(after.weeklyScore, 1030);
    EXPECT_EQ(after.weeklyWinCount, 1);
    EXPECT_EQ(after.weeklyLoseCount, 0);
    EXPECT_EQ(after.reactionTime, 1800);
    EXPECT_EQ(after.typing, 120);
    EXPECT_EQ(after.ability, 85) << "half way from 70 to all right";
    EXPECT_EQ(after.todayTryCount, 1);
    EXPECT_TRUE(learner.call(QuizQuizRematchListReq{}).memberInfos->isEmpty()) << "nobody beat the learner";
}

TEST(Contests, TheRankingsContestTabShowsTheWeeksScoresAsTheContestDoes) {
    using namespace ThPacket::Ranking;
    TestServer server;
    TestClient learner = TestClient::guest(server);
    const auto tab = [&] {
        return learner.call(
            RankingReq{.kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    };
    tab(); // the rankings' week is there before the contest's
    learner.call(QuizQuizPrepareInfoReq{});
    const auto opponents = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    const QuizQuizResultInfoAck result = learner.call(QuizQuizResultInfoReq{.firstPlaceUserGUID = myGuid(server),
                                                                            .secondPlaceUserGUID = guidOf(opponents[0]),
                                                                            .thirdPlaceUserGUID = guidOf(opponents[1]),
                                                                            .score = QList<int>{175, 40, 20}});

    const RankingAck_Bin ranking = tab();
    EXPECT_EQ(ranking.myRanking->value, result.weeklyScore);
    EXPECT_EQ(ranking.myRanking->rank, result.rank);
    const auto rows = ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetRankingItem);
    for (const QuizQuizMemberInfoPtr& opponent : opponents) {
        const auto row = std::ranges::find_if(
            rows, [&](const auto& item) { return *item->memberItem->userGUID == guidOf(opponent); });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ((*row)->value, opponent->weeklyScore) << "an opponent's score is the one the contest showed";
    }
}

/// A server whose rankings seeded the contest's tab with scores of their own takes the contest's once it is upgraded.
TEST(Contests, AfterTheUpgradeTheRankingsContestTabHoldsTheContestsScores) {
    using namespace ThPacket::Ranking;
    TestServer server;
    TestClient learner = TestClient::guest(server);
    const auto tab = [&] {
        const RankingAck_Bin ranking = learner.call(
            RankingReq{.kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
        return ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetRankingItem);
    };
    const auto contestScore = [&](const RankingItemPtr& row) {
        return *server.db().value<int>(
            "SELECT score FROM contest_scores WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
            *row->memberItem->userGUID);
    };
    learner.call(QuizQuizPrepareInfoReq{});
    ASSERT_FALSE(tab().isEmpty());
    server.stop();
    server.db().run("UPDATE ranking_scores SET value = 5 WHERE kind = ?", RankingKind::QuizQuiz);
    server.db().run("UPDATE schema_versions SET version = version - 1 WHERE owner = 'Rankings'");
    server.start();

    const auto rows = tab();
    ASSERT_FALSE(rows.isEmpty());
    for (const RankingItemPtr& row : rows)
        EXPECT_EQ(row->value, contestScore(row));
}

TEST(Contests, WhoBeatsTheLearnerIsOfferedForARematchAndComesFirst) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    learner.call(QuizQuizPrepareInfoReq{});
    const auto opponents = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    const QByteArray winner = guidOf(opponents[1]);
    const QuizQuizResultInfoAck lost = learner.call(QuizQuizResultInfoReq{.firstPlaceUserGUID = winner,
                                                                          .secondPlaceUserGUID = guidOf(opponents[0]),
                                                                          .thirdPlaceUserGUID = myGuid(server),
                                                                          .score = QList<int>{90, 60, 10}});
    EXPECT_EQ(lost.weeklyScore, 980);

    const auto rematches = *learner.call(QuizQuizRematchListReq{}).memberInfos;
    ASSERT_EQ(rematches.size(), 2) << "both placed above the learner";
    const auto again = *learner.call(QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{winner}}).memberInfos;
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(guidOf(again[0]), winner);
    EXPECT_NE(guidOf(again[1]), winner);
}

TEST(Contests, AResultNamesOnlyTheGameItsOwnOpponents) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    TestClient stranger = TestClient::guest(server, "stranger");
    const QByteArray strangerGuid = myGuid(server);
    EXPECT_EQ(learner.statusOf(QuizQuizResultInfoReq{.firstPlaceUserGUID = strangerGuid}), 400) << "no game begun";
    learner.call(QuizQuizStartInfoReq{});
    EXPECT_EQ(learner.statusOf(QuizQuizResultInfoReq{.firstPlaceUserGUID = strangerGuid}), 400);
    EXPECT_EQ(learner.statusOf(QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{"a", "b", "c"}}), 413);
}

/// An opponent may delete their account while the game is played: the result still counts, its place held by nobody.
TEST(Contests, AnOpponentWhoLeftDuringTheGameStillLetsItsResultCount) {
    TestServer server;
    TestClient rival = TestClient::guest(server, "rival");
    const QByteArray rivals = myGuid(server);
    TestClient learner = TestClient::guest(server);
    const auto opponents =
        *learner.call(QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{rivals}}).memberInfos;
    ASSERT_EQ(opponents.size(), 2);
    ASSERT_EQ(guidOf(opponents[0]), rivals);
    rival.call(ThPacket::Login::MemberLeaveReq{});

    const QuizQuizResultInfoReq second{.firstPlaceUserGUID = rivals,
                                       .secondPlaceUserGUID = myGuid(server),
                                       .thirdPlaceUserGUID = guidOf(opponents[1]),
                                       .score = QList<int>{90, 60, 10}};
    ASSERT_EQ(learner.statusOf(second), 200);
    const QuizQuizPrepareInfoAck after = learner.call(QuizQuizPrepareInfoReq{});
    EXPECT_EQ(after.weeklyScore, 1010);
    EXPECT_EQ(after.weeklyLoseCount, 1);
    EXPECT_TRUE(learner.call(QuizQuizRematchListReq{}).memberInfos->isEmpty()) << "who is gone offers no rematch";
}

TEST(Contests, SeededLearnersFillTheSeatsWhenTooFewOthersScoredThisWeek) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    learner.call(QuizQuizPrepareInfoReq{});
    server.db().run("DELETE FROM contest_scores");
    const auto seeded = *learner.call(QuizQuizStartInfoReq{}).memberInfos;
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_NE(guidOf(seeded[0]), guidOf(seeded[1]));
    EXPECT_EQ(
        learner
            .call(QuizQuizResultInfoReq{.firstPlaceUserGUID = myGuid(server), .secondPlaceUserGUID = guidOf(seeded[1])})
            .weeklyScore,
        1030);
}
