/*
 * Drives the exam and quiz requests through a test server and checks scores, ranking points and
 * gold keys in the replies and in the database. Both flows share one order: an info request opens
 * an attempt, and a result request closes it. A result with no open attempt gets status 400. For
 * quizzes the info request also takes the keys of a retry, so key balances are compared around it.
 * Each test starts from the fixture's own server and first guest, whose row the SQL helpers
 * address as id 1.
 */
#include "protocol/Common.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using namespace ThPacket::Quiz;

// Studying this many cards makes the first unit's quiz due, while 3 cards do not.
constexpr int UnitSize = 12;
/// The price of a retry in the game constants.
constexpr int RetryKeys = 3;

class Exams : public testing::Test {
protected:
    StudyBuilding::BuildingInfoAck building() { return buildingOf(me); }

    void study(int cardCount) { studyFirstCards(server, cardCount); }

    // Dereferences the value unchecked, so the learner's row must exist.
    int goldKeys() { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 1"); }

    /// Opens an exam as the game does, by asking for the week's best first, and gives its result.
    ProficiencyTestResultAck takeExam(TestClient& learner, int score) {
        learner.call(ProficiencyTestInfoReq{});
        return learner.call(ProficiencyTestResultReq{.takeScore = score});
    }

    // Falls back to 0 because there may be no score row before a first result has counted.
    int rankingPoints() {
        return server.db()
            .value<int>("SELECT value FROM ranking_scores WHERE learner_id = 1 AND kind = ?",
                        RankingKind::ProficiencyTest)
            .value_or(0);
    }

    // Must stay declared before `me`, whose initializer uses it; members are built in declaration
    // order and destroyed in reverse.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Exams, TheWeeksBestAndTotalComeFromPassedExams) {
    // This request also opens the exam that the next result closes, so removing it would turn that
    // result into a 400.
    EXPECT_EQ(me.call(ProficiencyTestInfoReq{}).weeklyBestScore, 0);
    const ProficiencyTestResultAck first = me.call(ProficiencyTestResultReq{.takeScore = 70});
    EXPECT_EQ(first.takeRankingScore, 70);
    EXPECT_EQ(first.totalRankingScore, 70);
    EXPECT_GE(first.rank, 1);
    const ProficiencyTestResultAck failed = takeExam(me, 0);
    EXPECT_EQ(failed.totalRankingScore, 70);
    // A score of 500 counts as 100, so the total goes from 70 to 170.
    const ProficiencyTestResultAck second = takeExam(me, 500);
    EXPECT_EQ(second.takeRankingScore, 100);
    EXPECT_EQ(second.totalRankingScore, 170);
    // A smaller rank is better, so more points must not raise it.
    EXPECT_LE(second.rank, first.rank);
    EXPECT_EQ(me.call(ProficiencyTestInfoReq{}).weeklyBestScore, 100);

    TestClient other = TestClient::guest(server, "other");
    EXPECT_EQ(other.call(ProficiencyTestInfoReq{}).weeklyBestScore, 0);
}

TEST_F(Exams, AnExamResultCountsOnlyForAnExamThatWasStartedAndOnce) {
    EXPECT_EQ(me.statusOf(ProficiencyTestResultReq{.takeScore = 90}), 400) << "no exam was started";
    EXPECT_EQ(rankingPoints(), 0);
    EXPECT_EQ(takeExam(me, 60).totalRankingScore, 60);
    EXPECT_EQ(me.statusOf(ProficiencyTestResultReq{.takeScore = 90}), 400) << "that exam's result is in already";
    EXPECT_EQ(rankingPoints(), 60);
    EXPECT_EQ(me.call(ProficiencyTestInfoReq{}).weeklyBestScore, 60);
    me.call(ProficiencyTestInfoReq{}); // asked again before the result, as a retry would
    // The two info requests before this opened just one exam: 60 + 80 gives 140, and the next
    // result is refused.
    EXPECT_EQ(me.call(ProficiencyTestResultReq{.takeScore = 80}).totalRankingScore, 140);
    EXPECT_EQ(me.statusOf(ProficiencyTestResultReq{.takeScore = 80}), 400) << "one start, one result";
}

TEST_F(Exams, TheClassroomsQuizIsDueUntilPassedAndEachRetryCostsTheExamsKeys) {
    study(3);
    EXPECT_FALSE(building().quizQuestInfo);

    study(UnitSize);
    const auto quest = building().quizQuestInfo;
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->questIndex, 1000001 + 4 * 100);
    EXPECT_TRUE(quest->newQuest);

    const int keys = goldKeys();
    EXPECT_EQ(me.call(QuizInfoReq{.testReviewUnitIndex = 1}).tryCount, 0);
    EXPECT_EQ(goldKeys(), keys) << "the first try is free";
    // 54 fails and 55 below passes, which pins the pass mark; the failure moves the quest index
    // from 1000401 to 1000403.
    me.call(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 54});
    EXPECT_EQ(building().quizQuestInfo->questIndex, 1000003 + 4 * 100);

    const QuizInfoAck retry = me.call(QuizInfoReq{.testReviewUnitIndex = 1});
    EXPECT_EQ(retry.tryCount, 1);
    EXPECT_FALSE(retry.passed);
    EXPECT_EQ(goldKeys(), keys - RetryKeys);

    me.call(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 55});
    EXPECT_FALSE(building().quizQuestInfo);
    EXPECT_TRUE(me.call(QuizInfoReq{.testReviewUnitIndex = 1}).passed);
}

TEST_F(Exams, AQuizResultCountsOnlyForATryThatWasStartedAndPaidFor) {
    study(UnitSize);
    EXPECT_EQ(me.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 400) << "no try was started";
    me.call(QuizInfoReq{.testReviewUnitIndex = 1});
    me.call(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 10});

    // The failed try's result again, under a new id, is not a retry that the keys were not paid for.
    const int keys = goldKeys();
    EXPECT_EQ(me.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 100}), 400);
    EXPECT_EQ(goldKeys(), keys);
    // One try counted and not passed shows that the refused score of 100 left no trace.
    const QuizInfoAck retry = me.call(QuizInfoReq{.testReviewUnitIndex = 1});
    EXPECT_EQ(retry.tryCount, 1);
    EXPECT_FALSE(retry.passed);
    EXPECT_EQ(goldKeys(), keys - RetryKeys);
}

TEST_F(Exams, NoQuizBarsTheWayOnceEveryCardIsStudied) {
    // 36 is three full units of 12, yet no quiz is due.
    study(36);
    EXPECT_FALSE(building().quizQuestInfo);
}

TEST_F(Exams, AGameOfTheQuizListOverTheClassroomsUnitCostsTheExamsRetryWhateverTheBalance) {
    study(UnitSize);
    me.call(QuizInfoReq{.testReviewUnitIndex = 1});
    me.call(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 10});
    server.db().run("UPDATE learners SET gold_keys = 2 WHERE id = 1");
    EXPECT_EQ(me.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 403) << "the retry costs 3, not the game's 2";
    EXPECT_EQ(goldKeys(), 2);
    server.db().run("UPDATE learners SET gold_keys = 3 WHERE id = 1");
    // A balance equal to the price is enough: 3 - 3 leaves 0.
    EXPECT_EQ(me.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 200);
    EXPECT_EQ(goldKeys(), 0);
}

} // namespace
