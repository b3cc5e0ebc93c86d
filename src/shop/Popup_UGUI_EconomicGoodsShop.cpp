/*
 * Sells packs of gold keys for rubies and offers a way to get more rubies. The popup makes a cell
 * for each row of the gold key table and one last cell that leads to an ad or an explanation.
 * Tapping a pack checks the rubies counted here, asks for confirmation and sends the request; the
 * balances in the answer then tell whether the purchase went through. The popup's own balances
 * follow the account's currenciesChanged signal.
 */
#include "shop/Popup_UGUI_EconomicGoodsShop.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "model/AccountEvents.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "operations/Store.h"
#include "protocol/Etc.h"
#include "protocol/Store.h"
#include "services/ads/AppLovinMaxManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

Popup_UGUI_EconomicGoodsShop* Popup_UGUI_EconomicGoodsShop::Create() {
    return PopupCreator::CreatePopup<Popup_UGUI_EconomicGoodsShop>();
}

void Popup_UGUI_EconomicGoodsShop::InitInstance() {
    top()->Init(true, false, true);
    for (const auto& row : GoldKeyTable::GetGoldKeyList()) {
        auto* cell = new GoodsItem(this);
        cell->Init(*row);
        add(cell);
    }
    auto* rubies = new GoodsItem(this);
    // The kind of this cell is chosen as the popup is set up and does not follow a later change of
    // the account.
    rubies->Init(MyAccount::IsADUser() ? GoodsItem::SalesType::Free : GoodsItem::SalesType::QuestionMark);
    add(rubies);
    connect(&AccountEvents::Instance(), &AccountEvents::currenciesChanged, this,
            &Popup_UGUI_EconomicGoodsShop::Refresh);
    // The signal reports later changes only, so the first balances are read here.
    Refresh();
}

void Popup_UGUI_EconomicGoodsShop::Refresh() {
    m_ruby = format("{0:N0}", MyAccount::Ruby());
    m_goldKey = format("{0:N0}", MyAccount::GoldKey());
    emit changed();
}

void GoodsItem::Init(const GoldKeyTable::GoldKey& row) {
    // The row's coin is the price in rubies: a row with goldKey 10 and coin 50 gives 10 keys and a
    // button that reads 50.
    m_Amount = row.goldKey;
    m_Price = row.coin;
    m_Type = SalesType::Ruby;
    SetButton();
}

void GoodsItem::Init(SalesType salesType) {
    m_Type = salesType;
    SetButton();
}

// Reads the type and price, so both must be set before it runs. A QuestionMark cell keeps an empty
// text.
void GoodsItem::SetButton() {
    if (m_Type == SalesType::Free)
        m_buttonText = StringTable::GetString("ui_text_watch_ad");
    else if (m_Type != SalesType::QuestionMark)
        m_buttonText = QString::number(m_Price);
}

void GoodsItem::OnClickButton() {
    switch (m_Type) {
    case SalesType::Ruby: exchange(); break;
    case SalesType::QuestionMark: {
        auto* box = Popup_UGUI_MessageBox::Create();
        box->Init(StringTable::GetString(3568), StringTable::GetString("economicshop_getruby"),
                  StringTable::GetString(3567), Popup_UGUI_MessageBox::Type::Confirm, false);
        break;
    }
    case SalesType::Free: watchAd(); break;
    default: break;
    }
}

void GoodsItem::exchange() {
    // Spares the learner the question when the rubies counted here are too few. The server still
    // decides, as that count may be out of date.
    if (!ShopExtensions::CanPurchaseByRuby(MyAccount::Ruby(), m_Price)) {
        Popup_ToastMessage::showString("notenoughruby");
        return;
    }
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, StringTable::GetString("noti_23040"), {}, Popup_UGUI_MessageBox::Type::Choice, false);
    box->SetMessage(StringTable::GetString("noti_23040"), {m_Amount, m_Price});
    const int price = m_Price;
    box->OnYesCallBack = {this, [this, price] {
                              Packet::Store::ExchangeCoinToGoldKeyReq(price, {this, [price](const auto& answer) {
                                                                                  // Taken before SetRuby() overwrites it; read
                                                                                  // afterwards, the difference in exchanged() would be
                                                                                  // 0 and could never match the price.
                                                                                  const int before = MyAccount::Ruby();
                                                                                  MyAccount::SetRuby(answer->coin);
                                                                                  exchanged(price, before, answer->coin,
                                                                                            answer->goldKey);
                                                                              }});
                          }};
}

// The server answers a purchase that it refused, for too few rubies, with both balances as they were: no keys more
// than before means that nothing was bought, whatever the rubies that the game had counted. Unless the rubies left
// would still pay for the pack, which they never do after a refusal, or the price went from the rubies that this phone
// counted: then keys spent on another phone meanwhile are what keeps the count from rising.
void GoodsItem::exchanged(int price, int rubiesBefore, int rubies, int keys) {
    const bool grew = MyAccount::TakeNewTotal({.itemIndex = ItemTable::GetGoldKeyItemIndex(), .itemCount = keys}) > 0;
    // With a price of 50 and no new keys, going from 60 rubies to 20 is a refusal: 20 would not
    // pay, and 40 is not the price. Going from 60 to 10 counts as bought, because exactly 50 went.
    // New keys settle it whatever the rubies are.
    if (!grew && rubies < price && rubiesBefore - rubies != price) {
        Popup_ToastMessage::showString("notenoughruby");
        return;
    }
    // Reached after the refusal has returned, so refused purchases are not logged.
    AnalyticsManager::Instance().logUserAction("RubyToGoldKey", {{"Ruby", price}});
    Popup_ToastMessage::showString("noti_24016");
}

// The server is asked before the ad starts, so a learner over the limit gets a message instead of
// an ad.
void GoodsItem::watchAd() {
    Packet::Etc::CheckRubyAdViewRequest({this, [](const auto& answer) {
                                             if (*answer->exceed)
                                                 Popup_ToastMessage::showString("ui_text_exceed_free_ruby");
                                             else
                                                 AppLovinMaxManager::Instance().ShowAD(ADRewardType::Ruby);
                                         }});
}
