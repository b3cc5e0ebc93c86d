/*
 * Runs whole lessons against a test server and checks what the learner gets for them: scores,
 * medals, experience, combos, friend ranking, card stages, and the keys and rubies spent along the
 * way. A test sends its questions one at a time with answer() and then closes the lesson with
 * finish(). Both read the fixture's current room and card, so a test moves to another lesson by
 * changing those members first. Starting states that would take long to play are written straight
 * into the server's database, and results are read from the answers, the account or the tables.
 */
#include "protocol/Answering.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/Ranking.h"
#include "protocol/Store.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

namespace {

using namespace ThPacket::Answering;
using namespace ThPacket::InRoom;
using enum StudyStepType;

// The first test compares the whole flag field with this bit, so it also proves that no other flag
// is set, such as the one in bit 0 for a changed rank.
constexpr int NewCard = 1 << 1;

class Answering : public testing::Test {
protected:
    // The defaults describe a right multiple-choice answer to a sentence at level 1 in about one
    // second, so a test names just what differs. Designated initializers must keep the order of
    // these fields.
    struct Step {
        StudyStepType type = Sentence;
        bool isRight = true;
        InputType input = InputType::MultipleChoice;
        AnswerLevel level = AnswerLevel::Level1;
        int milliseconds = 1000;
    };

    // There is no WHERE, so this reaches the learners who exist by now: `me`, built with the
    // fixture before SetUp runs, but not clients that a test body adds later.
    void SetUp() override { server.db().run("UPDATE learners SET gold_keys = 30, rubies = 100"); }

    // Sets the combo of every learner, which spares a test from playing the answers that would
    // build it.
    void setCombo(int combo) { server.db().run("UPDATE learners SET combo_count = ?", combo); }

    // Adds a running number to the time, so two answers that are otherwise alike still differ: two
    // default ones as a test's first are sent with 1001 and 1002. The request is returned so that
    // a test can send exactly the same one again, or have another client send it.
    MidCheckingReq answer(const Step& step) {
        const MidCheckingReq request{.roomType = room,
                                     .stepType = step.type,
                                     .inputType = step.input,
                                     .correctAnswer = step.isRight,
                                     .cardIndex = card,
                                     .answerLevel = step.level,
                                     .time = step.milliseconds + ++m_answers,
                                     .contentsType = ContentsType::EverydayLife};
        me.call(request);
        return request;
    }

    // The total time is fixed, so calling this twice for one room and card sends the same request
    // twice, which the test of repeated results relies on.
    AnsweringResultAck finish() {
        return me.call(AnsweringResultReq{
            .roomType = room, .cardIndex = card, .contentsType = ContentsType::EverydayLife, .totalTime = 9000});
    }

    // Asks for the account anew each time and looks at the first card alone, so it suits tests in
    // which the learner has studied a single card.
    int cardFlags() { return me.account()->userCardItemList->first()->cardAttributFlag; }

    // Must stay declared before `me`, which is built from it and has to be destroyed first.
    TestServer server;
    TestClient me = TestClient::guest(server);
    RoomType room = RoomType::Classroom;
    qint16 card = 1;

private:
    // Not reset when the room or card changes, so times keep differing across the lessons of one
    // test.
    int m_answers = 0;
};

TEST_F(Answering, QuickRightAnswersEarnMoreThanSlowOrWrongOnes) {
    answer({});
    const AnsweringResultAck quick = finish();
    EXPECT_EQ(quick.takeAnsweringScore, 100);
    EXPECT_EQ(quick.getStarMedal, 3);
    EXPECT_EQ(quick.scoreUpdatedInfoFlag, NewCard);

    card = 2;
    answer({.isRight = false});
    answer({.milliseconds = 4500});
    const AnsweringResultAck slow = finish();
    EXPECT_EQ(slow.takeAnsweringScore, 45);
    EXPECT_EQ(slow.getStarMedal, 1);
    // The mean of the two lessons, 100 and 45, is 72.5, of which the whole part is given.
    EXPECT_EQ(slow.avgSentenceScore, 72);
    // `userExp` is the running total and `takeUserExp` the gain of one lesson, so two lessons of a
    // new learner must add up to it.
    EXPECT_EQ(slow.userExp, quick.takeUserExp + slow.takeUserExp);
}

/// A lesson that takes the learner past a friend in the week's scores sends the result to ask whom it passed, unless
/// the learner has turned friend ranking changes off in the settings.
TEST_F(Answering, ALessonCountsBetweenNoTimeAndTheLongestThatALessonCounts) {
    // Each pair holds the milliseconds sent and the seconds that the day's learning time must grow
    // by. 10,000,000 ms would be 10,000 s but counts as 300, and a negative time counts as 0. The
    // two ends of the 32-bit range show that nothing wraps round on the way.
    const std::pair<int, int> lessons[] = {
        {9'000, 9}, {10'000'000, 300}, {INT32_MAX, 300}, {-1'000'000, 0}, {INT32_MIN, 0}};
    for (const auto& [milliseconds, seconds] : lessons) {
        SCOPED_TRACE(milliseconds);
        const int before = *me.account()->dailyLearningTime;
        // Every round needs a lesson of its own, because a result that repeats an earlier one is
        // not counted again.
        ++card;
        answer({});
        me.call(AnsweringResultReq{.roomType = room,
                                   .cardIndex = card,
                                   .contentsType = ContentsType::EverydayLife,
                                   .totalTime = milliseconds});
        EXPECT_EQ(*me.account()->dailyLearningTime - before, seconds);
    }
}

TEST_F(Answering, PassingAFriendIsToldOnlyToWhoKeepsRankChangesOn) {
    constexpr int RankChanged = 1 << 0;
    TestClient mia = TestClient::guest(server, "mia");
    const QByteArray mias = mia.account()->memberItem->userGUID;
    ASSERT_EQ(*mia.call(ThPacket::StudyMember::FriendRequestReq{.userGUID = me.account()->memberItem->userGUID}).result,
              ThPacket::PacketResult::FriendRequest::Success);
    ASSERT_EQ(*me.call(ThPacket::StudyMember::FriendAcceptReq{.accept = true, .userGUID = mias}).result,
              ThPacket::PacketResult::FriendAccept::Success);
    // The UPDATE in the loop changes rows but adds none, so Mia needs a score of her own before it
    // runs.
    playCard(mia, room);

    // Both rounds start from 50 for Mia and 0 for the others. Without that reset the learner would
    // enter the second round already ahead and would pass nobody.
    for (const bool isOn : {false, true}) {
        SCOPED_TRACE(isOn ? "on" : "off");
        // Before each lesson Mia is a little ahead of the learner, whom one lesson takes past her.
        server.db().run(
            "UPDATE ranking_scores SET value = CASE WHEN learner_id = (SELECT id FROM learners WHERE guid = "
            "?) THEN 50 ELSE 0 END WHERE kind = ?",
            mias, RankingKind::LibraryFriendScore);
        me.call(ThPacket::User::ChangeUserOptionNtf{.type = UserOptionFlag::FriendRankChangePopup, .enable = isOn});
        ++card;
        answer({});
        // Masked, because each round studies a new card and the result may carry other flags as
        // well.
        EXPECT_EQ(*finish().scoreUpdatedInfoFlag & RankChanged, isOn ? RankChanged : 0);
        const auto passed = me.call(ThPacket::Ranking::ChangedRoomScoreRankingReq{});
        EXPECT_EQ(passed.otherMemberItem ? QByteArray(passed.otherMemberItem->userGUID) : QByteArray(),
                  isOn ? mias : QByteArray());
    }
}

/// Of the friends that one lesson passes, the result names the best, the account made first of two that tie; someone
/// who is no friend is passed unnamed.
TEST_F(Answering, PassingTiedFriendsNamesTheFirstOfThemAndNoStranger) {
    using namespace ThPacket::Ranking;
    server.setClock(QDateTime({2026, 3, 4}, {12, 0}, Qt::UTC)); // a Wednesday: the week does not turn during the test
    // Asking for the ranking seeds the week. The query for the latest seeded week below is
    // dereferenced unchecked and needs that row.
    me.call(RankingReq{
        .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Memebers});
    me.call(ThPacket::User::ChangeUserOptionNtf{.type = UserOptionFlag::FriendRankChangePopup, .enable = true});
    auto& db = server.db();
    const qint64 myId = *db.value<qint64>("SELECT id FROM learners WHERE guid = ?", me.account()->memberItem->userGUID);
    const qint64 week = *db.value<qint64>("SELECT max(week) FROM ranking_weeks_seeded");
    // Clears the seeded scores so that the three learners added below are the only ones to pass.
    db.run("DELETE FROM ranking_scores WHERE kind = ?", RankingKind::LibraryFriendScore);
    QList<QByteArray> guids;
    // The first entry spells out std::tuple because the element type of the list is deduced from
    // it; the others convert to that type.
    for (const auto& [name, score, isFriend] :
         {std::tuple("Ana", 60, true), {"Bo", 60, true}, {"Stranger", 80, false}}) {
        db.run("INSERT INTO learners (guid, nickname) VALUES (randomblob(12), ?)", QString(name));
        // Has to be read straight after the insert into learners, before the insert of the score
        // changes the last row id.
        const qint64 id = db.lastRowId();
        guids.append(*db.value<QByteArray>("SELECT guid FROM learners WHERE id = ?", id));
        db.run("INSERT INTO ranking_scores VALUES (?, ?, ?, ?, 0)", id, RankingKind::LibraryFriendScore, week, score);
        if (isFriend)
            db.run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?, ?, 0)", myId, id);
    }

    answer({});
    ASSERT_EQ(finish().takeAnsweringScore, 100);
    const auto passed = me.call(ChangedRoomScoreRankingReq{});
    ASSERT_TRUE(passed.otherMemberItem);
    // Compared as hex so that a failure prints readable text instead of raw bytes. Ana was
    // inserted before Bo and so has the lower id.
    EXPECT_EQ(QByteArray(passed.otherMemberItem->userGUID).toHex(), guids.first().toHex());
    EXPECT_EQ(passed.otherWeeklyRoomScore, 60);
    // With the scores cleared, the learner had none this week, which shows as rank 0. The lesson's
    // 100 points then beat 80 and both 60s, which gives rank 1.
    EXPECT_EQ(passed.myBeforeRank, 0);
    EXPECT_EQ(passed.myAfterRank, 1);
}

TEST_F(Answering, OnlyTheQuestionsOfALessonAreScored) {
    for (const StudyStepType step : {Preview, Checking, Result, StudyStepType(9)}) {
        SCOPED_TRACE(int(step));
        EXPECT_EQ(me.statusOf(MidCheckingReq{.roomType = room,
                                             .stepType = step,
                                             .correctAnswer = true,
                                             .cardIndex = card,
                                             .contentsType = ContentsType::EverydayLife}),
                  400);
        EXPECT_EQ(me.statusOf(AnsweringScoreNtf{
                      .cardIndex = card, .contentsType = ContentsType::EverydayLife, .stepType = step, .score = 100}),
                  400);
    }
    // The refused requests must have left nothing behind: a single right answer still makes a full
    // score.
    answer({});
    EXPECT_EQ(finish().takeAnsweringScore, 100);
}

TEST_F(Answering, TheAverageIsThatOfTheOtherLearners) {
    TestClient other = TestClient::guest(server, "other-device");
    // answer() sends the question as `me` and returns it, and the other learner then sends the
    // same one, so both score 100 on card 1.
    other.call(answer({}));
    other.call(AnsweringResultReq{.roomType = room, .cardIndex = card, .contentsType = ContentsType::EverydayLife});
    finish();

    card = 2;
    answer({.isRight = false});
    answer({.milliseconds = 4500});
    // The learner's own lessons, 100 and 45, would average 72 as in the first test. Getting 100
    // shows that only the other learner's score went in.
    EXPECT_EQ(finish().avgSentenceScore, 100);
}

TEST_F(Answering, WhatArrivesTwiceCountsOnce) {
    me.call(answer({}));
    const AnsweringResultAck first = finish();
    // The restart shows that a repeated result is recognised from what is stored, not from the
    // memory of a running server.
    server.restart();
    EXPECT_EQ(ThPacket::serialize(finish()), ThPacket::serialize(first));
    // The one question was sent twice, yet it adds 1 to the combo and not 2.
    EXPECT_EQ(first.answerComboCount, 1);
    EXPECT_EQ(me.account()->memberItem->exp, first.takeUserExp);

    card = 2;
    EXPECT_FALSE(finish().success) << "a card that was never answered";
}

TEST_F(Answering, TheComboCountsOnlyCheckedAnswersOfFinishedLessons) {
    setCombo(4);
    answer({.isRight = false});
    // The wrong answer before this request belongs to a lesson that is never finished. Had it
    // counted, the combo of 4 would be lost and the 6 below could not be reached.
    me.call(ThPacket::StudyBuilding::BuildingInfoReq{});

    answer({.type = Voca});
    answer({.type = Voca, .input = InputType::Spelling});
    answer({});
    answer({.type = Speaking, .isRight = false, .input = InputType::Speaking});
    // From 4 to 6: only two of the three right answers add to the combo, and the wrong Speaking
    // answer does not break it.
    EXPECT_EQ(finish().answerComboCount, 6);

    room = RoomType::ReviewRoom;
    answer({.isRight = false});
    answer({});
    // In the review room neither answer counts. A wrong one that counted, followed by a right one,
    // would leave 1.
    EXPECT_EQ(finish().answerComboCount, 6);
}

/// Too few keys or no revival item, as when they went on another device, are refused as forbidden, which the game tells
/// its learner.
TEST_F(Answering, ARevivalIsPaidForOnce) {
    setCombo(12);
    answer({.isRight = false});
    EXPECT_EQ(me.call(RevivalComboInfoReq{}).needGoldKey, 10);
    EXPECT_EQ(me.statusOf(RevivalComboCountReq{.type = ComboRevivalType::Item}), 403);
    // One key short of the price of 10.
    server.db().run("UPDATE learners SET gold_keys = 9");
    EXPECT_EQ(me.statusOf(RevivalComboCountReq{.type = ComboRevivalType::GoldKey}), 403);
    server.db().run("UPDATE learners SET gold_keys = 30");
    // The second request gets the same reply as the first. Paying again would leave 10 keys
    // instead of 20.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto revived = me.call(RevivalComboCountReq{.type = ComboRevivalType::GoldKey});
        EXPECT_EQ(revived.comboCount, 12);
        EXPECT_EQ(revived.goldKey, 20);
    }
    answer({});
    EXPECT_EQ(finish().answerComboCount, 13);
}

/// The combo offered its revival is placed in the week's combo ranking, the one that the rankings show: behind the
/// others' better best combos this week, tied with an equal one, and not behind the learner's own best of the week.
TEST_F(Answering, ARevivalTellsWhereTheBrokenComboStandsInTheWeeksComboRanking) {
    using namespace ThPacket::Ranking;
    me.call(RankingReq{.kind = RankingKind::LibraryFriendCombo,
                       .span = RankingSpan::Overall,
                       .range = RankingRange::Top100}); // seeds the week
    auto& db = server.db();
    const qint64 week = *db.value<qint64>("SELECT max(week) FROM ranking_weeks_seeded");
    const qint64 myId = *db.value<qint64>("SELECT id FROM learners WHERE guid = ?", me.account()->memberItem->userGUID);
    db.run("DELETE FROM ranking_scores WHERE kind = ?", RankingKind::LibraryFriendCombo);
    const QList<qint64> others = db.column<qint64>("SELECT learner_id FROM society ORDER BY learner_id LIMIT 4");
    ASSERT_EQ(others.size(), 4);
    // Against the broken combo of 12 these are two better, one equal and one worse, so the
    // expected rank is 3.
    const int bests[] = {20, 12, 15, 9};
    for (int at = 0; at < 4; ++at)
        db.run("INSERT INTO ranking_scores VALUES (?, ?, ?, ?, 0)", others[at], RankingKind::LibraryFriendCombo, week,
               bests[at]);
    // The learner's own best of 30 is above 12 too; if it were counted, the rank would be 4.
    db.run("INSERT INTO ranking_scores VALUES (?, ?, ?, 30, 0)", myId, RankingKind::LibraryFriendCombo, week);
    db.run("UPDATE learners SET combo_count = 12 WHERE id = ?", myId);

    answer({.isRight = false});
    EXPECT_EQ(me.call(RevivalComboInfoReq{}).rank, 3) << "behind 20 and 15";
}

TEST_F(Answering, AReviewPassesTheStageOfItsQuestions) {
    answer({});
    finish();
    room = RoomType::ReviewRoom;
    answer({.type = Listening, .input = InputType::Unscramble});
    answer({.input = InputType::Unscramble, .level = AnswerLevel::Level2});
    EXPECT_EQ(finish().getListeningMedal, 3);
    // The classroom lesson set the lowest bit and this review the next one. The level 3 review
    // below sets the third.
    EXPECT_EQ(cardFlags(), 0b011);

    // This notice costs the next lesson its difficulty bonus and no more: that lesson gets 0, and
    // the one after it, played alike without the notice, gets 5.
    me.call(AnsweringChangeDifficultyNtf{});
    answer({.level = AnswerLevel::Level3});
    EXPECT_EQ(finish().takeDifficultyBonusScore, 0);
    EXPECT_EQ(cardFlags(), 0b111);
    answer({.level = AnswerLevel::Level3});
    EXPECT_EQ(finish().takeDifficultyBonusScore, 5);
}

// Cards studied past the end of a course that an update shortened do not count towards its stages: its one card not
// yet studied is still learnt in the classroom, not taken for a review of a course studied through.
TEST_F(Answering, CardsPastTheCoursesEndDoNotMoveTheClassroomOn) {
    const auto learner =
        *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", me.account()->memberItem->userGUID);
    for (int index = 2; index <= 99; ++index)
        server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (?, ?, ?)", learner,
                        ContentsType::EverydayLife, index);
    answer({});
    finish();
    EXPECT_EQ(server.db().value<int>("SELECT attributes FROM user_cards WHERE learner_id = ? AND card = 1", learner), 1)
        << "the first card studied, and no more";
}

TEST_F(Answering, ANewLevelBringsItsReward) {
    server.db().run("UPDATE learners SET exp = 45");
    answer({});
    EXPECT_TRUE(finish().levelUp);
    // Buying a hint doubles as a way to read the balance: 30 keys from SetUp, 10 for the new
    // level, less the 2 just paid.
    EXPECT_EQ(me.call(ThPacket::Etc::GoldKeyUseReq{.useType = GoldKeyUseType::Hint, .needGoldKey = 2}).goldKey,
              30 + 10 - 2);
}

TEST_F(Answering, KeysCannotBeMadeOutOfNothing) {
    using ThPacket::Store::ExchangeCoinToGoldKeyReq;
    EXPECT_EQ(me.statusOf(ThPacket::Etc::GoldKeyUseReq{.needGoldKey = -5}), 400);
    EXPECT_EQ(me.statusOf(ExchangeCoinToGoldKeyReq{.exchangeCoin = -5}), 400);

    server.db().run("UPDATE learners SET rubies = 75");
    const auto bought = me.call(ExchangeCoinToGoldKeyReq{.exchangeCoin = 50});
    EXPECT_EQ(bought.coin, 25);
    EXPECT_GT(bought.goldKey, 30);
    // Only 25 rubies are left, too few for another 50, so the second exchange must leave the keys
    // as they were.
    EXPECT_EQ(me.call(ExchangeCoinToGoldKeyReq{.exchangeCoin = 50}).goldKey, bought.goldKey);
}

TEST_F(Answering, AHelpCostsTheTablesPriceAndTooFewKeysKeepThem) {
    using ThPacket::Etc::GoldKeyUseReq;
    // A case ends in one of three ways: the help is paid for and `left` holds the rest; the price
    // is accepted but the keys do not cover it, so the status stays 200 and `left` is empty; or
    // the price itself is refused with 400, where `left` is not looked at.
    struct Case {
        GoldKeyUseType help;
        int sent;
        int keys;
        std::optional<int> left; ///< None when the help is refused for too few keys.
        int status = 200;
    };
    // Several refused prices are ones that the learner could pay, such as 8 for a hint with 10
    // keys, so the refusal comes from the price and not from the balance.
    const Case cases[] = {
        {GoldKeyUseType::Hint, 2, 10, 8},
        {GoldKeyUseType::Hint, 6, 10, 4}, // a hint at its third use
        {GoldKeyUseType::Hint, 8, 10, {}, 400},
        {GoldKeyUseType::ErrorCheck, 16, 20, 4},
        {GoldKeyUseType::ErrorCheck, 3, 20, {}, 400},
        {GoldKeyUseType::ListenRepeat, 1, 1, 0},
        {GoldKeyUseType::ListenRepeat, 5, 10, {}, 400},
        {GoldKeyUseType::None, 5, 10, {}, 400},
        {GoldKeyUseType::Hint, 0, 0, 0}, // a free help
        {GoldKeyUseType::ErrorCheck, 8, 5, {}},
        {GoldKeyUseType::Hint, 4, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.help) << " for " << c.sent << " of " << c.keys);
        server.db().run("UPDATE learners SET gold_keys = ?", c.keys);
        const GoldKeyUseReq request{.useType = c.help, .needGoldKey = c.sent};
        if (c.status != 200) {
            EXPECT_EQ(me.statusOf(request), c.status);
            EXPECT_EQ(server.db().value<int>("SELECT gold_keys FROM learners"), c.keys);
            continue;
        }
        const auto answer = me.call(request);
        // An unset count must be told apart from 0: paying 1 of 1 key leaves a count of 0 that is
        // set, while too few keys leave it unset.
        EXPECT_EQ(answer.goldKey.isSet() ? std::optional<int>(*answer.goldKey) : std::nullopt, c.left);
        EXPECT_EQ(server.db().value<int>("SELECT gold_keys FROM learners"), c.left.value_or(c.keys));
    }
}

} // namespace
