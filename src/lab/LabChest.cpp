/*
 * Asks the server for the lab event's reward and shows a chest with what the answer added to the
 * account. The caller's onClosed runs on either path, from here when there is no chest to show, or
 * from the chest as it is destroyed.
 */
#include "lab/LabChest.h"

#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "ui/popup/PopupCreator.h"

namespace LabChest {

void open(QObject* owner, const Callback<>& onClosed) {
    // Holds its own copy of the callback, since the answer may come after open has returned.
    const auto onAnswer = [onClosed](const std::shared_ptr<ThPacket::Etc::OpenTreasureChestAck>& ack) {
        // The entries carry the new totals; the chest shows what they grew by.
        QList<Popup_UGUI_TreasureChest::TreasureInfo> entries;
        for (const UserItemInfoPtr& item : *ack->itemList) {
            if (const int amount = MyAccount::TakeNewTotal(*item); amount > 0)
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
