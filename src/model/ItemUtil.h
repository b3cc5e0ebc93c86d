#pragma once

#include "protocol/Forward.h"

#include <QList>

/// The learner's items and battle-item slots. Changes are announced by AccountEvents::itemsChanged().
namespace MyAccount::ItemUtil {

/// Null if it is not owned.
UserItemInfoPtr GetItemInfo(int itemIndex);
UserItemInfoPtr GetItemInfo(ItemCategory category, ItemKind kind);

bool IsExistItem(int itemIndex);
bool IsExistItem(ItemCategory category, ItemKind kind);
/// Whether there are any, and all of them are known and owned.
bool IsExistItem(const QList<int>& itemIndexes);
/// The owned items of a category.
QList<UserItemInfoPtr> IsExistItems(ItemCategory type);

int GetItemCount(int itemIndex);
/// -1 if it is not owned.
int GetDayOfRemainTime(int itemIndex);

/// A negative count takes items away. False, with nothing changed, for 0 and for more than are owned.
bool AddItem(int itemIndex, int count);
bool UseItem(int itemIndex);
/// Takes the server's word on a stack; a count of 0 deletes it.
void UpdateItem(const UserItemInfoPtr& item);
bool DeleteItem(int itemIndex);

/// Empties the battle-item slot that holds the item.
void RemoveEquipItem(int itemIndex);
/// An empty slot is -1.
QList<int> GetEquipBattleItemIndexList();
/// These two accept battle items only.
bool UpdateEquipBattleItem(int slotIndex, int battleItemIndex);
bool UpdateEquipBattleItemList(const QList<int>& battleItemIndexes);

bool IsEquippedParts(int itemIndex);

} // namespace MyAccount::ItemUtil
