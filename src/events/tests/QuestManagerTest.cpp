#include "events/quests/QuestManager.h"
#include "core/AppConfig.h"
#include "events/quests/QuestItem.h"
#include "model/MyAccount.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/ItemTable.h"

#include <gtest/gtest.h>

namespace {

using Key = QuestManager::SortKey;

QuestTable::Quest quest(int index, QList<int> goals = {10}) {
    QuestTable::Quest quest;
    quest.index = index;
    quest.completeValue = std::move(goals);
    return quest;
}

Key keyOf(const QuestTable::Quest& quest, QuestState state, int progress = 0) {
    return QuestManager::sortKey(
        quest, QuestInfo{.questIndex = quest.index, .state = state, .progressValue = progress, .repeatCount = 1});
}

TEST(QuestManager, PercentagesRoundHalvesToEvenAndAreNotBounded) {
    const std::vector<std::tuple<int, int, qint64>> cases{{1, 8, 12},    {3, 25, 12}, {3, 8, 38},   {37, 100, 37},
                                                          {15, 10, 150}, {5, 8, 62},  {27, 200, 14}};
    for (const auto& [progress, goal, percent] : cases)
        EXPECT_EQ(QuestManager::progressPercentage(progress, goal), percent) << progress << " of " << goal;
}

TEST(QuestManager, RewardsComeFirstThenTheFurthestOnThenTheClosedEachByIndex) {
    const auto under = [](int index, int progress, int goal) {
        return keyOf(quest(index, {goal}), QuestState::InProgress, progress);
    };
    EXPECT_LT(under(1, 1, 8), under(2, 3, 25)) << "12 % against 12 %: the lower index";
    EXPECT_LT(under(9, 3, 8), under(1, 37, 100)) << "38 % before 37 %";
    EXPECT_LT(under(9, 15, 10), under(1, 10, 10)) << "past the goal before at it";
    EXPECT_LT(keyOf(quest(900), QuestState::Reward), under(1, 99, 100));
    EXPECT_LT(under(9, 0, 10), keyOf(quest(1), QuestState::Closed, 10));
    EXPECT_LT(keyOf(quest(1), QuestState::Reward), keyOf(quest(2), QuestState::Reward));

    // A step without a goal counts as not begun, and a record the server has not started sorts with those under way.
    EXPECT_EQ(keyOf(quest(5, {}), QuestState::InProgress, 3), under(5, 0, 10));
    EXPECT_EQ(keyOf(quest(5), QuestState::Ready, 5), under(5, 5, 10));
}

using QuestRows = EngineTest;

TEST_F(QuestRows, TheSameQuestsFillTheRowsTheyHaveAndOthersMakeNewOnes) {
    const auto shared = [](int index) { return std::make_shared<const QuestTable::Quest>(quest(index)); };
    const QList<QuestTable::QuestPtr> two{shared(1), shared(2)};
    QuestList list;
    int resets = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { ++resets; });
    list.fill(two);
    QuestItem* first = list.at(0);

    list.fill({shared(1), shared(2)});
    EXPECT_EQ(resets, 1) << "a view keeps its rows";
    EXPECT_EQ(list.at(0), first);

    for (const QList<QuestTable::QuestPtr>& other :
         {QList{shared(2), shared(1)}, QList{shared(1)}, QList{shared(1), shared(2), shared(3)}}) {
        list.fill(other);
        ASSERT_EQ(list.rowCount(), other.size());
        EXPECT_EQ(list.at(0)->questIndex(), other.first()->index);
    }
    EXPECT_EQ(resets, 4);
}

TEST_F(QuestRows, AClaimAddsItsExperienceOnlyWhenTheServerPaidIt) {
    TableManager::readBuiltInTables();
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
        ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, 1)}}));
    MyAccount::SetExp(100);
    QuestTable::Quest step = quest(7);
    step.rewardInfoList = {{.type = RewardType::Exp, .count = 30}};

    // A step claimed already, from the quest list say, is answered without totals: nothing is paid twice.
    EXPECT_FALSE(takeQuestReward(step, 1, ThPacket::Quest::QuestRewardAck{.questIndex = 7, .rewardItems = {}}));
    EXPECT_EQ(MyAccount::Exp(), 100);

    const auto rubies =
        std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = ItemTable::GetRubyItemIndex(), .itemCount = 45});
    EXPECT_TRUE(takeQuestReward(step, 1, ThPacket::Quest::QuestRewardAck{.questIndex = 7, .rewardItems = {{rubies}}}));
    EXPECT_EQ(MyAccount::Exp(), 130);
    EXPECT_EQ(MyAccount::Ruby(), 45);
}

/// A learner's quest records, over a server whose answers the test chooses.
class HeldQuests : public EngineTest {
protected:
    HeldQuests() {
        TableManager::readBuiltInTables();
        main = QuestTable::GetQuests(QuestType::Guide, AppConfig::Instance().CountryType).first()->index;
        AppConfig::Instance().IPAdress = server.url();
        AppConfig::Instance().ConnectType = PacketConst::ConnectType::Dev;
        server.answer<ThPacket::Quest::QuestInfoReq>({.questInfo = record(7)});
        server.answer<ThPacket::Etc::ChangedInfoReq>({.questList = QList{std::make_shared<QuestInfo>(record(8))}});
    }

    static void holdAccount(char learner) {
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
            ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, learner)}}));
    }

    /// The main quest's record on the server, with some progress.
    QuestInfo record(int progress) const {
        return {.questIndex = main, .state = QuestState::InProgress, .progressValue = progress, .repeatCount = 1};
    }

    int progress() const { return *quests.findQuestInfo(main)->progressValue; }

    TestServer server;
    QuestManager& quests = QuestManager::Instance();
    int main = 0; ///< The first main quest.
};

TEST_F(HeldQuests, TheSameLearnersAccountReadAgainKeepsTheMainQuest) {
    holdAccount(1);
    quests.Init();
    ASSERT_EQ(quests.CurrentMainGuideQuestIndex(), main);
    holdAccount(1); // as after a sign-in is linked
    EXPECT_TRUE(quests.IsCompleteInit());
    EXPECT_EQ(quests.CurrentMainGuideQuestIndex(), main);

    holdAccount(2);
    EXPECT_FALSE(quests.IsCompleteInit()) << "another learner starts from their own records";
    EXPECT_EQ(quests.CurrentMainGuideQuestIndex(), -1);
}

TEST_F(HeldQuests, AnswersComeToTheLearnerWhoAskedAndNotToTheNext) {
    holdAccount(1);
    quests.Init();
    quests.UpdateQuestInfo(main);
    step(0.2);
    EXPECT_EQ(progress(), 7);
    quests.ChangedInfoReq();
    step(0.2);
    EXPECT_EQ(progress(), 8);

    // The first try is lost on the way, so that the answer comes after the next learner has signed in.
    const std::pair<const char*, std::function<void()>> asks[]{
        {"QuestInfoReq", [this] { quests.UpdateQuestInfo(main); }},
        {"ChangedInfoReq", [this] { quests.ChangedInfoReq(); }}};
    for (const auto& [operation, ask] : asks) {
        holdAccount(1);
        quests.Init();
        server.inject(operation, {.cutsOff = true});
        ask();
        MyAccount::SetAccountData(nullptr);
        holdAccount(2);
        quests.Init();
        step(6);
        EXPECT_EQ(server.count(operation), 3) << operation;
        EXPECT_EQ(progress(), 0) << operation << ": the first learner's answer came after they had gone";
    }
}

// Home and the list each look for changes: the records of a look answered after a later one's are older, and stay out;
// a look whose answer was not taken, as home leaves one for another course, holds back none made before it.
TEST_F(HeldQuests, ChangesOfALookOvertakenByALaterOneStayOut) {
    holdAccount(1);
    quests.Init();
    const auto take = [this](quint64 look, int progress) {
        return quests.takeChangedQuests(look, {std::make_shared<QuestInfo>(record(progress))});
    };
    const quint64 first = quests.lookForChanges();
    const quint64 second = quests.lookForChanges();
    EXPECT_TRUE(take(second, 5));
    EXPECT_FALSE(take(first, 3));
    EXPECT_EQ(progress(), 5);

    const quint64 third = quests.lookForChanges();
    quests.lookForChanges(); // answered for another course, and so not taken
    EXPECT_TRUE(take(third, 6));
    EXPECT_EQ(progress(), 6);
}

// What depends on several records, as home's main quest does, hears of a change once all of it is in: a look's records
// together, a claim's alone, and nothing of a look that came too late.
TEST_F(HeldQuests, FollowersHearOfAChangeOnceItIsStoredWhole) {
    holdAccount(1);
    quests.Init();
    const QList<QuestTable::QuestPtr> guides =
        QuestTable::GetQuests(QuestType::Guide, AppConfig::Instance().CountryType);
    ASSERT_GE(guides.size(), 3);
    const int next = guides.at(1)->index;
    QList<std::pair<int, QuestState>> heard;
    const auto follow = QObject::connect(&quests, &QuestManager::questsStored, [&] {
        const int index = quests.CurrentMainGuideQuestIndex();
        heard.append({index, *quests.findQuestInfo(index)->state});
    });
    const auto info = [](int index, QuestState state) {
        return std::make_shared<QuestInfo>(
            QuestInfo{.questIndex = index, .state = state, .progressValue = 1, .repeatCount = 1});
    };

    const quint64 late = quests.lookForChanges();
    EXPECT_TRUE(quests.takeChangedQuests(quests.lookForChanges(),
                                         {info(main, QuestState::Closed), info(next, QuestState::Reward)}));
    EXPECT_FALSE(quests.takeChangedQuests(late, {info(main, QuestState::Reward)}));
    quests.ChangeQuestInfo(info(next, QuestState::Closed));
    quests.ChangeQuestInfo(nullptr);
    QObject::disconnect(follow);
    const QList<std::pair<int, QuestState>> expected{{next, QuestState::Reward},
                                                     {guides.at(2)->index, QuestState::InProgress}};
    EXPECT_EQ(heard, expected);
}

} // namespace
