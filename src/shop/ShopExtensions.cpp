/*
 * Compares a price with the learner's balances and opens the popups for a learner who has too
 * little, logging each request for one. The public overloads differ only in where the request came
 * from, a shop type or a not-enough type. They share the two helpers with an auto parameter, which
 * keeps the origin's own enum for the log.
 */
#include "shop/ShopExtensions.h"

#include "model/MyAccount.h"
#include "operations/Login.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/Popup_UGUI_EconomicGoodsShop.h"

namespace ShopExtensions {
namespace {

// A price type other than ruby or gold key is logged but opens no box.
void showNotEnough(PriceType priceType, auto origin) {
    AnalyticsManager::Instance().logUserAction(
        "ShowNotEnoughPricePopup", {{"PriceType", enumName(priceType)}, {"NotEnoughType", enumName(origin)}});
    if (priceType == PriceType::GoldKey)
        Popup_UGUI_MessageBox::Create()->InitForNotEnoughGoldKey(origin);
    else if (priceType == PriceType::Ruby)
        Popup_UGUI_MessageBox::Create()->InitForNotEnoughRuby();
}

PopupBaseImpl* openGoodsShop(auto origin) {
    AnalyticsManager::Instance().logUserAction("ShowEconomicGoodsShop", {{"NotEnoughType", enumName(origin)}});
    return Popup_UGUI_EconomicGoodsShop::Create();
}

} // namespace

bool IsPurchaseItem(const ShopTable::Product* product, int count) {
    if (!product)
        return false;
    // Widened before multiplying: 300000 pieces at 10000 make 3000000000, more than an int holds.
    const qint64 total = qint64{count} * product->price();
    if (product->priceType == PriceType::Ruby)
        return MyAccount::Ruby() >= total;
    // A product priced in anything but the two currencies can't be bought here, whatever the
    // balances.
    return product->priceType == PriceType::GoldKey && MyAccount::GoldKey() >= total;
}

void ShowNotEnoughPricePopup(PriceType priceType, NotEnoughType type) {
    showNotEnough(priceType, type);
}

void ShowNotEnoughPricePopup(PriceType priceType, ShopType shopType) {
    showNotEnough(priceType, shopType);
}

Callback<> GoldKeysRefusal(const QObject* owner, NotEnoughType type, std::function<void()> first) {
    // The QPointer turns null when the owner is deleted, so the test below never touches a dead
    // object.
    return Callback<>::permanent([owner = QPointer<const QObject>(owner), type, first = std::move(first)] {
        Packet::Login::AccountGainsReq({});
        if (!owner)
            return;
        if (first)
            first();
        showNotEnough(PriceType::GoldKey, type);
    });
}

PopupBaseImpl* GetGoldKey(ShopType shopType) {
    return openGoodsShop(shopType);
}

void GetGoldKey(NotEnoughType type) {
    openGoodsShop(type);
}

} // namespace ShopExtensions
