/*
 * Shows a queue of won items one at a time, each behind a chest that takes OpenSeconds to open.
 * Both Init forms fill m_TreasureInfos, whose head is the item on show. ShowFirst fills the view's
 * fields from that head and starts Open; OnClickConfirm drops the head and calls ShowFirst again,
 * until one item is left. The items come from a server answer or from a claimed mail.
 */
#include "events/attendance/Popup_UGUI_TreasureChest.h"

#include "content/TexturePathExtension.h"
#include "core/Format.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "tables/ItemTable.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

Popup_UGUI_TreasureChest::Popup_UGUI_TreasureChest() {
    AllowCancelClose = true;
}

void Popup_UGUI_TreasureChest::OpenFromServer(TreasureChestType type, const QObject* owner,
                                              const Callback<>& onClosed) {
    const auto onAnswer = [onClosed](const std::shared_ptr<ThPacket::Etc::OpenTreasureChestAck>& ack) {
        QList<TreasureInfo> entries;
        // A null answer counts as an empty list, so onClosed still runs.
        for (const UserItemInfoPtr& item : ack ? *ack->itemList : QList<UserItemInfoPtr>()) {
            // TakeNewTotal runs for every item, also for one that did not grow and so gets no
            // entry: a total of 12 over a former 10 shows 2.
            if (const int amount = MyAccount::TakeNewTotal(*item); amount > 0)
                entries.append({.type = MailItemType::Item, .index = item->itemIndex, .amount = amount});
        }
        auto* chest = entries.isEmpty() ? nullptr : PopupCreator::CreatePopup<Popup_UGUI_TreasureChest>();
        if (!chest)
            return onClosed();
        chest->Init(entries);
        chest->OnDestroyCallback = onClosed;
    };
    Packet::Etc::OpenTreasureChestReq(type, {owner, onAnswer});
}

void Popup_UGUI_TreasureChest::InitInstance() {
    top()->Init(false, false, true);
    top()->RemoveBackgroundCallBack();
}

void Popup_UGUI_TreasureChest::Init(const QList<TreasureInfo>& items) {
    m_TreasureInfos = items;
    ShowFirst();
}

void Popup_UGUI_TreasureChest::Init(MailItemType type, int index, int amount, quint8 bonusRate,
                                    const QString& bonusType) {
    Init({{.type = type, .index = index, .amount = amount, .bonusRate = bonusRate, .bonusType = bonusType}});
}

void Popup_UGUI_TreasureChest::ShowFirst() {
    if (m_TreasureInfos.isEmpty())
        return;
    const TreasureInfo& head = m_TreasureInfos.first();
    // Closed again before changed() goes out, so that the next item stays hidden and OK does
    // nothing until Open has waited.
    m_opened = false;
    SetItem(head.type, head.index);
    SetAmount(head.amount, head.bonusRate, head.bonusType);
    emit changed();
    m_opening = Open();
}

void Popup_UGUI_TreasureChest::SetItem(MailItemType type, int index) {
    // Cleared first, or an item without a picture would keep the one before it.
    m_emoji.clear();
    m_iconPath.clear();
    if (index == 0)
        return;
    SoundManager::Instance().PlaySFX("10");
    const ItemInfoPtr item = type == MailItemType::Item ? ItemTable::GetItem(index) : nullptr;
    if (!item)
        return;
    if (item->ItemCategory() == ItemCategory::Cash) {
        m_emoji = item->ItemKind() == ItemKind::Ruby ? "💎" : item->ItemKind() == ItemKind::Goldkey ? "🔑" : "";
        return;
    }
    m_iconPath = TexturePathExtension::IconPath(*item);
    // An item without an icon path still shows something.
    if (m_iconPath.isEmpty())
        m_emoji = "🎁";
}

void Popup_UGUI_TreasureChest::SetAmount(int amount, quint8 rate, const QString& label) {
    // Widened before the product, which may not fit an int. A rate of 0 or 1 leaves the amount as
    // it is: 5 at rate 2 shows 10, at rate 1 shows 5.
    const qint64 shown = rate >= 2 ? qint64(amount) * rate : amount;
    m_amount = format("<size=50%>X<size=100%>{0}", shown);
    m_showsAmount = amount != 1;
    m_bonus = rate > 0 ? format("x{0} {1}", int(rate), label).trimmed() : QString();
}

Routine Popup_UGUI_TreasureChest::Open() {
    co_await seconds(OpenSeconds);
    m_opened = true;
    emit changed();
}

void Popup_UGUI_TreasureChest::OnClickConfirm() {
    if (!m_opened)
        return;
    // The last item stays in the list while the popup closes, so remaining() does not fall to 0.
    if (m_TreasureInfos.size() <= 1) {
        close();
        return;
    }
    m_TreasureInfos.removeFirst();
    ShowFirst();
}

void Popup_UGUI_TreasureChest::OnClickClose() {
    OnClickConfirm();
    keepBackKey();
}

void MailChest::show(MailItemType type, int itemIndex, int count) {
    if (auto* chest = PopupCreator::CreatePopup<Popup_UGUI_TreasureChest>())
        chest->Init(type, itemIndex, count, 0, {});
}
