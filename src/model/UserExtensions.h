#pragma once

#include "protocol/Forward.h"

/// The slots of a member's avatar. An item's index tells which slot it fills; -1 is an empty slot.
namespace UserExtensions {

/// The slot's place among the member's equipped items.
int FindIndex(const MemberItem& member, ItemKind kind);
int FindIndex(const MemberItem& member, ItemCategory category);

int GetEquipPartsByKind(const MemberItem& member, ItemKind kind);
/// Replaces the part of the same kind. Anything but a known part is ignored.
void SetParts(MemberItem& member, int partsItemIndex);
void TakeOffItem(MemberItem& member, int itemIndex);

bool IsEquipedCostume(const MemberItem& member);
int EquipedCostumeIndex(const MemberItem& member);
void SetCostume(MemberItem& member, int costumeIndex);
int WallpaperIndex(const MemberItem& member);
void SetWallpaper(MemberItem& member, int wallpaperIndex);
int BackgroundEffectIndex(const MemberItem& member);

ItemCategory GetCategoryByItemIndex(int itemIndex);

} // namespace UserExtensions
