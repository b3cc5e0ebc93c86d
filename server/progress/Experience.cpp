#include "server/progress/Experience.h"

#include "server/accounts/Items.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"

namespace Server::Experience {
namespace {

void give(Call& call, const UserItemInfo& reward) {
    if (ItemTable::IsGoldKey(reward.itemIndex))
        call.me().goldKeys += reward.itemCount;
    else if (ItemTable::IsRuby(reward.itemIndex))
        call.me().rubies += reward.itemCount;
    else
        Items::add(call.db, call.me().id, reward.itemIndex, reward.itemCount);
}

} // namespace

bool add(Call& call, int exp) {
    const int oldLevel = LevelUpTable::GetLevel(call.me().exp);
    call.me().exp += exp;
    const int newLevel = LevelUpTable::GetLevel(call.me().exp);
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        for (const UserItemInfo& reward : LevelUpTable::GetLevelInfoByLevel(level)->rewardItemList)
            give(call, reward);
    }
    return newLevel > oldLevel;
}

} // namespace Server::Experience
