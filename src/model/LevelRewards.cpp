/*
 * Stores new experience through SetExp and, when isLevelUp says so, pays out each level crossed.
 */
#include "model/LevelRewards.h"

#include "model/Balances.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "tables/LevelUpTable.h"

namespace MyAccount {
namespace {

void takeLevelRewards(int level) {
    for (const UserItemInfo& reward : LevelUpTable::GetLevelInfoByLevel(level)->rewardItemList)
        AddPaid(reward);
}

} // namespace

void takeEarnedExp(int totalExp, bool isLevelUp) {
    // Read before SetExp moves it: from level 3 to 5 the loop pays 4 and 5.
    const int levelBefore = Level();
    SetExp(totalExp);
    for (int level = levelBefore + 1; isLevelUp && level <= Level(); ++level)
        takeLevelRewards(level);
}

} // namespace MyAccount
