/*
 * Fills item cells from the item table, and reward steps that pair such a cell with the number of
 * joined friends it takes.
 */
#include "profile/rewards/ItemControl.h"

#include "content/TexturePathExtension.h"
#include "protocol/Common.h"
#include "tables/ItemTable.h"

void ItemControl::Init(const UserItemInfo& info, const QString& extra) {
    if (const ItemInfoPtr item = ItemTable::GetItem(info.itemIndex))
        Init(*item, info.itemCount, extra);
}

void ItemControl::Init(const ItemInfo& item, int count, const QString& extra) {
    m_iconPath = TexturePathExtension::IconPath(item);
    m_nameKey = item.NameIndex;
    m_count = count;
    m_extra = extra;
    emit changed();
}

void RewardItem::Init(const CommonConfigTable::FriendInviteSection::RewardInfo& info, int joined) {
    m_inviteCount = info.inviteCount;
    // A step that asks for 0 invitations does not count as reached; one that asks for 3 is reached
    // from 3 joined on.
    m_isReached = info.inviteCount > 0 && joined >= info.inviteCount;
    m_item.Init(UserItemInfo{.itemIndex = info.itemIndex, .itemCount = info.itemCount});
    emit changed();
}
