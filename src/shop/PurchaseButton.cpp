/*
 * Carries a purchase through a chain of requests in which each answer starts the next step, with
 * the product, the token and the count kept in the button between them. The busy flag is raised
 * before the first request and lowered when the purchase is answered. A purchase, an item already
 * owned or an ended sale closes the confirmation, while a refusal for lack of money leaves it open
 * under the popup that explains it.
 */
#include "shop/PurchaseButton.h"

#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "operations/Store.h"
#include "protocol/Etc.h"
#include "protocol/Store.h"
#include "shop/Popup_UGUI_Shop.h"
#include "shop/Popup_UGUI_ShopConfirm.h"
#include "shop/ShopExtensions.h"
#include "ui/dialogs/Popup_ToastMessage.h"

using ThPacket::PacketResult::ShopPurchase;

// Runs the other Init again with the product already held, through the virtual call, so a
// subclass's version takes part. Without a product it does nothing.
void PurchaseButtonBase::Init() {
    if (ProductInfo)
        Init(ProductInfo);
}

void PurchaseButtonBase::Init(const ShopTable::ProductPtr& product) {
    ProductInfo = product;
}

// Shows the price of a single piece; the selected count does not enter it.
void PurchaseButtonNormal::SetText(const ShopTable::Product& product) {
    m_mainPrice = QString::number(UtilShop::GetPrice(product));
    emit changed();
}

void PurchaseButtonBase::setBusy(bool isBusy) {
    m_isBusy = isBusy;
    emit changed();
}

void PurchaseButtonBase::OnClickPurchaseByRuby() {
    if (!ProductInfo || m_isBusy)
        return;
    // A first check against the local balances that spares a hopeless request: 2 pieces at 10
    // rubies need 20, so a balance of 15 ends here. The server checks again, and its refusal is
    // handled with the purchase's answer.
    if (!ShopExtensions::IsPurchaseItem(ProductInfo.get(), m_SelectedCount)) {
        ShopExtensions::ShowNotEnoughPricePopup(ProductInfo->priceType, ProductInfo->shopType);
        return;
    }
    setBusy(true);
    Packet::Store::StorePurchaseTokenReq(
        ProductInfo->index, {this, [this](const auto& answer) { OnStorePurchaseTokenAck(answer->purchaseToken); }});
}

void PurchaseButtonBase::OnStorePurchaseTokenAck(const QString& token) {
    // Kept in the button because the purchase's answer needs it once more, to have it deleted.
    m_PurchaseToken = token;
    Packet::Store::StoreItemPurchaseReq(ProductInfo->index, m_PurchaseToken, m_SelectedCount,
                                        {this, &PurchaseButtonBase::OnStoreItemPurchaseReq});
}

void PurchaseButtonBase::OnStoreItemPurchaseReq(const std::shared_ptr<ThPacket::Store::StoreItemPurchaseAck>& answer) {
    // Sent before the result is looked at, so that a refused purchase gives up its token too.
    Packet::Store::StorePurchaseTokenDeleteNtf(m_PurchaseToken);
    // Lowered ahead of the switch, since several cases return early and would otherwise leave the
    // button blocked.
    setBusy(false);
    switch (*answer->result) {
    case ShopPurchase::Success: break;
    case ShopPurchase::NotEnoughCoin:
    case ShopPurchase::NotEnoughGoldKey:
        // The balance we priced against was stale: the server's is the one to show.
        if (answer->coin.isSet() && answer->goldKey.isSet())
            SetMyAccountCash(answer->coin, answer->goldKey);
        ShopExtensions::ShowNotEnoughPricePopup(
            *answer->result == ShopPurchase::NotEnoughCoin ? PriceType::Ruby : PriceType::GoldKey, NotEnoughType::None);
        return;
    case ShopPurchase::AlreadyBuy: takeOwned(*answer); return;
    case ShopPurchase::NotExistProductId:
        // Its sale ended while the learner looked at it: nothing was taken, and the box has nothing more to sell.
        Popup_ToastMessage::showString("shop_sale_over");
        Popup_UGUI_ShopConfirm::Delete();
        return;
    default: return;
    }

    Popup_ToastMessage::showString("noti_24016");
    for (const UserItemInfoPtr& item : *answer->itemList)
        MyAccount::ItemUtil::UpdateItem(item);
    // The shop may have been closed while the requests were under way; the items are updated
    // either way.
    if (auto* shop = Popup_UGUI_Shop::Instance())
        shop->OnPurchased(*ProductInfo);
    Popup_UGUI_ShopConfirm::Delete();
    SetMyAccountCash(answer->coin, answer->goldKey);
    if (onSuccessCallBack)
        onSuccessCallBack();
}

// Bought meanwhile on another device: the server took nothing, and the shop is brought to what the learner owns there,
// so that the item shows as theirs, to be put on, and a building leaves the list.
void PurchaseButtonBase::takeOwned(const ThPacket::Store::StoreItemPurchaseAck& answer) {
    // The balances count only when the answer carries both; otherwise the local ones stay.
    if (answer.coin.isSet() && answer.goldKey.isSet())
        SetMyAccountCash(answer.coin, answer.goldKey);
    Popup_ToastMessage::showString("shop_already_owned");
    // Copied before the confirmation goes, because the answer below comes later and must not
    // depend on this button. Its callback therefore captures the product and the learner's GUID,
    // but not the button.
    const ShopTable::ProductPtr product = ProductInfo;
    Popup_UGUI_ShopConfirm::Delete();
    Packet::Etc::UserItemListReq(
        Answer<ThPacket::Etc::UserItemListAck>::permanent([product, learner = MyAccount::UserGUID()](const auto& ack) {
            // Someone else may have signed in before the list came, and these items must not go
            // into that learner's account.
            if (!MyAccount::Util::IsStillSignedIn(learner))
                return;
            // The items go in before the shop is told, as after an ordinary purchase.
            for (const UserItemInfoPtr& item : *ack->userItemList)
                MyAccount::ItemUtil::UpdateItem(item);
            if (auto* shop = Popup_UGUI_Shop::Instance())
                shop->OnPurchased(*product);
        }));
}

void PurchaseButtonBase::SetMyAccountCash(int coin, int goldkey) {
    MyAccount::SetRuby(coin);
    MyAccount::SetGoldKey(goldkey);
}
