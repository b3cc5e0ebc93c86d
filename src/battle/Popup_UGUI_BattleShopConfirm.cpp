/*
 * Prices one battle item, lets its count be changed and buys it through two chained server
 * requests. Create fills the box from the product, and the count handlers keep m_Count within its
 * bounds and emit changed, so that the shown price follows. OnClickBuy checks the local balance,
 * asks for a token and hands it to buy, whose answer brings the balance, the owned items and the
 * lobby's slots up to date. One input block is passed along the whole chain.
 */
#include "battle/Popup_UGUI_BattleShopConfirm.h"

#include "battle/BattleManager.h"
#include "core/Port.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "operations/Store.h"
#include "protocol/Store.h"
#include "shop/ShopExtensions.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

#include <utility>

Popup_UGUI_BattleShopConfirm* Popup_UGUI_BattleShopConfirm::Create(const ShopTable::ProductPtr& product) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_BattleShopConfirm>();
    if (popup)
        popup->Init(product);
    return popup;
}

void Popup_UGUI_BattleShopConfirm::Init(const ShopTable::ProductPtr& product) {
    m_Product = product;
    // A product without an item row leaves the name and icon empty; the description needs only the
    // product's item index.
    const auto item = product->GetItemInfo();
    m_name = item ? StringTable::GetString(item->NameIndex) : QString();
    m_description = StringTable::GetString("battle_item_dec_" + QString::number(product->itemIndex));
    m_icon = item ? item->Icon : QString();
    m_Count = 1;
    emit changed();
}

int Popup_UGUI_BattleShopConfirm::totalPrice() const {
    return m_Product ? m_Count * m_Product->price() : 0;
}

// The number is clamped while it is still 64 bits wide, so the cast to int cannot cut it: "5000"
// gives 999 and "-3" gives 1. Text that toLongLong rejects, such as "abc", "12.5" or more digits
// than 64 bits hold, gives 1.
int Popup_UGUI_BattleShopConfirm::countOf(const QString& text) {
    bool isNumber = false;
    const qlonglong count = text.trimmed().toLongLong(&isNumber);
    return isNumber ? int(std::clamp<qlonglong>(count, 1, MostCount)) : 1;
}

void Popup_UGUI_BattleShopConfirm::OnClickPlus() {
    m_Count = std::min(m_Count + 1, MostCount);
    emit changed();
}

void Popup_UGUI_BattleShopConfirm::OnClickMinus() {
    m_Count = std::max(m_Count - 1, 1);
    emit changed();
}

void Popup_UGUI_BattleShopConfirm::OnSubmitCount(const QString& text) {
    m_Count = countOf(text);
    emit changed();
}

void Popup_UGUI_BattleShopConfirm::OnClickBuy() {
    if (!m_Product)
        return;
    // This check uses the balance known on this device and stops before any request; the server
    // decides again in buy.
    const int price = totalPrice();
    const bool canPay = isGoldKey() ? ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), price)
                                    : ShopExtensions::CanPurchaseByRuby(MyAccount::Ruby(), price);
    if (!canPay) {
        ShopExtensions::ShowNotEnoughPricePopup(m_Product->priceType, ShopType::Battle);
        return;
    }
    // A purchase takes a one-time token from the shop first, and gives it back once answered, as the item shop does.
    auto block = std::make_shared<InputBlock>();
    const int productIndex = m_Product->index;
    Packet::Store::StorePurchaseTokenReq(productIndex, {this, [this, block, productIndex](const auto& answer) {
                                                            buy(productIndex, *answer->purchaseToken, block);
                                                        }});
}

namespace {

using ThPacket::PacketResult::ShopPurchase;

/// Too few rubies or gold keys for the server, though the balance that the popup priced against was enough: that
/// balance was stale, as when keys were spent on another phone.
bool isRefusedForPrice(ShopPurchase result) {
    return result == ShopPurchase::NotEnoughCoin || result == ShopPurchase::NotEnoughGoldKey;
}

} // namespace

void Popup_UGUI_BattleShopConfirm::buy(int productIndex, const QString& token, std::shared_ptr<InputBlock> block) {
    // Kept by value for the answer, where the equip step needs it.
    const int itemIndex = m_Product ? m_Product->itemIndex : 0;
    Packet::Store::StoreItemPurchaseReq(
        productIndex, token, m_Count,
        {this, [this, block = std::move(block), itemIndex, token](const auto& ack) {
             // The token goes back before the result is looked at, so that the early returns below
             // have already released it.
             Packet::Store::StorePurchaseTokenDeleteNtf(token);
             if (ack->result == ShopPurchase::NotExistProductId) {
                 // Its sale ended while the box was open: nothing was taken.
                 Popup_ToastMessage::showString("shop_sale_over");
                 close();
                 return;
             }
             const bool isShort = isRefusedForPrice(*ack->result);
             // Other refusals leave the balances as they were and the box open.
             if (ack->result != ShopPurchase::Success && !isShort)
                 return;
             // Bought or refused for the price, the server's balance is shown.
             MyAccount::SetGoldKey(ack->goldKey);
             MyAccount::SetRuby(ack->coin);
             if (isShort) {
                 // The currency named is the one the server found short, not the one the box
                 // priced in.
                 ShopExtensions::ShowNotEnoughPricePopup(
                     ack->result == ShopPurchase::NotEnoughCoin ? PriceType::Ruby : PriceType::GoldKey,
                     ShopType::Battle);
                 return;
             }
             for (const UserItemInfoPtr& item : *ack->itemList)
                 MyAccount::ItemUtil::UpdateItem(item);
             BattleManager& lobby = BattleManager::Instance();
             const QList<int> equipped = MyAccount::ItemUtil::GetEquipBattleItemIndexList();
             const int slot = lobby.lobbySlots()->GetEmptySlotIndex();
             // The item is equipped at once if a slot is free and it is not equipped yet. With
             // slot 1 free, a first purchase lands there; buying more of it later changes no slot.
             if (slot >= 0 && !equipped.contains(itemIndex))
                 MyAccount::ItemUtil::UpdateEquipBattleItem(slot, itemIndex);
             // The slots are set up again only after the equip above, so that they can take it in.
             lobby.lobbySlots()->Init();
             lobby.refreshGoods();
             close();
         }});
}
