/*
 * Sends the shop's requests: products, purchases, equipment and the timed deal. Most functions
 * only fill a message and choose how it is sent, with Send() where the screen must wait for the
 * answer. Two answers are used here as well: StoreInfoReq() copies its own into the shared Cache,
 * which storeInfoAck() gives out, and EventInAppProductInfoRequest() passes its own to
 * showHotDeal(), which sets the deal's data, may open its popup and updates its control.
 */
#include "operations/Store.h"

#include "core/Singleton.h"
#include "operations/Handling.h"
#include "operations/Ports.h"
#include "protocol/Store.h"
#include "protocol/UtilAppProtocol.h"
#include "services/store/Popup_UGUI_HotDeal.h"
#include "tables/shop/InAppProductTable.h"
#include "ui/popup/PopupCreator.h"

namespace Packet::Store {

using namespace PacketSender;

namespace {

struct Cache : NonMonoSingletonBase<Cache> {
    // Begins as a default answer, so storeInfoAck() gives a usable object even before the first
    // request.
    std::shared_ptr<Msg::StoreInfoAck> storeInfoAck = std::make_shared<Msg::StoreInfoAck>();
    QObject hotDealOwner;
    // Kept here because showHotDeal() returns while the wait for the store may still be going on.
    Routine hotDealOpening;
};

/// The popup shows the store's texts, so it waits a little for them, and does not open if they are late.
Routine openHotDealOnceStoreIsReady(const QObject& /*owner*/) {
    constexpr double LongestWait = 2;
    // The condition is checked by until(), which gives up after LongestWait; a false result skips
    // the popup, while the deal's control stays as showHotDeal() left it.
    if (co_await until([] { return InAppProductTable::Instance().Initialize; }, LongestWait))
        PopupCreator::CreatePopup<Popup_UGUI_HotDeal>()->Init();
}

void showHotDeal(const Msg::EventInAppProductInfoAck& deal, bool isForce) {
    auto& control = HotDealDisplay::get();
    // These two checks come before `isForce` is looked at, so a forced request cannot show a deal
    // that has run out, has no banner, or names neither a product nor the move to the store.
    if (deal.remainSecond <= 0 || !deal.popupBanner)
        return control.hideControl();
    if (!deal.needsMoveStore && deal.productIndex == 0)
        return control.hideControl();
    // A deal that leads to the store goes by product 0, even if the answer names one: productIndex
    // 42 becomes 0 with needsMoveStore and stays 42 without it.
    const int product = deal.needsMoveStore ? 0 : *deal.productIndex;
    // Set before the popup is started and the control initialised, as both are there to present
    // this deal. It happens even when no popup is to open.
    Popup_UGUI_HotDeal::SetEventRemainTime(product, deal.basicProductIndex, deal.remainSecond, deal.bannerImageUrl,
                                           deal.title, true);
    // With time left, a banner and product 42, but neither shopPopup nor `isForce`, only the
    // control appears and the learner gets no popup.
    if (deal.shopPopup || isForce) {
        Cache& cache = Cache::Instance();
        cache.hotDealOpening = openHotDealOnceStoreIsReady(cache.hotDealOwner);
    }
    control.initControl();
}

} // namespace

void StoreInfoReq(const Answer<Msg::StoreInfoAck>& callback) {
    // Overwrites the contents of the cached object and not the pointer, so whoever already holds
    // storeInfoAck() sees the new store data too.
    SendAsync(Msg::StoreInfoReq{}, handled([](const Msg::StoreInfoAck& ack) { *storeInfoAck() = ack; }, callback));
}

void ExchangeCoinToGoldKeyReq(int exchangeCoin, const Answer<Msg::ExchangeCoinToGoldKeyAck>& callback) {
    Send_1Frame(Msg::ExchangeCoinToGoldKeyReq{.exchangeCoin = exchangeCoin}, callback);
}

void InAppPurchaseAvailableReq(int productIndex, const Answer<Msg::InAppPurchaseAvailableAck>& callback) {
    SendAsync(Msg::InAppPurchaseAvailableReq{.productIndex = productIndex, .storeType = UtilApp::GetStoreType()},
              callback);
}

void StorePurchaseTokenReq(int productIndex, const Answer<Msg::StorePurchaseTokenAck>& callback) {
    Send(Msg::StorePurchaseTokenReq{.productIndex = productIndex}, callback);
}

void StorePurchaseTokenDeleteNtf(const QString& purchaseToken) {
    SetSpinner(false);
    SendAsync(Msg::StorePurchaseTokenDeleteNtf{.purchaseToken = purchaseToken});
}

void StoreItemPurchaseReq(int productIndex, const QString& purchaseToken, int count,
                          const Answer<Msg::StoreItemPurchaseAck>& callback) {
    Send(Msg::StoreItemPurchaseReq{.productIndex = productIndex, .purchaseToken = purchaseToken, .count = count},
         callback);
}

void UpdateEquipItemListNtf(const QList<int>& equipItems, int category) {
    SetSpinner(false);
    // The category is narrowed to eight bits, so it must lie between 0 and 255: 256 would be sent
    // as 0.
    SendAsync(Msg::UpdateEquipItemListNtf{.itemCategory = static_cast<quint8>(category), .equipItems = equipItems});
}

void PackageItemPurchaseCountReq(const Answer<Msg::PackageItemPurchaseCountAck>& callback) {
    Send(Msg::PackageItemPurchaseCountReq{}, callback);
}

void EventInAppProductInfoRequest(bool isForce) {
    Send(Msg::EventInAppProductInfoReq{},
         Answer<Msg::EventInAppProductInfoAck>::permanent([isForce](const auto& ack) { showHotDeal(*ack, isForce); }));
}

void LuckyBoxOpenReq(PriceType type, const QString& transitionToken, const Answer<Msg::LuckyBoxOpenAck>& callback) {
    Send(Msg::LuckyBoxOpenReq{.priceType = type, .transitionToken = transitionToken}, callback);
}

void CreatePartsAvatarReq(const QList<int>& avatarPartsItems, const Answer<Msg::PartsAvatarCreateAck>& callback) {
    SetSpinner(true);
    SendAsyncBooking(Msg::PartsAvatarCreateReq{.avatarPartsItems = avatarPartsItems}, callback);
}

void BuildingPurchaseNeedInfoReq(const Answer<Msg::BuildingPurchaseNeedInfoAck>& callback) {
    Send_1Frame(Msg::BuildingPurchaseNeedInfoReq{}, callback);
}

// The screen waits for its answer: one that came after the learner had left the shop would never dress the avatar that
// they see, though the server had.
void ItemEquip(int itemIndex, bool unSelect, const Answer<Msg::ItemEquipAck>& callback) {
    Send(Msg::ItemEquipReq{.itemIndex = itemIndex, .unselect = unSelect}, callback);
}

// Waits for its answer too, which colours the hair that the learner sees.
void ItemUse(int itemIndex, const Answer<Msg::ItemUseAck>& callback) {
    Send(Msg::ItemUseReq{.itemIndex = itemIndex}, callback);
}

// Shares the cached object itself, not a copy: a change made through this pointer is seen by every
// other holder, until the next store answer overwrites it.
std::shared_ptr<Msg::StoreInfoAck> storeInfoAck() {
    return Cache::Instance().storeInfoAck;
}

} // namespace Packet::Store
