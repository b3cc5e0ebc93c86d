/*
 * Routes each item by its index: rubies and gold keys go to their balances in MyAccount, anything
 * else to the stacks of ItemUtil. TakeNewTotal() replaces what is held, while AddPaid() adds to
 * it.
 */
#include "model/Balances.h"

#include "core/Rounding.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"

namespace MyAccount {

int Held(int itemIndex) {
    if (ItemTable::IsRuby(itemIndex))
        return Ruby();
    if (ItemTable::IsGoldKey(itemIndex))
        return GoldKey();
    return ItemUtil::GetItemCount(itemIndex);
}

int TakeNewTotal(const UserItemInfo& item) {
    // Must be read before the setters overwrite it: 3 held and a new total of 5 give 2, and a
    // lower total gives a negative number.
    const int before = Held(item.itemIndex);
    if (ItemTable::IsRuby(item.itemIndex))
        SetRuby(item.itemCount);
    else if (ItemTable::IsGoldKey(item.itemIndex))
        SetGoldKey(item.itemCount);
    else
        ItemUtil::UpdateItem(std::make_shared<UserItemInfo>(item));
    return item.itemCount - before;
}

void TakeNewTotals(const QList<UserItemInfoPtr>& items) {
    // If an item is named twice, the later total stands.
    for (const UserItemInfoPtr& item : items)
        TakeNewTotal(*item);
}

// Unlike a new total, the same payment entered twice counts twice.
void AddPaid(const UserItemInfo& item) {
    if (ItemTable::IsGoldKey(item.itemIndex))
        SetGoldKey(cappedSum(GoldKey(), item.itemCount));
    else if (ItemTable::IsRuby(item.itemIndex))
        SetRuby(cappedSum(Ruby(), item.itemCount));
    else
        ItemUtil::AddItem(item.itemIndex, item.itemCount);
}

void AddInviteRewards() {
    for (const auto& reward : CommonConfigTable::FriendInvite().ReceiverRewardList)
        AddPaid({.itemIndex = reward.itemIndex, .itemCount = reward.itemCount});
}

} // namespace MyAccount
