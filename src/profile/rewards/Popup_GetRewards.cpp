/*
 * Builds the popup's item cells from the received items and announces them with a single signal
 * once the whole list is ready.
 */
#include "profile/rewards/Popup_GetRewards.h"

#include "protocol/Common.h"
#include "tables/ItemTable.h"
#include "ui/popup/PopupCreator.h"

Popup_GetRewards* Popup_GetRewards::Create(const QList<UserItemInfoPtr>& itemInfos, const QString& title,
                                           const QString& notice) {
    auto* popup = PopupCreator::CreatePopup<Popup_GetRewards>();
    popup->m_title = title;
    popup->m_notice = notice;
    for (const UserItemInfoPtr& info : itemInfos) {
        if (const ItemInfoPtr item = ItemTable::GetItem(info->itemIndex)) {
            // The popup is the cell's parent and deletes it with itself; the list holds only a
            // pointer for QML.
            auto* cell = new ItemControl(popup);
            cell->Init(*item, info->itemCount);
            popup->m_items.append(QVariant::fromValue(cell));
        }
    }
    emit popup->changed();
    return popup;
}
