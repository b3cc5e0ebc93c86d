#include "model/ItemUtil.h"

#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "protocol/Login.h"
#include "tables/ItemTable.h"

namespace MyAccount::ItemUtil {
namespace {

constexpr int BattleSlotCount = 3;
constexpr int EmptySlot = -1;

QList<UserItemInfoPtr> ownedItems() {
    return AccountData() ? *AccountData()->userItemList : QList<UserItemInfoPtr>();
}

template <class Predicate>
UserItemInfoPtr firstOwned(Predicate matchesIndex) {
    for (const auto& item : ownedItems()) {
        if (matchesIndex(item->itemIndex))
            return item;
    }
    return nullptr;
}

bool isBattleItem(int itemIndex) {
    const auto item = ItemTable::GetItem(itemIndex);
    return item && item->ItemCategory() == ItemCategory::Battle;
}

void announce() {
    emit AccountEvents::Instance().itemsChanged();
}

bool addStack(const UserItemInfoPtr& item) {
    if (!AccountData())
        return false;
    AccountData()->userItemList.edit().append(item);
    announce();
    return true;
}

bool setBattleSlots(const QList<int>& itemIndexes) {
    if (!AccountData())
        return false;
    AccountData()->battleItemIndices = itemIndexes;
    announce();
    return true;
}

} // namespace

UserItemInfoPtr GetItemInfo(int itemIndex) {
    return firstOwned([itemIndex](int owned) { return owned == itemIndex; });
}

UserItemInfoPtr GetItemInfo(ItemCategory category, ItemKind kind) {
    return firstOwned([=](int owned) {
        const auto item = ItemTable::GetItem(owned);
        return item && item->ItemCategory() == category && item->ItemKind() == kind;
    });
}

bool IsExistItem(int itemIndex) {
    return GetItemInfo(itemIndex) != nullptr;
}

bool IsExistItem(ItemCategory category, ItemKind kind) {
    return GetItemInfo(category, kind) != nullptr;
}

bool IsExistItem(const QList<int>& itemIndexes) {
    const auto isKnownAndOwned = [](int itemIndex) { return ItemTable::GetItem(itemIndex) && IsExistItem(itemIndex); };
    return !itemIndexes.isEmpty() && std::ranges::all_of(itemIndexes, isKnownAndOwned);
}

QList<UserItemInfoPtr> IsExistItems(ItemCategory type) {
    auto items = ownedItems();
    items.removeIf(
        [type](const auto& item) { return UserExtensions::GetCategoryByItemIndex(item->itemIndex) != type; });
    return items;
}

int GetItemCount(int itemIndex) {
    const auto item = GetItemInfo(itemIndex);
    return item ? *item->itemCount : 0;
}

int GetDayOfRemainTime(int itemIndex) {
    const auto item = GetItemInfo(itemIndex);
    return item ? *item->remainDays : -1;
}

bool AddItem(int itemIndex, int count) {
    const int newCount = GetItemCount(itemIndex) + count;
    if (count == 0 || newCount < 0)
        return false;
    if (newCount == 0)
        return DeleteItem(itemIndex);
    if (const auto owned = GetItemInfo(itemIndex)) {
        owned->itemCount = newCount;
        announce();
        return true;
    }
    const auto item = std::make_shared<UserItemInfo>();
    item->itemIndex = itemIndex;
    item->itemCount = count;
    return addStack(item);
}

bool UseItem(int itemIndex) {
    return AddItem(itemIndex, -1);
}

void UpdateItem(const UserItemInfoPtr& item) {
    if (!item)
        return;
    if (item->itemCount == 0) {
        DeleteItem(item->itemIndex);
    } else if (const auto owned = GetItemInfo(item->itemIndex)) {
        *owned = *item;
        announce();
    } else {
        addStack(item);
    }
}

bool DeleteItem(int itemIndex) {
    const auto owned = GetItemInfo(itemIndex);
    if (!owned)
        return false;
    AccountData()->userItemList.edit().removeOne(owned);
    RemoveEquipItem(itemIndex);
    announce();
    return true;
}

void RemoveEquipItem(int itemIndex) {
    QList<int> equipped = GetEquipBattleItemIndexList();
    const auto slot = equipped.indexOf(itemIndex);
    if (slot < 0 || !isBattleItem(itemIndex))
        return;
    equipped[slot] = EmptySlot;
    setBattleSlots(equipped);
}

QList<int> GetEquipBattleItemIndexList() {
    if (AccountData() && AccountData()->battleItemIndices.isSet())
        return AccountData()->battleItemIndices;
    return QList<int>(BattleSlotCount, EmptySlot);
}

bool UpdateEquipBattleItem(int slotIndex, int battleItemIndex) {
    QList<int> equipped = GetEquipBattleItemIndexList();
    if (!isBattleItem(battleItemIndex) || slotIndex < 0 || slotIndex >= equipped.size())
        return false;
    equipped[slotIndex] = battleItemIndex;
    return setBattleSlots(equipped);
}

bool UpdateEquipBattleItemList(const QList<int>& battleItemIndexes) {
    return std::ranges::all_of(battleItemIndexes, isBattleItem) && setBattleSlots(battleItemIndexes);
}

bool IsEquippedParts(int itemIndex) {
    return EquipItems().contains(itemIndex);
}

} // namespace MyAccount::ItemUtil
