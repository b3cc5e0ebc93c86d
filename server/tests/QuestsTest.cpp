#include "protocol/Answering.h"
#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "protocol/Ranking.h"
#include "protocol/StudyBuilding.h"
#include "protocol/User.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

constexpr int RubyItem = 10300002;
constexpr int GoldKeyItem = 10300001;

constexpr int ReviewQuest = 1002;      // three reviews a day, for ten rubies
constexpr int CardsQuest = 3001;       // 10, 36 and 100 cards studied
constexpr int StudyRecordQuest = 1007; // a look at the study record a day

/// Noon of the seven-day plan's last day for a learner who joins at the server's first time below.
const QDateTime PlansLastDay(QDate(2026, 5, 10), QTime(12, 0), Qt::UTC);

class Quests : public testing::Test {
protected:
    Quests() { server.setClock(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC)); }

    QuestInfoPtr record(int index) { return me.call(Quest::QuestInfoReq{.questIndex = index}).questInfo.ptr(); }

    void review() { playCard(me, RoomType::ReviewRoom); }

    int rubies() { return *server.db().value<int>("SELECT rubies FROM learners WHERE id = 1"); }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Quests, ADailyQuestCountsItsLessonsPaysOnceAndStartsAgainTheNextDay) {
    server.db().run("INSERT OR IGNORE INTO user_cards (learner_id, course, card) VALUES (1, 5, 1)");
    for (int lesson = 1; lesson <= 3; ++lesson) {
        EXPECT_EQ(record(ReviewQuest)->state, QuestState::InProgress);
        review();
    }
    EXPECT_EQ(record(ReviewQuest)->state, QuestState::Reward);
    EXPECT_EQ(record(ReviewQuest)->progressValue, 3);

    const int before = rubies();
    const Quest::QuestRewardAck paid = me.call(Quest::QuestRewardReq{.questIndex = ReviewQuest});
    EXPECT_EQ(rubies(), before + 10);
    ASSERT_FALSE(paid.rewardItems->isEmpty());
    EXPECT_EQ(paid.rewardItems->first()->itemIndex, RubyItem);
    EXPECT_EQ(paid.rewardItems->first()->itemCount, before + 10) << "the new total";
    EXPECT_FALSE(paid.nextQuestInfo) << "a daily quest has one step";
    EXPECT_EQ(record(ReviewQuest)->state, QuestState::Closed);

    const Quest::QuestRewardAck again = me.call(Quest::QuestRewardReq{.questIndex = ReviewQuest});
    EXPECT_EQ(rubies(), before + 10) << "nothing is paid twice";
    ASSERT_TRUE(again.nextQuestInfo);
    EXPECT_EQ(again.nextQuestInfo->state, QuestState::Closed) << "the record as it stands";

    server.advanceClock(24 * 3600);
    EXPECT_EQ(record(ReviewQuest)->state, QuestState::InProgress);
    EXPECT_EQ(record(ReviewQuest)->progressValue, 0);
}

TEST_F(Quests, AnAchievementMovesThroughItsStepsAndCloses) {
    for (int card = 1; card <= 100; ++card)
        server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (1, 5, ?)", card);
    const Quest::QuestRewardAck first = me.call(Quest::QuestRewardReq{.questIndex = CardsQuest});
    ASSERT_TRUE(first.nextQuestInfo);
    EXPECT_EQ(first.nextQuestInfo->repeatCount, 2);
    EXPECT_EQ(first.nextQuestInfo->state, QuestState::Reward);
    me.call(Quest::QuestRewardReq{.questIndex = CardsQuest});
    EXPECT_FALSE(me.call(Quest::QuestRewardReq{.questIndex = CardsQuest}).nextQuestInfo);
    EXPECT_EQ(record(CardsQuest)->state, QuestState::Closed);
    EXPECT_EQ(record(CardsQuest)->repeatCount, 3);
}

/// Days checked in in a row, once reached, stay reached: a run that breaks before the reward is claimed keeps it due.
/// Towards a step not reached yet, the run going on now is what counts.
TEST_F(Quests, ARunOfDaysReachedStaysDueAfterTheRunBreaks) {
    constexpr int RunQuest = 3020; // 3, 7 and 30 days in a row
    const qint64 today = QDate(2026, 5, 4).toJulianDay();
    for (const qint64 daysAgo : {9, 8, 7, 6, 5, 1, 0}) // a run of five, broken, and a new one of two
        server.db().run("INSERT OR IGNORE INTO attendance_days VALUES (1, ?)", today - daysAgo);
    const QuestInfoPtr run = record(RunQuest);
    EXPECT_EQ(run->state, QuestState::Reward);
    EXPECT_EQ(run->progressValue, 5);
    me.call(Quest::QuestRewardReq{.questIndex = RunQuest});
    const QuestInfoPtr next = record(RunQuest);
    EXPECT_EQ(next->repeatCount, 2);
    EXPECT_EQ(next->state, QuestState::InProgress) << "seven days to go";
    EXPECT_EQ(next->progressValue, 2) << "the new run, not the best one";
}

TEST_F(Quests, TheGameTellsOnlyOfVisitsAndTheAccountListsEveryOfferedQuest) {
    me.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::Daily_Exp});
    EXPECT_EQ(record(1001)->progressValue, 0) << "experience is counted from lessons alone";
    me.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::Daily_StudyRecord});
    EXPECT_EQ(record(StudyRecordQuest)->progressValue, 0) << "a look at the study record is counted as it is asked";
    me.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::Guide_MyCardVisit});
    EXPECT_EQ(record(2)->state, QuestState::Reward);

    EXPECT_FALSE(record(1006)) << "the battle quests are not offered";
    EXPECT_TRUE(
        std::ranges::any_of(*me.account()->questList, [](const QuestInfoPtr& q) { return q->questIndex == 1001; }));
}

/// The game asks for the study record again under the same id when the answer was lost: the look counts once.
TEST_F(Quests, ALookAtTheStudyRecordAskedAgainCountsOnce) {
    EXPECT_EQ(me.sendTwice(Operator::DashboardPageInfoReq, serialize(User::DashboardPageInfoReq{}), "look").status,
              200);
    EXPECT_EQ(record(StudyRecordQuest)->progressValue, 1);
    EXPECT_EQ(record(StudyRecordQuest)->state, QuestState::Reward);
}

/// The quest of checking the rankings leads to the menu's rankings: the friends' ranking is not that look.
TEST_F(Quests, OnlyTheMenusRankingsDoTheQuestOfCheckingTheRankings) {
    constexpr int RankingsQuest = 6;
    me.call(Ranking::RankingReq{
        .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Memebers});
    EXPECT_EQ(record(RankingsQuest)->state, QuestState::InProgress) << "the friends' ranking";
    me.call(Ranking::RankingReq{
        .kind = RankingKind::BattleScore, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    EXPECT_EQ(record(RankingsQuest)->state, QuestState::Reward) << "a tab of the menu's rankings";
}

TEST_F(Quests, ALookAtTheRankingsAskedAgainCountsOnce) {
    constexpr int RankingsQuest = 6;
    const Ranking::RankingReq look{
        .kind = RankingKind::BattleScore, .span = RankingSpan::Overall, .range = RankingRange::Top100};
    EXPECT_EQ(me.sendTwice(Operator::RankingReq, serialize(look), "look").status, 200);
    EXPECT_EQ(record(RankingsQuest)->progressValue, 1);
}

/// The quest that a check tells of, by index, or 0.
int toldIn(const Quest::SevenDaysPlanQuestCompleteCheckAck& ack) {
    if (!ack.questInfo)
        return 0;
    EXPECT_EQ(ack.questInfo->state, QuestState::Closed);
    return ack.questInfo->questIndex;
}

/// The learner's total of an item as the answer reports it, or nothing.
std::optional<int> totalIn(const QList<UserItemInfoPtr>& items, int itemIndex) {
    const auto item = std::ranges::find(items, itemIndex, [](const UserItemInfoPtr& i) { return int(i->itemIndex); });
    return item == items.end() ? std::nullopt : std::optional((*item)->itemCount);
}

TEST_F(Quests, ThePlanTellsOfEachClosedQuestOnceWithTheNewTotalsWhileItRuns) {
    TestClient newcomer = TestClient::guest(server, "newcomer"); // whose first day is the clock's today
    server.joinThePlansTrial(2);
    const auto check = [&] { return newcomer.call(Quest::SevenDaysPlanQuestCompleteCheckReq{}); };
    const auto keys = [&] { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 2"); };
    const Quest::SevenDaysPlanQuestCompleteCheckAck nothing = check();
    EXPECT_FALSE(nothing.questInfo);
    EXPECT_FALSE(nothing.rewardItems.isSet()) << "nothing paid";

    const int before = keys();
    newcomer.call(User::MyUserInfoReq{}); // day 1's visit to the own profile
    const Quest::SevenDaysPlanQuestCompleteCheckAck first = check();
    EXPECT_EQ(toldIn(first), 5012);
    EXPECT_EQ(keys(), before + 10) << "the quest's reward, paid as it is told";
    EXPECT_EQ(totalIn(first.rewardItems, GoldKeyItem), before + 10) << "the new total";
    const Quest::SevenDaysPlanQuestCompleteCheckAck again = check();
    EXPECT_EQ(toldIn(again), 0);
    EXPECT_FALSE(again.rewardItems.isSet());
    EXPECT_EQ(keys(), before + 10);

    // Day 2's goal, met, closes day 1's goal too: both are paid at the first check, which tells of day 1's, and the
    // next of today's. An answer lost on the way is answered again as it was, and pays nothing more.
    server.advanceClock(24 * 3600);
    server.db().run("INSERT INTO study_days VALUES (2, ?, 600, 1)", QDate(2026, 5, 5).toJulianDay());
    const QByteArray request = ThPacket::serialize(Quest::SevenDaysPlanQuestCompleteCheckReq{});
    const TestServer::Reply answered = newcomer.post(Operator::SevenDaysPlanQuestCompleteCheckReq, request, "day-2");
    Quest::SevenDaysPlanQuestCompleteCheckAck second;
    TestServer::read(answered.body, second);
    EXPECT_EQ(toldIn(second), 5011);
    EXPECT_EQ(totalIn(second.rewardItems, GoldKeyItem), before + 35);
    EXPECT_EQ(newcomer.post(Operator::SevenDaysPlanQuestCompleteCheckReq, request, "day-2").body, answered.body);
    EXPECT_EQ(keys(), before + 35);
    const Quest::SevenDaysPlanQuestCompleteCheckAck third = check();
    EXPECT_EQ(toldIn(third), 5021);
    EXPECT_FALSE(third.rewardItems.isSet()) << "paid already";
    EXPECT_EQ(toldIn(check()), 0);

    server.advanceClock(6 * 24 * 3600);
    server.db().run("DELETE FROM seven_days_told");
    EXPECT_FALSE(check().questInfo) << "the plan is over";
}

TEST_F(Quests, ThePlanClosesEachKindOfQuestByWhatTheLearnerDidFromItsDayOn) {
    TestClient newcomer = TestClient::guest(server, "newcomer");
    const auto states = [&] {
        QMap<int, QuestState> states;
        const Quest::SevenDaysPlanInfoAck plan = newcomer.call(Quest::SevenDaysPlanInfoReq{});
        for (const QList<QuestInfoPtr>& day : *plan.questList) {
            for (const QuestInfoPtr& quest : day)
                states[quest->questIndex] = quest->state;
        }
        return states;
    };
    newcomer.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::SevenDays_VisitFAQ});
    server.advanceClock(6 * 24 * 3600); // the plan's last day, on which every quest is open
    EXPECT_EQ(states().value(5033), QuestState::InProgress) << "the help page seen before the quest's third day";

    server.db().run("UPDATE learners SET gold_keys = 100 WHERE id = 2");
    const struct {
        int quest;
        std::function<void()> done;
    } cases[] = {
        {5022,
         [&] {
             newcomer.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::SevenDays_CardAutoPlayer});
         }},
        {5033,
         [&] { newcomer.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::SevenDays_VisitFAQ}); }},
        {5053,
         [&] {
             newcomer.call(Ranking::RankingReq{
                 .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Top100});
         }},
        {5063, [&] { newcomer.call(Contents::ServiceContentsInfoListReq{}); }},
        {5023,
         [&] {
             server.db().run("INSERT INTO user_cards (learner_id, course, card) SELECT id, course, 1 FROM learners "
                             "WHERE id = 2"); // the unit opens with its first card
             newcomer.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1});
             newcomer.call(Quiz::QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 30});
         }},
        {5073,
         [&] {
             server.db().run(
                 "INSERT INTO study_groups (id, guid, name, leader_id, created_at) VALUES (90, x'90', 'G', 1, 0)");
             server.db().run("INSERT INTO study_group_members VALUES (2, 90, ?)", PlansLastDay.toSecsSinceEpoch());
         }},
    };
    for (const auto& [quest, done] : cases) {
        EXPECT_EQ(states().value(quest), QuestState::InProgress) << quest;
        done();
        EXPECT_EQ(states().value(quest), QuestState::Closed) << quest;
    }
    newcomer.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::SevenDays_TryQuiz});
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM seven_days_done WHERE kind = ?",
                                      QuestCompleteType::SevenDays_TryQuiz),
              1)
        << "the game tells only of what the server cannot see";
}

// The plan stays the one of the course that it began in: in another course home names that course for the plan's
// quests, the plan lists the same quests, and a goal met once is paid once.
TEST_F(Quests, ThePlanKeepsToTheCourseThatItBeganInWhicheverCourseTheLearnerIsIn) {
    TestClient newcomer = TestClient::guest(server, "newcomer");
    server.joinThePlansTrial(2);
    const auto planCourse = [&] {
        const auto home = newcomer.call(StudyBuilding::BuildingInfoReq{});
        return home.sevenDaysPlanInfo ? *home.sevenDaysPlanInfo->startContentsType : ContentsType::None;
    };
    const auto quests = [&] {
        QList<int> indexes;
        const Quest::SevenDaysPlanInfoAck plan = newcomer.call(Quest::SevenDaysPlanInfoReq{});
        for (const QList<QuestInfoPtr>& day : *plan.questList) {
            for (const QuestInfoPtr& quest : day)
                indexes.append(quest->questIndex);
        }
        return indexes;
    };
    const auto keys = [&] { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 2"); };
    newcomer.call(Login::ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    ASSERT_EQ(planCourse(), ContentsType::EverydayLife);
    const QList<int> basic = quests();
    ASSERT_TRUE(basic.contains(5011));
    server.db().run("INSERT INTO study_days VALUES (2, ?, 600, 1)", QDate(2026, 5, 4).toJulianDay());
    EXPECT_EQ(toldIn(newcomer.call(Quest::SevenDaysPlanQuestCompleteCheckReq{})), 5011);
    const int paid = keys();

    for (const ContentsType course : {ContentsType::SmallTalk, ContentsType::TravelWords}) {
        newcomer.call(Login::ContentsInfoReq{.contentsType = course});
        EXPECT_EQ(planCourse(), ContentsType::EverydayLife) << "in " << enumName(course).toStdString();
        EXPECT_EQ(quests(), basic);
        EXPECT_EQ(toldIn(newcomer.call(Quest::SevenDaysPlanQuestCompleteCheckReq{})), 0);
        EXPECT_EQ(keys(), paid) << "the goal met is paid once";
    }
}

TEST_F(Quests, EachClosedQuestOfThePlanPaysOnceAndFifteenPayThePlansReward) {
    TestClient newcomer = TestClient::guest(server, "newcomer");
    server.joinThePlansTrial(2);
    server.advanceClock(6 * 24 * 3600); // day 7, on which every quest of the plan is open
    const auto keys = [&] { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 2"); };
    const auto wallpapers = [&] {
        return server.db()
            .value<int>("SELECT count FROM items WHERE learner_id = 2 AND item_index = 10200002")
            .value_or(0);
    };
    const auto check = [&] { return newcomer.call(Quest::SevenDaysPlanQuestCompleteCheckReq{}); };
    const int before = keys();

    // Six quests of days 1 to 6, worth 10 keys each.
    for (const QuestCompleteType told :
         {QuestCompleteType::SevenDays_CardAutoPlayer, QuestCompleteType::SevenDays_VisitFAQ})
        newcomer.call(Quest::UpdateQuestProgressValueNtf{.type = told});
    newcomer.call(Contents::ServiceContentsInfoListReq{});
    newcomer.call(Ranking::RankingReq{
        .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    newcomer.call(User::MyUserInfoReq{});
    newcomer.call(Quiz::ProficiencyTestInfoReq{});
    newcomer.call(Quiz::ProficiencyTestResultReq{.takeScore = 0});
    check();
    EXPECT_EQ(keys(), before + 60);
    check();
    EXPECT_EQ(keys(), before + 60) << "each once";
    EXPECT_EQ(wallpapers(), 0) << "six stars";

    // Three cards reviewed today close two quests more, and today's goal met closes the goal of every day.
    for (int card = 1; card <= 3; ++card) {
        server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes, last_studied) "
                        "VALUES (2, 5, ?, 3, ?)",
                        card, PlansLastDay);
    }
    server.db().run("INSERT OR REPLACE INTO study_days VALUES (2, ?, 600, 1)", PlansLastDay.date().toJulianDay());
    EXPECT_EQ(totalIn(check().rewardItems, 10200002), 1) << "the wallpaper's stack, told with the new balances";
    EXPECT_EQ(wallpapers(), 1) << "fifteen stars";
    check();
    EXPECT_EQ(wallpapers(), 1);
}

TEST_F(Quests, AQuestClosedLateOnThePlansLastDayIsPaidOnArrivalAfterItsEndToLearnersOfItsTrialOnly) {
    TestClient newcomer = TestClient::guest(server, "newcomer");
    TestClient outsider = TestClient::guest(server, "outsider");
    server.joinThePlansTrial(2);
    const auto keys = [&](int learner) {
        return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = ?", learner);
    };
    const auto stars = [&] { return *newcomer.call(Quest::SevenDaysPlanInfoReq{}).totalObtainStars; };
    const auto arrive = [&](TestClient& learner) { // signing in, as the game does, and then home
        Login::AccountDataAck account;
        ProtocolUtil(learner.call(Login::AccountDataReq{}).accountData).GetAccountDataAck(account);
        contentsInfo(learner);
        return *account.goldKey;
    };
    server.advanceClock(6 * 24 * 3600 + 11 * 3600); // late on the plan's last day, after home's last check
    for (TestClient* learner : {&newcomer, &outsider})
        learner->call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::SevenDays_VisitFAQ});
    const int starsBefore = stars();
    const int before = keys(2);
    const int outsiders = keys(3);

    server.advanceClock(2 * 3600); // just after midnight
    newcomer.call(User::MyUserInfoReq{});
    EXPECT_EQ(stars(), starsBefore) << "what is done after the plan counts for none of its quests";
    EXPECT_TRUE(hasNotice(contentsInfo(newcomer), ContentsNoticeFlag::SevenDaysPlanEnd)) << "home, still signed in";
    EXPECT_EQ(keys(2), before) << "home's answer carries no balances, so home pays nothing";
    EXPECT_EQ(arrive(newcomer), before + 10) << "the help page's keys, in the account that the game loads";
    EXPECT_EQ(keys(2), before + 10);
    EXPECT_EQ(arrive(outsider), outsiders) << "a learner never shown the plan";
    EXPECT_EQ(keys(3), outsiders);

    const Quest::SevenDaysPlanQuestCompleteCheckAck late =
        newcomer.call(Quest::SevenDaysPlanQuestCompleteCheckReq{}); // a guide's end
    EXPECT_EQ(toldIn(late), 0) << "no popup for a plan that is over";
    EXPECT_FALSE(late.rewardItems.isSet());
    server.db().run("DELETE FROM seven_days_paid WHERE quest_index > 0");
    arrive(newcomer);
    EXPECT_EQ(keys(2), before + 10) << "paid on the first arrival only";
}

TEST_F(Quests, ALearnerNeverShownThePlanIsToldOfNoneOfItsQuestsAndPaidNothing) {
    TestClient outsider = TestClient::guest(server, "outsider");
    const auto keys = [&] { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 2"); };
    const int before = keys();
    server.advanceClock(2 * 24 * 3600); // day 3, the help page's
    outsider.call(Quest::UpdateQuestProgressValueNtf{.type = QuestCompleteType::SevenDays_VisitFAQ});
    const Quest::SevenDaysPlanQuestCompleteCheckAck check =
        outsider.call(Quest::SevenDaysPlanQuestCompleteCheckReq{}); // as any guide's end sends it
    EXPECT_FALSE(check.questInfo);
    EXPECT_FALSE(check.rewardItems.isSet());
    EXPECT_EQ(keys(), before);

    server.joinThePlansTrial(2);
    EXPECT_EQ(toldIn(outsider.call(Quest::SevenDaysPlanQuestCompleteCheckReq{})), 5033) << "once in the trial";
    EXPECT_EQ(keys(), before + 10);
}

// A tester plays the plan's trial by giving it to the server as it starts, as to the game: every learner is in it,
// whatever the database names, and so is told of each closed quest and paid; the account names the group too, in place
// of the group of the same test that the database names for the learner.
TEST_F(Quests, ATrialThatTheServerIsGivenAsItStartsIsEveryLearnersAndPaysThem) {
    server.setTestGroups({"7PlanABTest=Apply"});
    server.setClock(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC));
    TestClient newcomer = TestClient::guest(server, "newcomer");
    server.db().run("INSERT INTO test_groups VALUES (2, '7PlanABTest', 'Unapplied', '')");
    const auto keys = [&] { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 2"); };
    Login::AccountDataAck account;
    ProtocolUtil(newcomer.call(Login::AccountDataReq{}).accountData).GetAccountDataAck(account);
    EXPECT_TRUE(account.groupTestInfo->contains(R"("type":"7PlanABTest")")) << account.groupTestInfo->toStdString();
    EXPECT_TRUE(account.groupTestInfo->contains(R"("group":"Apply")"));
    EXPECT_FALSE(account.groupTestInfo->contains(R"("group":"Unapplied")")) << "the table's group is replaced";

    const int before = keys();
    newcomer.call(User::MyUserInfoReq{}); // day 1's visit to the own profile
    EXPECT_EQ(toldIn(newcomer.call(Quest::SevenDaysPlanQuestCompleteCheckReq{})), 5012);
    EXPECT_EQ(keys(), before + 10);
}

TEST_F(Quests, ThePlansEndIsToldOnceAtTheFirstArrivalAfterItsLastDay) {
    TestClient newcomer = TestClient::guest(server, "newcomer");
    const auto toldOfTheEnd = [&] { return hasNotice(contentsInfo(newcomer), ContentsNoticeFlag::SevenDaysPlanEnd); };
    EXPECT_FALSE(toldOfTheEnd());
    server.advanceClock(6 * 24 * 3600);
    EXPECT_FALSE(toldOfTheEnd()) << "the seventh day still belongs to the plan";
    server.advanceClock(24 * 3600);
    EXPECT_TRUE(toldOfTheEnd());
    EXPECT_FALSE(toldOfTheEnd()) << "once";
}

} // namespace
