#include "lab/LabChest.h"

#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "profile/rewards/Popup_GetRewards.h"
#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"

namespace LabChest {

void open(QObject* owner, const Callback<>& onClosed) {
    const auto onAnswer = [onClosed](const std::shared_ptr<ThPacket::Etc::OpenTreasureChestAck>& ack) {
        // A ruby or gold-key entry carries the new balance; the list shows what was added.
        QList<UserItemInfoPtr> received;
        const auto gained = [&received](int itemIndex, int before, int after) {
            if (after > before)
                received.append(
                    std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = itemIndex, .itemCount = after - before}));
        };
        for (const UserItemInfoPtr& item : *ack->itemList) {
            if (ItemTable::IsRuby(item->itemIndex)) {
                gained(item->itemIndex, MyAccount::Ruby(), item->itemCount);
                MyAccount::SetRuby(item->itemCount);
            } else if (ItemTable::IsGoldKey(item->itemIndex)) {
                gained(item->itemIndex, MyAccount::GoldKey(), item->itemCount);
                MyAccount::SetGoldKey(item->itemCount);
            } else {
                received.append(item);
                MyAccount::ItemUtil::UpdateItem(item);
            }
        }
        if (received.isEmpty())
            return onClosed();
        Popup_GetRewards::Create(received, StringTable::GetString("get_reward"), QString())->OnDestroyCallback =
            onClosed;
    };
    Packet::Etc::OpenTreasureChestReq(TreasureChestType::LaboratoryEventReward, {owner, onAnswer});
}

} // namespace LabChest
