// Making an avatar, and putting things on it and taking them off.

#include "protocol/Store.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Items.h"
#include "tables/shop/TutorialAvatarPartsInfo.h"

namespace Server {
namespace {

using namespace ThPacket::Store;

/// A dye is not among them: it is used on hair, which then wears it.
bool isWearable(const ItemInfo& item) {
    using enum ItemCategory;
    return QList{Parts, Disguise, WallPaper, BackgroundEffect}.contains(item.ItemCategory());
}

/// The hat that the first-run tutorial gives away once the avatar is made. Owned, it is not given again.
constexpr int TutorialGift = 10080024;
/// A new avatar names one part of each kind that it wears, and there are fewer kinds than this.
constexpr int MostParts = 20;

/// What a new avatar may choose from for nothing, of the item's kind.
Rows<ItemInfo> starterPartsLike(const ItemInfoPtr& item) {
    if (item->Index == TutorialGift)
        return {item};
    const ItemKind kind = item->ItemKind();
    if (kind == ItemKind::Bottom || kind == ItemKind::Shoes)
        return {ItemTable::GetInfosByKind(kind).first()};
    return TutorialAvatarPartsInfo::GetInfosByItemKind(kind);
}

bool isStarterPart(const ItemInfoPtr& item) {
    return starterPartsLike(item).contains(item);
}

bool owns(Call& call, int itemIndex) {
    return Items::stack(call.db, call.me().id, itemIndex)->itemCount > 0;
}

/// Whether the learner owns a starter part of the item's kind.
bool ownsAStarterPartLike(Call& call, const ItemInfoPtr& item) {
    return std::ranges::any_of(starterPartsLike(item),
                               [&](const ItemInfoPtr& part) { return owns(call, part->Index); });
}

PartsAvatarCreateAck createAvatar(Call& call, const PartsAvatarCreateReq& request) {
    Texts::limit(*request.avatarPartsItems, MostParts);
    QList<UserItemInfoPtr> stacks;
    for (const int index : request.avatarPartsItems) {
        const ItemInfoPtr item = ItemTable::GetItem(index);
        if (!item || !isStarterPart(item))
            throw Refusal{};
        // One starter part of each kind comes for nothing, however often an avatar is made: the first that the
        // learner chose. Another of its kind is worn only if owned.
        const bool owned = owns(call, index);
        if (!owned && ownsAStarterPartLike(call, item))
            continue;
        stacks.append(Items::add(call.db, call.me().id, index, owned ? 0 : 1));
        Items::putOn(call.db, call.me().id, *item);
    }
    return {.equipItems = Items::equipped(call.db, call.me().id), .updateItemInfos = stacks};
}

/// What the learner does not own, or cannot wear, changes nothing.
ItemEquipAck equip(Call& call, const ItemEquipReq& request) {
    const ItemInfoPtr item = ItemTable::GetItem(request.itemIndex);
    if (request.unselect)
        Items::setEquipped(call.db, call.me().id, request.itemIndex, false);
    else if (item && isWearable(*item) && owns(call, item->Index))
        Items::putOn(call.db, call.me().id, *item);
    return {.equipItems = Items::equipped(call.db, call.me().id)};
}

} // namespace

void serveAvatars(Router& router) {
    router.on(&createAvatar, Router::Grants);
    router.on(&equip, Router::Changes);
}

} // namespace Server
