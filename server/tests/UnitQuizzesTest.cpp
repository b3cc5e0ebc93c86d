/*
 * Drives a test server through client requests to check how a try at a unit's quiz is opened, paid
 * for, scored, counted and ranked. The tests put keys, course and studied cards straight into the
 * database, then act as guests. A try has two steps: QuizInfoReq starts it and takes its price, if
 * it has one, and QuizResultReq or ExamResultReq ends it. QuizInfoReq also reports the unit's
 * state, so a test that asks it whether a unit is passed starts another try by asking. Units are
 * numbered from 1 and hold twelve cards: cards 1 to 12 are unit 1, 13 to 24 unit 2.
 */
#include "protocol/ProtocolUtil.h"
#include "protocol/Quiz.h"
#include "protocol/Ranking.h"
#include "protocol/StudyBuilding.h"
#include "server/Database.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/CommonConfigTable.h"

#include <gtest/gtest.h>

using namespace ThPacket::Quiz;

namespace {

// Reads the keys of the learner with the highest id, so the guest under test must be the last one
// added. The optional is dereferenced unchecked: there must be a learner.
int keysOf(TestServer& server) {
    return *server.db().value<int>("SELECT gold_keys FROM learners ORDER BY id DESC LIMIT 1");
}

/// Each learner who is not a seeded one studies the card, in their current course.
void study(TestServer& server, int card) {
    // The course is copied from the learner's row at this moment, so a test that changes the
    // course must do so before it calls this. OR IGNORE lets the same card be studied twice
    // without an error.
    server.db().run("INSERT OR IGNORE INTO user_cards (learner_id, course, card) SELECT id, course, ? FROM learners "
                    "WHERE id NOT IN (SELECT learner_id FROM society)",
                    card);
}

// Both ends are included: 1 to 12 studies the whole of the first unit.
void study(TestServer& server, int first, int last) {
    for (int card = first; card <= last; ++card)
        study(server, card);
}

} // namespace

// Follows the price and the outcome of one unit through repeated failures, each one point below
// the pass mark, until the unit passes without a good score.
TEST(UnitQuizzes, ATryIsPaidForAndAFailedUnitPassesAtTheAutomaticPass) {
    // The prices, limits and scores expected below are read from this table, so it is loaded
    // before anything uses them.
    ASSERT_TRUE(TableManager::ReadCommonTables());
    const auto& config = CommonConfigTable::OX();
    TestServer server;
    TestClient learner = TestClient::guest(server);
    server.db().run("UPDATE learners SET gold_keys = 100");
    study(server, 1);

    // The bound is inclusive on purpose: after AutoPass failures the unit is still not passed, and
    // it takes one more. Each round reads the state left by the earlier ones and then adds a
    // failure, so AutoPass + 1 failures are in when the loop ends.
    for (int tries = 0; tries <= config.AutoPass; ++tries) {
        const QuizInfoAck info = learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
        EXPECT_EQ(info.tryCount, tries);
        EXPECT_FALSE(info.passed) << "failed " << tries << " times";
        EXPECT_EQ(info.quizLimitTime, config.TestTime);
        EXPECT_EQ(info.goldKey, keysOf(server)) << "the answer names the keys left";
        learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = config.PassScore - 1});
    }
    EXPECT_TRUE(learner.call(QuizInfoReq{.testReviewUnitIndex = 1}).passed) << "passed automatically";
    // There were AutoPass + 2 starts: AutoPass + 1 in the loop and the one that reported the pass.
    // One costs ChallengeGoldKey and the others RetryGoldKey, so the start that finds the unit
    // passed is paid for as well.
    EXPECT_EQ(keysOf(server), 100 - config.RetryGoldKey * (config.AutoPass + 1) - config.ChallengeGoldKey);

    const int keys = keysOf(server);
    EXPECT_EQ(learner.call(QuizInfoReq{.testReviewUnitIndex = 0}).tryCount, 0) << "no unit, no try";
    EXPECT_EQ(keysOf(server), keys);
    // The start that reported the pass has had no result yet, so it is the negative score that is
    // refused here and not a missing try.
    EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = -1}), 400);
}

// Separates the two refusals: 403 when the keys do not suffice, 400 when the result does not fit a
// started try.
TEST(UnitQuizzes, ATryThatCannotBePaidIsRefusedAndAResultIsTakenOnceForAStartedTry) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    server.db().run("UPDATE learners SET gold_keys = 1");
    study(server, 1);
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 403) << "a try costs 2 keys";
    EXPECT_EQ(keysOf(server), 1);
    EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 30}), 400) << "never started";

    server.db().run("UPDATE learners SET gold_keys = 10");
    learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
    // Neither this refusal nor the next uses up the try: the score of 30 after them is accepted
    // for the same single start.
    EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 100'001}), 400) << "unbounded";
    EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 2, .takeScore = 30}), 400) << "another unit";
    EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 30}), 200);
    EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 400) << "that try is over";
    // Of the five results sent, one was accepted, so one try is counted.
    EXPECT_EQ(learner.call(QuizInfoReq{.testReviewUnitIndex = 1}).tryCount, 1);
}

// Follows openTry and tryCount through a start and a result, first with the game's result and then
// with the classroom's. The two move at different moments: a start sets openTry, and the result
// clears it and raises tryCount.
TEST(UnitQuizzes, TheListTellsWhichUnitHasATryPaidForWhoseResultHasNotCome) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    server.db().run("UPDATE learners SET gold_keys = 100");
    study(server, 1);
    // Asks for the list anew at every call, so each check sees the state of that moment. The list
    // is copied out of the answer, which is gone after the statement, and the entry is returned by
    // value. Unit 1 is at index 0.
    const auto unit = [&](int number) {
        const auto units = *learner.call(QuizChallengeInfoReq{}).infos;
        return *units.at(number - 1);
    };
    EXPECT_FALSE(unit(1).openTry) << "never started";

    learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
    EXPECT_TRUE(unit(1).openTry);
    EXPECT_EQ(unit(1).tryCount, 0) << "counted once its result comes";
    EXPECT_FALSE(unit(2).openTry);
    learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 10});
    EXPECT_FALSE(unit(1).openTry);
    EXPECT_EQ(unit(1).tryCount, 1);

    learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
    learner.call(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 40});
    EXPECT_FALSE(unit(1).openTry) << "the classroom's quiz ends its try too";
    EXPECT_EQ(unit(1).tryCount, 2);
}

// Plays two guests against the seeded learners to check that a learner has one row, holding the
// best score, and that rank follows from that best.
TEST(UnitQuizzes, TheRankingIsOfBestScoresTheHighestFirstAndTheListMarksUnitsWithoutCards) {
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    TestClient leo = TestClient::guest(server, "leo");
    server.db().run("UPDATE learners SET gold_keys = 100");
    study(server, 1);
    const auto play = [](TestClient& client, int score) {
        client.call(QuizInfoReq{.testReviewUnitIndex = 1});
        return client.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = score});
    };
    // The clients go in by address, so that the loop plays through these same two and not through
    // copies. Mia's lower score comes second, which would show if the latest score replaced the
    // best.
    for (const auto& [client, scores] : {std::pair{&mia, QList<int>{50, 20}}, std::pair{&leo, QList<int>{70}}}) {
        for (const int score : scores)
            play(*client, score);
    }
    const QuizRankingAck_Bin ranking = mia.call(QuizRankingReq{.testReviewUnitIndex = 1});
    const auto rows = ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetQuizRankingItem);
    // The seeded learners have played it too, each once and passing it.
    const int seeded = *server.db().value<int>("SELECT count(*) FROM society");
    ASSERT_GT(seeded, 0);
    // Mia's two tries give one row, so the guests add two rows and not three.
    ASSERT_EQ(rows.size(), seeded + 2);
    QList<int> scores;
    for (const auto& row : rows) {
        scores.append(row->score);
        EXPECT_EQ(row->rankingGUID, row->memberItem->userGUID) << "an entry tells no learner's number in the database";
    }
    EXPECT_TRUE(std::ranges::is_sorted(scores, std::greater{})) << "the highest first";
    EXPECT_TRUE(scores.contains(70) && scores.contains(50)) << "each guest's best";
    EXPECT_EQ(
        *server.db().value<int>("SELECT count(*) FROM unit_quizzes q JOIN society s ON s.learner_id = q.learner_id "
                                "WHERE q.unit = 1 AND q.passed AND q.best >= 30 AND q.tries = 1"),
        seeded)
        << "every seeded learner passed";
    // A place is one more than the number of strictly higher scores, so equal scores share it.
    // Were Leo's 70 the only score above 50, Mia would be second.
    const int placeOf50 = 1 + int(std::ranges::count_if(scores, [](int score) { return score > 50; }));
    // The answer to a result gives the rank of the best score: this 10 leaves Mia where her 50 put
    // her.
    EXPECT_EQ(play(mia, 10).rank, placeOf50);
    EXPECT_EQ(mia.call(QuizRankingReq{.testReviewUnitIndex = 1}).count, seeded + 2) << "seeded once";

    // Moves the guests' one card from unit 1 to unit 2, whose first card is 13. The scores stay,
    // which shows that a unit can be disabled in the list and still keep its score, rank and
    // tries.
    server.db().run(
        "UPDATE user_cards SET card = 13 WHERE card = 1 AND learner_id NOT IN (SELECT learner_id FROM society)");
    const auto units = *mia.call(QuizChallengeInfoReq{}).infos;
    ASSERT_GE(units.size(), 3);
    EXPECT_EQ(units[0]->score, 50);
    EXPECT_EQ(units[0]->rank, placeOf50);
    // The tries with 50, 20 and 10.
    EXPECT_EQ(units[0]->tryCount, 3);
    EXPECT_TRUE(units[0]->disable) << "no card of unit 1 is studied";
    EXPECT_FALSE(units[1]->disable);
    EXPECT_TRUE(units[2]->disable);
}

/// The classroom's exam over a unit is one of its tries and passes it, but its mark, out of 100, is no score of the
/// unit's games: the list shows none and the games' ranking leaves the learner out until a game is played.
TEST(UnitQuizzes, TheClassroomsExamPassesTheUnitButScoresNothingInItsGames) {
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    server.db().run("UPDATE learners SET gold_keys = 100");
    study(server, 1, 12);
    // Returns a copy of the entry, as the answer that holds it ends with the statement.
    const auto unitOne = [&] { return *mia.call(QuizChallengeInfoReq{}).infos->at(0); };
    const auto ranked = [&] {
        const QuizRankingAck_Bin ranking = mia.call(QuizRankingReq{.testReviewUnitIndex = 1});
        QList<int> scores;
        for (const auto& row :
             ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetQuizRankingItem))
            scores.append(row->score);
        return scores;
    };
    // Taken before Mia has any result, so that the later rankings can be compared with it whole.
    const QList<int> seeded = ranked();

    mia.call(QuizInfoReq{.testReviewUnitIndex = 1});
    mia.call(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 90});
    // This also starts the try that the game's result of 40 ends further down; without it that
    // result would be refused.
    EXPECT_TRUE(mia.call(QuizInfoReq{.testReviewUnitIndex = 1}).passed);
    EXPECT_EQ(unitOne().tryCount, 1);
    EXPECT_EQ(unitOne().score, 0);
    EXPECT_EQ(unitOne().rank, 0) << "not ranked";
    EXPECT_EQ(ranked(), seeded);

    mia.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 40});
    EXPECT_EQ(unitOne().score, 40) << "the game's score, not the exam's higher mark";
    EXPECT_EQ(unitOne().tryCount, 2);
    // The expected ranking is the earlier one with a single 40 put in its place, so a row for the
    // exam's 90 would fail the comparison.
    QList<int> withGame = seeded + QList<int>{40};
    std::ranges::sort(withGame, std::greater{});
    EXPECT_EQ(ranked(), withGame);
}

/// The list shows a unit of which no card is studied as not open yet, and a try at it is refused: no key is paid, no
/// score kept and no quiz counted. A unit past the course's end may still be tried, as a challenge course's last
/// review may lie there.
TEST(UnitQuizzes, OnlyAUnitThatTheListShowsOpenCanBeTried) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    server.db().run("UPDATE learners SET gold_keys = 100");
    const int units = int(learner.call(QuizChallengeInfoReq{}).infos->size());
    ASSERT_GE(units, 3);
    const auto isShownOpen = [&](int unit) {
        return !learner.call(QuizChallengeInfoReq{}).infos->at(unit - 1)->disable;
    };
    // The cases run in order on one server and their cards add up: a case's `studied` is the card
    // added before it, 0 for none. Cards 13 and 24 are the first and last of unit 2, so they check
    // both edges of that unit.
    struct Case {
        int studied, unit;
        bool opens;
    };
    for (const auto& [studied, unit, opens] : {Case{0, 1, false},
                                               {0, units, false},
                                               {0, units + 1, true},
                                               {13, 1, false},
                                               {13, 2, true},
                                               {13, 3, false},
                                               {24, 2, true}}) {
        if (studied > 0)
            study(server, studied);
        const int keys = keysOf(server);
        EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = unit}), opens ? 200 : 400)
            << "unit " << unit << " after card " << studied;
        // Where the start was refused there is no try to end, so the result must be refused too.
        EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = unit, .takeScore = 90}), opens ? 200 : 400)
            << "unit " << unit << " after card " << studied;
        // The list has no entry for the unit past the course's end, and at() must not be called
        // with its index.
        if (unit <= units)
            EXPECT_EQ(isShownOpen(unit), opens) << "the list agrees on unit " << unit;
        // Compared for refused starts alone, as one that opens may take keys.
        if (!opens)
            EXPECT_EQ(keysOf(server), keys) << "unit " << unit << " after card " << studied;
    }
    // Three cases open, but two of them are unit 2, which keeps one row; the other row is the unit
    // past the end.
    EXPECT_EQ(*server.db().value<int>(
                  "SELECT count(*) FROM unit_quizzes WHERE learner_id NOT IN (SELECT learner_id FROM society)"),
              2)
        << "only the units that opened keep a score";
}

/// A friend's new cards count towards the classroom's quiz: twelve of them in the second unit make the first one's quiz
/// due, and the next card waits on it, though no card of that unit is studied.
TEST(UnitQuizzes, TheClassroomsQuizMayBeTriedOverAUnitOfWhichNoCardIsStudied) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    server.db().run("UPDATE learners SET gold_keys = 100");
    study(server, 13, 24);
    const auto units = *learner.call(QuizChallengeInfoReq{}).infos;
    ASSERT_GE(units.size(), 3);
    EXPECT_TRUE(units[0]->disable) << "the list still shows the unit not open";
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 200) << "the classroom's quiz";
    EXPECT_EQ(learner.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 200);
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 400) << "passed, so no longer due";
    // Unit 3 has no studied card and no quiz due, so the exception made for unit 1 does not reach
    // it.
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 3}), 400);
}

/// The classroom's first try is free, and starting it again does not give a second try for nothing.
TEST(UnitQuizzes, AFreeTryStartedTwiceIsHandedInOnce) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    // With no keys at all, any price would give 403, so a 200 shows that the start was free.
    server.db().run("UPDATE learners SET gold_keys = 0");
    // The whole unit is studied here. With card 1 alone, as in the test of a try that cannot be
    // paid, the first start already costs keys.
    study(server, 1, 12);
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 200) << "the first try is free";
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 200) << "and may be started again";
    // Ends the one try that both starts stand for. Had the second start opened another, the 90
    // after it would be accepted.
    EXPECT_EQ(learner.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 40}), 200);
    EXPECT_EQ(learner.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 400) << "a retry is paid";
    EXPECT_EQ(learner.statusOf(QuizInfoReq{.testReviewUnitIndex = 1}), 403) << "and no keys are left for it";
    EXPECT_EQ(keysOf(server), 0);
}

/// A challenge course's unit is tried by its conversation, whose score is the points of the lines passed before the
/// first that failed over all its graded lines, 85 to 100 for a passed line. A line failed fails the unit, as the game
/// says, at every try.
TEST(UnitQuizzes, AChallengeCoursesConversationPassesItsUnitOnlyWithEveryLinePassed) {
    ASSERT_TRUE(TableManager::ReadCommonTables());
    TestServer server;
    TestClient learner = TestClient::guest(server);
    // Set before the card is studied, as study() files the card under the learner's current
    // course.
    server.db().run("UPDATE learners SET course = ?", ContentsType::SmallTalk);
    study(server, 1);
    // Starts a try, ends it with the score and starts again to read whether the unit is passed.
    // That last start stays open, and the next call simply starts it again.
    const auto tryWith = [&](int score) {
        learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
        learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = score});
        return learner.call(QuizInfoReq{.testReviewUnitIndex = 1}).passed;
    };
    EXPECT_EQ(learner.call(QuizInfoReq{.testReviewUnitIndex = 1}).goldKey, keysOf(server)) << "for nothing";
    learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 0});
    // With the 0 before the loop this makes AutoPass + 2 failures, one more than passes a unit
    // automatically in the first test, so the automatic pass is shown not to apply here. The score
    // of 75 is three lines at 100 and one at 0, over four.
    for (int tries = 1; tries <= CommonConfigTable::OX().AutoPass + 1; ++tries)
        EXPECT_FALSE(tryWith(75)) << "three of four lines perfect and the last failed, try " << tries + 1;
    // Five perfect lines and a failed sixth give 500 / 6, about 83, while lines that all barely
    // pass average 85. So 84 lies between the two outcomes.
    EXPECT_FALSE(tryWith(84)) << "no failed conversation of six graded lines or fewer scores more than 83";
    EXPECT_TRUE(tryWith(85)) << "every line passed, if barely";
    EXPECT_TRUE(tryWith(0)) << "a passed unit stays passed";
}

/// A try counts for the day's quiz quest and the seven-day plan's, and for the achievement of the game played: a
/// challenge course's conversation is neither the true-or-false quiz nor the word-jump game.
TEST(UnitQuizzes, EachTryCountsForTheAchievementOfItsGameOnly) {
    ASSERT_TRUE(TableManager::ReadCommonTables());
    for (const auto& [course, played] : {std::tuple{ContentsType::EverydayLife, QuestCompleteType::Achieve_Game_OXQuiz},
                                         {ContentsType::TravelWords, QuestCompleteType::Achieve_Game_JumpQuiz},
                                         {ContentsType::SmallTalk, QuestCompleteType::None}}) {
        SCOPED_TRACE(int(course));
        // A new server for each course, so that every count starts from nothing.
        TestServer server;
        TestClient learner = TestClient::guest(server);
        server.db().run("UPDATE learners SET gold_keys = 100, course = ?", course);
        study(server, 1);
        learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
        learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 40});
        // SQLite's sum over no rows is NULL and not 0, hence the fallback for a kind that was not
        // counted.
        const auto counted = [&](QuestCompleteType kind) {
            return server.db().value<int>("SELECT sum(count) FROM quest_counts WHERE kind = ?", kind).value_or(0);
        };
        EXPECT_EQ(counted(QuestCompleteType::Daily_ChallengeQuiz), 1);
        EXPECT_EQ(server.db().value<int>("SELECT sum(count) FROM seven_days_done WHERE kind = ?",
                                         QuestCompleteType::SevenDays_TryQuiz),
                  1);
        // Both games are checked for every course, so a try counted for the wrong game fails as
        // well. For SmallTalk neither matches, and both must stay at 0.
        for (const QuestCompleteType game :
             {QuestCompleteType::Achieve_Game_OXQuiz, QuestCompleteType::Achieve_Game_JumpQuiz})
            EXPECT_EQ(counted(game), game == played ? 1 : 0) << int(game);
    }
}

// The week's ranking adds up the scores of a learner's tries, unlike the unit's own ranking, which
// keeps the best.
TEST(UnitQuizzes, EachTrysScoreAddsToTheWeeksRankingOfItsGameOnly) {
    using namespace ThPacket::Ranking;
    for (const auto& [course, game, other] :
         {std::tuple{ContentsType::EverydayLife, RankingKind::OXQuiz, RankingKind::JumpQuiz},
          {ContentsType::TravelWords, RankingKind::JumpQuiz, RankingKind::OXQuiz}}) {
        SCOPED_TRACE(int(course));
        TestServer server;
        TestClient learner = TestClient::guest(server);
        server.db().run("UPDATE learners SET gold_keys = 100, course = ?", course);
        study(server, 1);
        // Gives the learner's own line of the ranking, which is answered even when the learner has
        // no rank: it then has rank 0.
        const auto lineOf = [&](RankingKind kind) {
            return *learner.call(RankingReq{.kind = kind, .span = RankingSpan::Overall, .range = RankingRange::Top100})
                        .myRanking;
        };
        EXPECT_EQ(lineOf(game).rank, 0) << "not ranked before a try";
        for (const int score : {50, 30}) {
            learner.call(QuizInfoReq{.testReviewUnitIndex = 1});
            learner.call(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = score});
        }
        // No try is open after the loop. Were this 90 taken, the sum would be 170 and not 50 + 30
        // = 80.
        EXPECT_EQ(learner.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 400);
        EXPECT_EQ(lineOf(game).value, 80) << "the week's tries, each once";
        EXPECT_GT(lineOf(game).rank, 0);
        EXPECT_EQ(lineOf(other).value, 0);

        // Seven days in seconds: whatever day the test runs on, this lands in the following week.
        server.advanceClock(7 * 24 * 3600);
        EXPECT_EQ(lineOf(game).value, 0) << "the week begins again";
    }
}
