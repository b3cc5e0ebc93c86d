#include "model/LevelRewards.h"

#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"

namespace MyAccount {
namespace {

void takeLevelRewards(int level) {
    for (const UserItemInfo& reward : LevelUpTable::GetLevelInfoByLevel(level)->rewardItemList) {
        if (ItemTable::IsGoldKey(reward.itemIndex))
            SetGoldKey(GoldKey() + reward.itemCount);
        else if (ItemTable::IsRuby(reward.itemIndex))
            SetRuby(Ruby() + reward.itemCount);
        else
            ItemUtil::AddItem(reward.itemIndex, reward.itemCount);
    }
}

} // namespace

void takeEarnedExp(int totalExp, bool isLevelUp) {
    const int levelBefore = Level();
    SetExp(totalExp);
    for (int level = levelBefore + 1; isLevelUp && level <= Level(); ++level)
        takeLevelRewards(level);
}

} // namespace MyAccount
