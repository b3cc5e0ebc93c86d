/*
 * Levels are derived from total experience rather than stored here, so add compares the level
 * before and after the gain and pays the items of each one crossed.
 */
#include "server/progress/Experience.h"

#include "server/accounts/Items.h"
#include "tables/LevelUpTable.h"

namespace Server::Experience {

bool add(Call& call, int exp) {
    const int oldLevel = LevelUpTable::GetLevel(call.me().exp);
    call.me().exp += exp;
    const int newLevel = LevelUpTable::GetLevel(call.me().exp);
    // Going from level 3 to 5 pays 4 and 5, not 3.
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        for (const UserItemInfo& reward : LevelUpTable::GetLevelInfoByLevel(level)->rewardItemList)
            Items::give(call.db, call.me(), reward.itemIndex, reward.itemCount);
    }
    return newLevel > oldLevel;
}

} // namespace Server::Experience
