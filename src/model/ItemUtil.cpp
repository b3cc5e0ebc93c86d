#include "model/ItemUtil.h"

#include "core/WallClock.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "protocol/Login.h"
#include "tables/ItemTable.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <optional>

namespace MyAccount::ItemUtil {
namespace {

constexpr int BattleSlotCount = 3;
constexpr int EmptySlot = -1;

/// The service's day, by the phone's clock, on which the server last told the days left of each item that lasts some
/// days, of one learner's items. Their account read again is still theirs, and so is it once they have signed out and
/// in again: only another learner's id starts it afresh.
struct DaysTold {
    QByteArray learner;
    QHash<int, QDate> days;
};

DaysTold& daysTold() {
    static DaysTold told;
    if (const QByteArray learner = UserGUID(); !learner.isEmpty() && told.learner != learner)
        told = {.learner = learner};
    return told;
}

QDate serviceToday() {
    return WallClock::toServiceTime(WallClock::utcNow()).date();
}

/// The days left of an item that lasts some days, counted down from what the server told: the game may stay open
/// over the service's midnight, at which the server takes away an item on its last day.
std::optional<int> daysLeft(const UserItemInfo& item) {
    const QHash<int, QDate>& days = daysTold().days;
    const auto told = days.constFind(item.itemIndex);
    if (told == days.cend())
        return std::nullopt;
    return int(std::max<qint64>(*item.remainDays - told->daysTo(serviceToday()), 0));
}

bool hasRunOut(const UserItemInfoPtr& item) {
    const auto left = daysLeft(*item);
    return left && *left == 0;
}

QList<UserItemInfoPtr> ownedItems() {
    QList<UserItemInfoPtr> items = AccountData() ? *AccountData()->userItemList : QList<UserItemInfoPtr>();
    items.removeIf(hasRunOut);
    return items;
}

/// Lets go of the stacks that have run out, before a change to the stacks, so that a new one takes their place.
void dropRunOut() {
    if (AccountData() && std::ranges::any_of(*AccountData()->userItemList, hasRunOut))
        AccountData()->userItemList.edit().removeIf(hasRunOut);
}

/// Notes the day on which the server told the stack's days left, or that it lasts for good.
void noteDaysTold(const UserItemInfo& item) {
    if (item.remainDays.isSet() && *item.remainDays > 0)
        daysTold().days.insert(item.itemIndex, serviceToday());
    else
        daysTold().days.remove(item.itemIndex);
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
    return item ? daysLeft(*item).value_or(*item->remainDays) : -1;
}

bool AddItem(int itemIndex, int count) {
    dropRunOut();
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
    dropRunOut();
    noteDaysTold(*item);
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
    dropRunOut();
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
