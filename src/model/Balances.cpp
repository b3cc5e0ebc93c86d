#include "model/Balances.h"

#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"

namespace MyAccount {

int TakeNewTotal(const UserItemInfo& item) {
    const int total = item.itemCount;
    if (ItemTable::IsRuby(item.itemIndex)) {
        const int before = Ruby();
        SetRuby(total);
        return total - before;
    }
    if (ItemTable::IsGoldKey(item.itemIndex)) {
        const int before = GoldKey();
        SetGoldKey(total);
        return total - before;
    }
    const int before = ItemUtil::GetItemCount(item.itemIndex);
    ItemUtil::UpdateItem(std::make_shared<UserItemInfo>(item));
    return total - before;
}

void TakeNewTotals(const QList<UserItemInfoPtr>& items) {
    for (const UserItemInfoPtr& item : items)
        TakeNewTotal(*item);
}

void AddPaid(const UserItemInfo& item) {
    if (ItemTable::IsGoldKey(item.itemIndex))
        SetGoldKey(GoldKey() + item.itemCount);
    else if (ItemTable::IsRuby(item.itemIndex))
        SetRuby(Ruby() + item.itemCount);
    else
        ItemUtil::AddItem(item.itemIndex, item.itemCount);
}

void AddInviteRewards() {
    for (const auto& reward : CommonConfigTable::FriendInvite().ReceiverRewardList)
        AddPaid({.itemIndex = reward.itemIndex, .itemCount = reward.itemCount});
}

} // namespace MyAccount
