/*
 * Treats a member's equipment as one flat list of item indexes in which each slot is a range of
 * numbers instead of a field. Lookups turn a kind or category into its range and find the first
 * entry inside; the setters take that entry out and append the new one, so a slot filled only
 * through them holds one item. The list's order says nothing about slots. A change to the
 * signed-in learner's own member is announced.
 */
#include "model/UserExtensions.h"

#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "tables/ItemTable.h"

namespace UserExtensions {
namespace {

constexpr int Nothing = -1;

// Half-open: lowest belongs to the range, below does not. The default contains nothing, so a kind
// without a slot matches no item.
struct IndexRange {
    int lowest = 0;
    int below = 0;

    bool contains(int itemIndex) const { return itemIndex >= lowest && itemIndex < below; }
};

// The ranges do not overlap, which lets an index name its category; numbers in the gaps, such as
// 10500001, have none.
IndexRange rangeOf(ItemCategory category) {
    switch (category) {
    case ItemCategory::Parts: return {10000001, 10200000};
    case ItemCategory::WallPaper: return {10200001, 10300000};
    case ItemCategory::Dye: return {10400000, 10500000};
    case ItemCategory::BackgroundEffect: return {10600001, 10700000};
    case ItemCategory::Disguise: return {10701001, 10800000};
    default: return {};
    }
}

// Each kind of part has ten thousand numbers inside the Parts range, so 10015000 is Hair.
IndexRange rangeOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::Face: return {10000001, 10010001};
    case ItemKind::Hair: return {10010001, 10020001};
    case ItemKind::Top: return {10020001, 10030001};
    case ItemKind::Bottom: return {10030001, 10040001};
    case ItemKind::Shoes: return {10040001, 10050001};
    case ItemKind::OnePiece: return {10050001, 10060001};
    case ItemKind::Skin: return {10060001, 10070001};
    case ItemKind::FaceAccessory: return {10070001, 10080001};
    case ItemKind::HairAccessory: return {10080001, 10090001};
    case ItemKind::Dye: return rangeOf(ItemCategory::Dye);
    default: return {};
    }
}

int placeOf(const MemberItem& member, IndexRange slot) {
    const QList<int>& items = member.equipItems;
    const auto worn = std::ranges::find_if(items, [slot](int itemIndex) { return slot.contains(itemIndex); });
    return worn == items.end() ? Nothing : static_cast<int>(worn - items.begin());
}

int wornIn(const MemberItem& member, IndexRange slot) {
    // An empty slot gives place -1, which is out of the list's bounds, so value() returns Nothing
    // without a separate branch.
    return member.equipItems->value(placeOf(member, slot), Nothing);
}

// Compares addresses, not contents: a copy of the learner's member changes silently.
void announceIfMine(const MemberItem& member) {
    if (&member == MyAccount::Member().get())
        emit AccountEvents::Instance().equipmentChanged();
}

void putOn(MemberItem& member, IndexRange slot, int itemIndex) {
    // Putting 10701002 into the costume slot of {10701001, 10200001} leaves {10200001, 10701002}.
    // For an empty slot, worn is -1 and nothing is removed.
    const int worn = wornIn(member, slot);
    member.equipItems.edit().removeOne(worn);
    member.equipItems.edit().append(itemIndex);
    announceIfMine(member);
}

} // namespace

int FindIndex(const MemberItem& member, ItemKind kind) {
    return placeOf(member, rangeOf(kind));
}

int FindIndex(const MemberItem& member, ItemCategory category) {
    return placeOf(member, rangeOf(category));
}

int GetEquipPartsByKind(const MemberItem& member, ItemKind kind) {
    return wornIn(member, rangeOf(kind));
}

void SetParts(MemberItem& member, int partsItemIndex) {
    const auto item = ItemTable::GetItem(partsItemIndex);
    if (item && item->ItemCategory() == ItemCategory::Parts)
        putOn(member, rangeOf(item->ItemKind()), partsItemIndex);
}

void TakeOffItem(MemberItem& member, int itemIndex) {
    if (member.equipItems.edit().removeOne(itemIndex))
        announceIfMine(member);
}

bool IsEquipedCostume(const MemberItem& member) {
    return EquipedCostumeIndex(member) != Nothing;
}

int EquipedCostumeIndex(const MemberItem& member) {
    return wornIn(member, rangeOf(ItemCategory::Disguise));
}

// Unlike SetParts, this does not look the item up, so costumeIndex has to come from the costume
// range already.
void SetCostume(MemberItem& member, int costumeIndex) {
    putOn(member, rangeOf(ItemCategory::Disguise), costumeIndex);
}

int WallpaperIndex(const MemberItem& member) {
    return wornIn(member, rangeOf(ItemCategory::WallPaper));
}

void SetWallpaper(MemberItem& member, int wallpaperIndex) {
    putOn(member, rangeOf(ItemCategory::WallPaper), wallpaperIndex);
}

int BackgroundEffectIndex(const MemberItem& member) {
    return wornIn(member, rangeOf(ItemCategory::BackgroundEffect));
}

ItemCategory GetCategoryByItemIndex(int itemIndex) {
    using enum ItemCategory;
    for (const ItemCategory category : {Disguise, Parts, WallPaper, BackgroundEffect, Dye}) {
        if (rangeOf(category).contains(itemIndex))
            return category;
    }
    return None;
}

} // namespace UserExtensions
