#pragma once

#include "core/Callback.h"
#include "tables/shop/ShopTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace UtilShop {
inline int GetPrice(const ShopTable::Product& product) {
    return product.price();
}
} // namespace UtilShop

/// Whether the learner can pay, and what happens when they cannot.
namespace ShopExtensions {

using NotEnoughType = ::NotEnoughType;

bool IsPurchaseItem(const ShopTable::Product* product, int count);
inline bool CanPurchaseByRuby(int userRuby, int price) {
    return userRuby >= price;
}
inline bool CanPurchaseByGoldkey(int userGoldKey, int price) {
    return userGoldKey >= price;
}

/// For gold keys the box offers the goods shop.
void ShowNotEnoughPricePopup(PriceType priceType, NotEnoughType type);
void ShowNotEnoughPricePopup(PriceType priceType, ShopType shopType);
/// For a spend that `owner` asked for and that the server refused for too few gold keys though the purse showed
/// enough: the purse was stale, as after keys spent on another phone. The purse is asked for again in any case; while
/// `owner` is there, `first` runs and the learner is told as for too few keys, so that an answer that came late, after
/// a failure on the way, shows nothing over a screen that the learner has gone on to meanwhile.
Callback<> GoldKeysRefusal(const QObject* owner, NotEnoughType type, std::function<void()> first = {});

/// Opens the goods shop. The first form gives its popup.
PopupBaseImpl* GetGoldKey(ShopType shopType);
void GetGoldKey(NotEnoughType type);

} // namespace ShopExtensions

/// Leads the shared message boxes to the goods shop.
class LoggedGoodsShopEntry : public GoodsShopEntry {
public:
    void GetGoldKey(ShopType shopType) override { ShopExtensions::GetGoldKey(shopType); }
    void GetGoldKey(NotEnoughType type) override { ShopExtensions::GetGoldKey(type); }
};
