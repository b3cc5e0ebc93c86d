/*
 * Takes a guest learner through the real reward event by sending the game's own requests to a test
 * server and reading the answers, with some checks and changes made straight in its database. The
 * prize passes through its states in order: none, details needed once the quests are claimed,
 * details changeable after they are sent, waiting when a day has passed, and complete a week after
 * the sending. The fixture's helpers ask the server anew at each call, so an expectation sees what
 * the request before it did. Time passes by advancing the server's clock, not by waiting.
 */
#include "protocol/Etc.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/CommonConfigTable.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using State = RealRewardEventState;

// Masks for buildingInfoExFlag: 1 << 4 is 16, set while the event is open to the learner; 1 << 5
// is 32, set from the winning claim until the prize's notice is asked for. Tests mask one bit at a
// time, so they say nothing about the rest of the number.
constexpr int OpenBit = 1 << 4;
constexpr int PrizeBit = 1 << 5;
constexpr int QuizQuest = 4005; // pass a first quiz

// Each test gets a fixture of its own, and so a new server that starts with one guest; that is why
// the tests can update or empty whole tables without a WHERE.
class RealRewards : public testing::Test {
protected:
    // The body runs after the members are built, so the guest has signed in before the clock is
    // set. Noon UTC is 21:00 in Korea, the same date in both places.
    RealRewards() { server.setClock(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC)); }

    int homeFlags() { return buildingOf(me).buildingInfoExFlag; }
    Etc::RealRewardEventProgressInfoAck progress() { return me.call(Etc::RealRewardEventProgressInfoReq{}); }
    void tester(const QString& function) { me.call(Etc::QACommandReq{.functionName = function}); }

    /// The state of the quest of passing a first quiz, as the event's progress shows it.
    QuestState quizQuest() {
        // The list belongs to the temporary answer, which the loop keeps alive until it ends.
        for (const auto& quest : progress().questList) {
            if (quest->questInfo->questIndex == QuizQuest)
                return *quest->questInfo->state;
        }
        // Reached when the quest is not listed, as when the event is closed to the learner. The
        // tests expect InProgress or Reward, so a missing quest fails them instead of passing
        // unnoticed.
        return QuestState::Ready;
    }

    /// A try of a unit's game of the quiz list, begun and handed in with that score.
    void playUnitGame(int unit, int score) {
        me.call(Quiz::QuizInfoReq{.testReviewUnitIndex = unit});
        me.call(Quiz::QuizResultReq{.testReviewUnitIndex = unit, .takeScore = score});
    }

    /// The quest of passing a first quiz claimed, and then forgotten, so that it can be done again.
    void claimQuizQuestAndStartOver() {
        me.call(Quest::QuestRewardReq{.questIndex = QuizQuest});
        // Both tables have to be emptied: a count left behind would still hold the earlier pass,
        // and the next expectation could not tell a new pass from the old one.
        server.db().run("DELETE FROM quest_claims");
        server.db().run("DELETE FROM quest_counts");
    }

    /// Every quest done and claimed: the prize is won.
    void win() {
        // The tester's command completes the quests but claims nothing. The claims then go over a
        // single progress answer, fetched before the first of them.
        tester("RealRewardQuests");
        for (const auto& quest : progress().questList)
            me.call(Quest::QuestRewardReq{.questIndex = quest->questInfo->questIndex});
    }

    // Details that the server accepts; the tests change copies of them. The guardian's fields are
    // filled although the learner is over 14, so that a test can see them dropped.
    static Etc::RealRewardEventPrivacyInfoSubmitNtf adult() {
        return {.phoneNumber = "010-1234-5678",
                .ageGroup = 30,
                .starRating = 4,
                .over14YearsOld = true,
                .parentName = "Kim Mina",
                .parentRelation = "mother",
                .parentEmail = "mina@example.com"};
    }

    // Must stay above the client, which is built from it: members are constructed in this order
    // and destroyed in the reverse one.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(RealRewards, ALearnerInKoreaSeesTheEventItsQuestsAndItsPictures) {
    EXPECT_TRUE(homeFlags() & OpenBit);
    EXPECT_FALSE(homeFlags() & PrizeBit);
    const auto info = progress();
    EXPECT_EQ(info.rewardState, State::None);
    EXPECT_EQ(info.rewardType, "Survey");
    ASSERT_EQ(info.questList->size(), 2);
    for (const auto& quest : info.questList) {
        EXPECT_EQ(quest->questInfo->state, QuestState::InProgress);
        EXPECT_GT(quest->rewardItemIndex, 0);
        EXPECT_GT(quest->rewardItemCount, 0);
    }
    // Only the path of each address is used, so the picture is asked of the test server whatever
    // host the address names.
    for (const QString& url : {*info.bannerImageUrl, *info.iconImageUrl}) {
        const auto picture = server.request(QUrl(url).path());
        EXPECT_EQ(picture.status, 200) << url.toStdString();
        EXPECT_EQ(picture.type, "image/svg+xml");
    }
    // With its dots resolved this path would be /content/RealReward/banner.svg; it has to be
    // answered 404 all the same.
    EXPECT_EQ(server.request("/content/RealReward/../RealReward/banner.svg").status, 404);

    const auto events = me.call(Etc::RealRewardEventInfoReq{});
    ASSERT_EQ(events.eventInfoList->size(), 1);
    EXPECT_EQ(events.eventInfoList->first()->bannerImageUrl, info.bannerImageUrl);
    EXPECT_EQ(events.eventInfoList->first()->targetCourse, info.targetCourse);
}

TEST_F(RealRewards, OutsideKoreaOnlyTheTestersConsoleLetsALearnerIn) {
    server.db().run("UPDATE learners SET country = ?", CountryType::Japan);
    EXPECT_FALSE(homeFlags() & OpenBit);
    EXPECT_TRUE(progress().questList->isEmpty());
    EXPECT_TRUE(me.call(Etc::RealRewardEventInfoReq{}).eventInfoList->isEmpty());
    // The country stays Japan, so what opens the event here is the command alone.
    tester("RealRewardJoin");
    EXPECT_TRUE(homeFlags() & OpenBit);
    EXPECT_EQ(progress().questList->size(), 2);
}

TEST_F(RealRewards, ClaimingEveryQuestWinsAPrizeThatIsAnnouncedOnce) {
    const int rubies = *server.db().value<int>("SELECT rubies FROM learners WHERE id = 1");
    win();
    EXPECT_GT(*server.db().value<int>("SELECT rubies FROM learners WHERE id = 1"), rubies) << "the quests pay";
    // homeFlags() has to come before progress() here, or the test could not show that the claim
    // itself sets the bit.
    EXPECT_TRUE(homeFlags() & PrizeBit) << "the last claim wins it, before the progress is asked again";
    EXPECT_EQ(progress().rewardState, State::NeedPrivacyInfo);
    // Asking for the notice is what clears the prize bit; the event's own bit stays set.
    const auto notice = me.call(Etc::RealRewardEventRewardInfoReq{});
    EXPECT_EQ(server.request(QUrl(notice.popupImageUrl).path()).status, 200);
    EXPECT_FALSE(homeFlags() & PrizeBit);
    EXPECT_TRUE(homeFlags() & OpenBit);
}

/// The quest of passing a first quiz is done by the classroom's quiz, which bars the way after a unit's cards, as by a
/// game of the quiz list over a unit, once either passes; a failed one does nothing.
TEST_F(RealRewards, APassedQuizOfTheClassroomOrTheQuizListDoesTheQuizQuest) {
    studyFirstCards(server, 24);
    // Plenty of keys, so that running short of them cannot decide how a try ends.
    server.db().run("UPDATE learners SET gold_keys = 100");

    me.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1});
    // 54 and 55 hold the classroom quiz's pass mark from both sides: the first must fail and the
    // second pass.
    me.call(Quiz::ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 54});
    EXPECT_EQ(quizQuest(), QuestState::InProgress) << "failed";
    me.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1});
    me.call(Quiz::ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 55});
    EXPECT_EQ(quizQuest(), QuestState::Reward) << "the classroom's quiz";

    claimQuizQuestAndStartOver();
    // Unit 2 has not been passed yet, whereas the classroom's quiz has just passed unit 1.
    playUnitGame(2, 0);
    EXPECT_EQ(quizQuest(), QuestState::InProgress) << "failed";
    playUnitGame(2, 100'000);
    EXPECT_EQ(quizQuest(), QuestState::Reward) << "a game of the quiz list";
}

/// A unit that the quiz list passes automatically after enough failed tries is a passed quiz too, as the game shows it;
/// a failed replay of a unit passed before is not, and one that reaches the pass score is.
TEST_F(RealRewards, AnAutomaticPassOfTheQuizListDoesTheQuizQuest) {
    // The test itself reads AutoPass below, so the tables have to be loaded on its side too.
    ASSERT_TRUE(TableManager::ReadCommonTables());
    studyFirstCards(server, 12);
    server.db().run("UPDATE learners SET gold_keys = 100");
    const auto fail = [&] { playUnitGame(1, 0); };
    // AutoPass failed tries are still not enough; the one after them passes. Were it 3, tries one
    // to three would leave the quest in progress and the fourth, failed as well, would complete
    // it.
    for (int tries = 0; tries < CommonConfigTable::OX().AutoPass; ++tries)
        fail();
    EXPECT_EQ(quizQuest(), QuestState::InProgress);
    fail();
    ASSERT_TRUE(me.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1}).passed) << "passed automatically";
    EXPECT_EQ(quizQuest(), QuestState::Reward);

    claimQuizQuestAndStartOver();
    fail();
    EXPECT_EQ(quizQuest(), QuestState::InProgress) << "a failed replay";
    playUnitGame(1, 100'000);
    EXPECT_EQ(quizQuest(), QuestState::Reward) << "a passing replay";
}

/// The event's quests are done in its course: a quiz passed in another course, of whichever kind, does not count; the
/// exam passed in the event's course does.
TEST_F(RealRewards, OnlyAQuizOfTheEventsCourseDoesTheQuizQuest) {
    studyFirstCards(server, 24);
    server.db().run("UPDATE learners SET gold_keys = 100, rubies = 1000");
    ASSERT_EQ(quizQuest(), QuestState::InProgress);
    // Moving the event's course has the same effect as moving the learner: the quizzes below are
    // then passed in a course that is not the event's.
    server.db().run("UPDATE real_reward SET course = course + 1"); // the learner has moved to another course since

    me.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1});
    me.call(Quiz::ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 100});
    EXPECT_EQ(quizQuest(), QuestState::InProgress) << "the classroom's quiz of another course";
    playUnitGame(2, 100'000);
    EXPECT_EQ(quizQuest(), QuestState::InProgress) << "a game of the quiz list of another course";
    me.call(Quiz::ProficiencyTestInfoReq{});
    me.call(Quiz::ProficiencyTestResultReq{.takeScore = 80});
    EXPECT_EQ(quizQuest(), QuestState::InProgress) << "the exam of another course";

    // The event's course is back where it was, and the exam is repeated with the same score of 80,
    // so only the course can explain the different outcome.
    server.db().run("UPDATE real_reward SET course = course - 1");
    me.call(Quiz::ProficiencyTestInfoReq{});
    me.call(Quiz::ProficiencyTestResultReq{.takeScore = 80});
    EXPECT_EQ(quizQuest(), QuestState::Reward) << "the exam of the event's course";
}

TEST_F(RealRewards, TheDetailsAreKeptChangeableForADayAndTheGuardiansOnlyForAMinor) {
    EXPECT_TRUE(me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{}).phoneNumber->isEmpty());
    me.call(adult());
    EXPECT_TRUE(me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{}).phoneNumber->isEmpty())
        << "nothing is kept before the prize is won";

    win();
    me.call(adult());
    auto kept = me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{});
    EXPECT_EQ(kept.phoneNumber, "010-1234-5678");
    EXPECT_EQ(kept.ageGroup, 30);
    EXPECT_EQ(kept.starRating, 4);
    EXPECT_TRUE(*kept.over14YearsOld);
    EXPECT_TRUE(kept.parentName->isEmpty()) << "a learner of 14 or older leaves no guardian";
    EXPECT_EQ(progress().rewardState, State::ModifyPrivacyInfo);

    // Sent within the day, these details replace the adult's, and the guardian's are now kept.
    auto minor = adult();
    minor.over14YearsOld = false;
    minor.ageGroup = 10;
    me.call(minor);
    kept = me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{});
    EXPECT_EQ(kept.parentName, "Kim Mina");
    EXPECT_EQ(kept.parentEmail, "mina@example.com");

    // 25 hours, one more than the day in which changes are allowed.
    server.advanceClock(25 * 3600);
    EXPECT_EQ(progress().rewardState, State::WaitingForReward);
    // The adult's details carry age group 30, so the 10 read back shows that the late change was
    // not taken.
    me.call(adult());
    EXPECT_EQ(me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{}).ageGroup, 10) << "no longer changeable";
    server.advanceClock(7 * 24 * 3600);
    EXPECT_EQ(progress().rewardState, State::RewardComplete);
}

// The form promises that the details for sending the prize go once it has arrived: the phone number and the guardian's
// details are wiped then, for every winner, while the prize stays delivered.
TEST_F(RealRewards, ThePhoneAndTheGuardianAreWipedOnceThePrizeHasArrived) {
    win();
    auto minor = adult();
    minor.over14YearsOld = false;
    minor.ageGroup = 10;
    me.call(minor);
    TestClient other = TestClient::guest(server, "other");
    other.call(Etc::QACommandReq{.functionName = "RealRewardQuests"});
    for (const auto& quest : other.call(Etc::RealRewardEventProgressInfoReq{}).questList)
        other.call(Quest::QuestRewardReq{.questIndex = quest->questInfo->questIndex});
    // An adult's guardian is not kept, so this row counts in contacts() by its phone number alone,
    // while the minor's row has all four fields.
    other.call(adult());
    const auto contacts = [&] {
        return *server.db().value<int>("SELECT count(*) FROM real_reward WHERE phone <> '' OR parent_name <> '' OR "
                                       "parent_relation <> '' OR parent_email <> ''");
    };
    // A week is 604,800 seconds; this stops at 604,740, and the 60 added below reach the week
    // exactly.
    server.advanceClock(7 * 24 * 3600 - 60);
    progress();
    EXPECT_EQ(contacts(), 2) << "kept while the prize is on its way";

    server.advanceClock(60);
    // Only the first learner asks, yet the other winner's row must be wiped as well. The request
    // comes before the count so that the server has handled something at the new time.
    progress();
    EXPECT_EQ(contacts(), 0) << "the other winner's go too";
    EXPECT_EQ(progress().rewardState, State::RewardComplete);
    const auto kept = me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{});
    EXPECT_TRUE(kept.phoneNumber->isEmpty());
    EXPECT_TRUE(kept.parentEmail->isEmpty());
}

TEST_F(RealRewards, DetailsThatTheFormWouldNotLetThroughAreRefused) {
    win();
    // Applies one change to details that are otherwise accepted, so a refusal can only come from
    // that change.
    const auto with = [](auto change) {
        auto notice = adult();
        change(notice);
        return notice;
    };
    using Ntf = Etc::RealRewardEventPrivacyInfoSubmitNtf;
    EXPECT_EQ(me.statusOf(with([](Ntf& n) { n.phoneNumber = "01012345678"; })), 400);
    EXPECT_EQ(me.statusOf(with([](Ntf& n) { n.phoneNumber = "012-1234-5678"; })), 400);
    EXPECT_EQ(me.statusOf(with([](Ntf& n) { n.ageGroup = 35; })), 400);
    EXPECT_EQ(me.statusOf(with([](Ntf& n) { n.starRating = 6; })), 400);
    // The learner has to be under 14 here, since the guardian's details of an older one are not
    // kept.
    EXPECT_EQ(me.statusOf(with([](Ntf& n) {
        n.over14YearsOld = false;
        n.parentName = "K";
    })),
              400);
    // Two spaces are two characters, so counting the length without trimming would let them
    // through.
    EXPECT_EQ(me.statusOf(with([](Ntf& n) {
        n.over14YearsOld = false;
        n.parentName = "  ";
    })),
              400)
        << "a name of spaces";
    EXPECT_EQ(me.statusOf(with([](Ntf& n) {
        n.over14YearsOld = false;
        n.parentRelation = " m ";
    })),
              400)
        << "a relation of one letter between spaces";
    EXPECT_EQ(me.statusOf(with([](Ntf& n) {
        n.over14YearsOld = false;
        n.parentEmail = "mina at example";
    })),
              400);
    // 13 characters and 30 more make 43; such a length is answered 413, not the 400 of a malformed
    // number.
    EXPECT_EQ(me.statusOf(with([](Ntf& n) { n.phoneNumber = "010-1234-5678" + QString(30, '1'); })), 413);
    // The prize is won, so details could have been kept: the empty number shows that no refused
    // notice left anything behind.
    EXPECT_TRUE(me.call(Etc::RealRewardEventSubmittedPrivacyInfoReq{}).phoneNumber->isEmpty());
}

} // namespace
