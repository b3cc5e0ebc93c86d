#include "events/quests/QuestManager.h"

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

} // namespace
