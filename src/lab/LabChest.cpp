#include "lab/LabChest.h"

#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "tables/ItemTable.h"
#include "ui/popup/PopupCreator.h"

namespace LabChest {

void open(QObject* owner, const Callback<>& onClosed) {
    const auto onAnswer = [onClosed](const std::shared_ptr<ThPacket::Etc::OpenTreasureChestAck>& ack) {
        // A ruby or gold-key entry carries the new balance; the chest shows what it grew by.
        QList<Popup_UGUI_TreasureChest::TreasureInfo> entries;
        for (const UserItemInfoPtr& item : *ack->itemList) {
            int amount = item->itemCount;
            if (ItemTable::IsRuby(item->itemIndex)) {
                amount = item->itemCount - MyAccount::Ruby();
                MyAccount::SetRuby(item->itemCount);
            } else if (ItemTable::IsGoldKey(item->itemIndex)) {
                amount = item->itemCount - MyAccount::GoldKey();
                MyAccount::SetGoldKey(item->itemCount);
            } else {
                MyAccount::ItemUtil::UpdateItem(item);
            }
            if (amount > 0)
                entries.append({.type = MailItemType::Item, .index = item->itemIndex, .amount = amount});
        }
        auto* chest = entries.isEmpty() ? nullptr : PopupCreator::CreatePopup<Popup_UGUI_TreasureChest>();
        if (!chest)
            return onClosed();
        chest->Init(entries);
        chest->OnDestroyCallback = onClosed;
    };
    Packet::Etc::OpenTreasureChestReq(TreasureChestType::LaboratoryEventReward, {owner, onAnswer});
}

} // namespace LabChest
