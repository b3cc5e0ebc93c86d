/*
 * Exercises the challenge cards, the progress bar, the reward list, the ranking page and the
 * guide's hold on the popup, using records built by hand in place of server answers. The fixture
 * loads the built-in tables and English texts, which the expected strings and medal thresholds
 * rest on. Time moves by step and sleepThePhone, except in the one test that restarts the engine
 * in real time to count frames.
 */
#include "core/StringExtension.h"
#include "events/challenges/ChallengeProgressControl.h"
#include "events/challenges/NewChallengeGroup.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "events/challenges/Popup_NewChallengeDetail.h"
#include "events/challenges/Popup_NewChallengeReward.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Challenge.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/StringTable.h"
#include "tables/progress/ChallengeTable.h"
#include "ui/popup/PopupCreator.h"

#include <QEventLoop>

namespace {

using namespace ThPacket::Challenge;

/// The combo challenge of the built-in table: bronze at 20, silver at 50 and gold at 100.
class ChallengeRules : public EngineTest {
protected:
    // The tests compare whole English sentences, so both the tables and the texts have to be
    // loaded before a card is filled.
    ChallengeRules() {
        TableManager::readBuiltInTables();
        StringTable::Instance().readBuiltIn(LanguageType::English);
    }

    // The default of 100 seconds left is under a day, so a record made without a second argument
    // is still running.
    static ChallengeInfo combo(int progress, int remain = 100) {
        return {.challengeType = ChallengeType::ComboCount,
                .challengerCount = 8,
                .friendChallengerCount = 2,
                .joined = true,
                .endRemainTime = remain,
                .progressValue = progress};
    }

    // Without a guid the nickname serves as one, which lets a test name a learner in
    // friendRequestUsers by nickname.
    static RankingItemPtr entry(const QString& nickname, int rank, int value, const QByteArray& guid = {}) {
        return std::make_shared<RankingItem>(
            RankingItem{.rank = rank,
                        .value = value,
                        .memberItem = std::make_shared<MemberItem>(MemberItem{
                            .userGUID = guid.isEmpty() ? nickname.toLatin1() : guid, .nickname = nickname})});
    }
    /// A top ranking of that many learners, "Learner1" first with a hundred for each place below it, and the
    /// learner's own entry; none asked for friendship.
    static std::shared_ptr<ChallengeTopRankingAck> ranked(int learners, RankingItemPtr mine) {
        auto top = std::make_shared<ChallengeTopRankingAck>();
        top->myRanking = std::move(mine);
        QList<RankingItemPtr> entries;
        // For four learners the values run 400, 300, 200 and 100, so the last place has 100
        // whatever the length.
        for (int place = 1; place <= learners; ++place)
            entries.append(entry("Learner" + QString::number(place), place, 100 * (learners + 1 - place)));
        top->rankingItems = entries;
        top->friendRequestUsers = QList<QByteArray>{};
        return top;
    }
};

TEST_F(ChallengeRules, TheRemainingDaysAreCountedUp) {
    // Every day begun counts as a whole one: 86400 seconds are 1 day, one second more makes 2, and
    // 200000, about 2.3 days, make 3.
    for (const auto& [seconds, days] : {std::pair{0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {200000, 3}})
        EXPECT_EQ(ChallengeRemainingDays(seconds), days) << seconds;
}

// A card left open counts its days down and, once its challenge has ended, shows it finished: also when the phone slept
// over the end, which the game's timers did not see go by.
TEST_F(ChallengeRules, AnOpenCardCountsItsDaysDownAndShowsItsChallengeFinishedOnceItEnds) {
    NewChallengeGroup card;
    // A day and a minute are left, which counts as 2 days.
    card.InitReady(combo(0, 86400 + 60));
    EXPECT_EQ(card.date(), "2 days left");
    // 61 seconds take it just below a full day, to 86399 seconds.
    step(61);
    EXPECT_EQ(card.date(), "1 day left");
    EXPECT_FALSE(card.hasEnded());
    // The sleep is one second longer than the time left, so the end falls inside it.
    sleepThePhone(86400);
    step();
    EXPECT_EQ(card.date(), "Finished");
    EXPECT_TRUE(card.hasEnded());
    // The same card is filled again, so the ended state of the earlier challenge must not linger.
    card.InitInProgress(combo(0, 30));
    EXPECT_EQ(card.date(), "1 day left");
    EXPECT_FALSE(card.hasEnded());
    step(31);
    EXPECT_EQ(card.date(), "Finished");
    EXPECT_TRUE(card.hasEnded());
    // A record that comes with no time left reads 0 days and stays open: its Join tells the learner it is over.
    card.InitReady(combo(0, 0));
    EXPECT_EQ(card.date(), "0 days left");
    EXPECT_FALSE(card.hasEnded());
    // Time passing must not turn this card to Finished either.
    step(1);
    EXPECT_EQ(card.date(), "0 days left");
    card.InitComplete({.challengeType = ChallengeType::ComboCount, .month = 5, .rank = 0, .grade = MedalType::Max});
    EXPECT_FALSE(card.hasEnded()) << "a finished card is not an open one that ended";
}

// While it waits for its next day, an open card asks for no frames: a still screen of challenges costs nothing.
TEST_F(ChallengeRules, AnOpenCardMakesNoFramesWhileItsDaysCountDown) {
    restartEngine(GameClock::Mode::RealTime);
    // The texts are read again for the restarted engine, as the date below is compared in English.
    StringTable::Instance().readBuiltIn(LanguageType::English);
    NewChallengeGroup card;
    card.InitReady(combo(0, 2 * ChallengeDay));
    const qint64 before = GameClock::frameCount();
    QEventLoop loop;
    // The event loop runs for 0.3 seconds of real time, so that any frames the card asks for can
    // happen.
    after(&loop, 0.3, [&] { loop.quit(); });
    loop.exec();
    // A few frames are allowed for the start. A card that asked for one continually would make
    // about 18 in that time at 60 frames a second.
    EXPECT_LE(GameClock::frameCount() - before, 3);
    EXPECT_EQ(card.date(), "2 days left");
}

// The fill is the progress divided by the next medal's threshold, not by the stretch since the
// last one: 35 on the way to 50 gives 0.7, where counting from 20 would give 0.5. Reaching 20
// therefore drops the bar from 0.95 to 0.4. Beyond gold it stays at 1. Grade 4 means no medal yet,
// 3 bronze, 2 silver and 1 gold.
TEST_F(ChallengeRules, TheBarFillsFromZeroTowardTheNextMedal) {
    struct Case {
        int progress;
        double fill;
        int from;
        int to;
        QString remaining;
    };
    const std::vector<Case> cases{
        {0, 0, 4, 3, "20 more to bronze"},          {19, 0.95, 4, 3, "1 more to bronze"},
        {20, 0.4, 3, 2, "30 more to silver"},       {35, 0.7, 3, 2, "15 more to silver"},
        {50, 0.5, 2, 1, "50 more to gold"},         {100, 1, 2, 1, "You have the gold medal!"},
        {250, 1, 2, 1, "You have the gold medal!"},
    };
    for (const Case& expected : cases) {
        ChallengeProgressControl bar;
        bar.Init(combo(expected.progress));
        EXPECT_DOUBLE_EQ(bar.fill(), expected.fill) << expected.progress;
        EXPECT_EQ(bar.fromGrade(), expected.from) << expected.progress;
        EXPECT_EQ(bar.toGrade(), expected.to) << expected.progress;
        EXPECT_EQ(bar.remaining(), expected.remaining) << expected.progress;
    }
}

TEST_F(ChallengeRules, MyGradeIsTheOneTheMedalRuleGivesOnTheCardAndInTheRewards) {
    // 19 is one short of bronze and 60 lies between silver and gold; 20 and 100 sit on their
    // thresholds, which already count as reached.
    for (const auto& [progress, grade] : {std::pair{19, "none yet"}, {20, "bronze"}, {60, "silver"}, {100, "gold"}}) {
        NewChallengeGroup card;
        card.InitDetail(combo(progress));
        EXPECT_EQ(card.goalDetailTitle(), QString("My medal: ") + grade);
        Popup_NewChallengeReward rewards;
        rewards.Init(combo(progress));
        EXPECT_EQ(rewards.property("progressGoal").toString(), QString("My medal: ") + grade);
    }
}

TEST_F(ChallengeRules, EachMedalBlockListsItsRewardsAndThoseBelowIt) {
    Popup_NewChallengeReward rewards;
    rewards.Init(combo(35));
    // The blocks run from gold at 0 to bronze at 2. Stopping here when the last is missing keeps
    // the lines below from following a null pointer.
    ASSERT_NE(rewards.rewardGroup(2), nullptr);
    EXPECT_EQ(rewards.rewardGroup(0)->rewardDetail(), "Reach a combo of 100");
    EXPECT_EQ(rewards.rewardGroup(1)->rewardDetail(), "Reach a combo of 50");
    EXPECT_EQ(rewards.rewardGroup(2)->rewardDetail(), "Reach a combo of 20");
    // Rewards of the same item are merged into one entry, so three medals' worth of rewards shows
    // as two.
    EXPECT_EQ(rewards.rewardGroup(0)->rewardCount(), 2) << "gold keys of bronze and silver added up, and rubies";
    EXPECT_EQ(rewards.rewardGroup(1)->rewardCount(), 1) << "silver's gold keys are bronze's item";
    EXPECT_EQ(rewards.rewardGroup(2)->rewardCount(), 1);
}

TEST_F(ChallengeRules, AFinishedCardShowsItsMonthRankAndMedal) {
    NewChallengeGroup card;
    // Rank 0 means no place in the ranking, and grade Max means no medal: it shows icon 4 and
    // brings no rewards.
    card.InitComplete({.challengeType = ChallengeType::ComboCount, .month = 5, .rank = 0, .grade = MedalType::Max});
    EXPECT_EQ(card.title(), "[May] " + StringExtension::KeepWhole("Combo Challenge"));
    EXPECT_EQ(card.rank(), "Rank: not ranked");
    EXPECT_EQ(card.property("gradeIcon").toInt(), 4);
    EXPECT_TRUE(card.property("rewards").toList().isEmpty());
    // Filling the same card again has to replace the rank and the empty reward list left by the
    // first record.
    card.InitComplete({.challengeType = ChallengeType::ComboCount, .month = 12, .rank = 3, .grade = MedalType::Gold});
    EXPECT_EQ(card.rank(), "Rank: 3");
    EXPECT_EQ(card.property("rewards").toList().size(), 2);
}

TEST_F(ChallengeRules, TheTopTwentyOfferFriendshipOnlyToOthersNotYetAsked) {
    // The page finds the learner's own row by comparing nicknames, so the account needs its name
    // before the page is filled.
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
        ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.nickname = "Me"}}));
    auto top = std::make_shared<ChallengeTopRankingAck>();
    top->myRanking = entry("Me", 0, 0);
    QList<RankingItemPtr> entries;
    // 25 entries are more than the page shows. The learner stands third, within the twenty, so
    // that the row's missing friend button can be checked.
    for (int place = 1; place <= 25; ++place)
        entries.append(
            entry(place == 3 ? QString("Me") : "Learner" + QString::number(place), place, 1000 * (26 - place)));
    top->rankingItems = entries;
    // Matches the second entry, whose guid is its nickname.
    top->friendRequestUsers = QList<QByteArray>{"Learner2"};
    NewChallengeRankPage page;
    page.Init(ChallengeType::ComboCount, top);
    // The rows are read by index below, so the test stops here if the count is wrong.
    ASSERT_EQ(page.totalRows().size(), 20);
    EXPECT_EQ(page.myTotalRank()->rank(), "-");
    // First place has 1000 times 25, shown with a thousands separator.
    EXPECT_EQ(page.totalRows()[0]->score(), "25,000");
    EXPECT_TRUE(page.totalRows()[0]->addShown());
    EXPECT_FALSE(page.totalRows()[1]->addShown()) << "asked already";
    EXPECT_FALSE(page.totalRows()[2]->addShown()) << "the learner, by nickname";
}

TEST_F(ChallengeRules, TheTopTwentyMakeTheRowsInViewAtOnceAndTheRestOneAFrame) {
    NewChallengeRankPage page;
    page.BuildTotalRowsInView(3); // the view may lay itself out before the ranking comes
    page.Init(ChallengeType::ComboCount, ranked(8, entry("Me", 0, 0)));
    // The three rows asked for before the ranking came are made as soon as it is there.
    EXPECT_EQ(page.builtTotalRows(), 3);
    page.BuildTotalRowsInView(2);
    EXPECT_EQ(page.builtTotalRows(), 3) << "a row once made stays";
    page.BuildTotalRowsInView(5);
    EXPECT_EQ(page.builtTotalRows(), 5);
    // One frame adds one row beyond those in view, 5 to 6, which spreads the cost of a long list.
    step();
    EXPECT_EQ(page.builtTotalRows(), 6);
    page.BuildTotalRowsInView(30);
    EXPECT_EQ(page.builtTotalRows(), 8) << "no more than there are";
    // With all eight rows made, further frames add nothing.
    step(1);
    EXPECT_EQ(page.builtTotalRows(), 8);
}

TEST_F(ChallengeRules, AStandInPageIsFilledInPlaceAndLetsGoOfTheRowsThatTheRankingLacks) {
    NewChallengeRankPage page;
    page.InitStandIns();
    page.BuildTotalRowsInView(6);
    ASSERT_EQ(page.builtTotalRows(), 6);
    // The list and the learner's own row are kept to prove below that Init fills the same objects
    // instead of making new ones.
    const QVariantList listed = page.totalRowList();
    NewChallengerListItem* const mine = page.myTotalRank();
    EXPECT_EQ(mine->rank(), "-");

    page.Init(ChallengeType::ComboCount, ranked(4, entry("Me", 4, 50)));
    EXPECT_EQ(page.tab(), 0);
    EXPECT_EQ(page.totalRowList(), listed) << "the view's list stays, and so do the rows that it has made";
    EXPECT_EQ(page.myTotalRank(), mine);
    EXPECT_EQ(mine->rank(), "4");
    ASSERT_EQ(page.totalRows().size(), 4);
    EXPECT_EQ(page.totalRows()[0]->nickname(), "Learner1");
    EXPECT_EQ(page.totalRows()[3]->score(), "100");
    EXPECT_EQ(page.builtTotalRows(), 4) << "the stand-ins past the ranking's end are not shown";
    step(1);
    EXPECT_EQ(page.builtTotalRows(), 4);
}

// Stands in for the running guide with a single flag: the popup reads it through
// isChallengeGuideRunning, and ending the guide clears it, which the test can then see.
struct ChallengeGuide : GuideRunners {
    bool isChallengeGuideRunning() const override { return isRunning; }
    void endChallengeGuide() override { isRunning = false; }
    bool isRunning = true;
};

TEST_F(ChallengeRules, WhileTheGuideRunsThePopupHasNoCloseAndNoFinishedTab) {
    Plugs plugs;
    // Plugged in before the popup is created, so that the popup finds the guide running from its
    // first moment.
    ChallengeGuide& guide = plugs.add<ChallengeGuide>();
    auto* popup = PopupCreator::CreatePopup<Popup_NewChallenge>();
    // One record is enough to give the popup the card whose study button is pressed below.
    popup->Init({std::make_shared<ChallengeInfo>(combo(0))});
    EXPECT_FALSE(popup->property("doneTabShown").toBool());
    EXPECT_FALSE(popup->top()->property("closeShown").toBool());
    popup->cards().first()->OnClickChallengeStudy();
    EXPECT_FALSE(guide.isRunning) << "the study button ends the guide";
}

} // namespace
