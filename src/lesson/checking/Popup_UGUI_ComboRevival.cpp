/*
 * Offers to restore a broken combo and carries out the payment that the learner picks. Init reads
 * the server's offer and chooses the one alternative shown beside gold keys. The payments meet in
 * CompletedRevival, where m_IsComplete lets one request through at a time; an answer closes the
 * popup, while a refusal of keys or of the item frees the flag for another try. Leaving without
 * paying ends in giveUp, which signals the loss before it closes.
 */
#include "lesson/checking/Popup_UGUI_ComboRevival.h"

#include "core/Format.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "net/ClientLog.h"
#include "operations/InRoom.h"
#include "operations/Store.h"
#include "protocol/Store.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/InAppController.h"
#include "shop/ShopExtensions.h"
#include "tables/StringTable.h"
#include "tables/progress/ComboRevivalTable.h"
#include "tables/shop/GoldKeyTable.h"
#include "tables/shop/InAppProductTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

#include <cmath>
#include <ranges>

namespace {

constexpr double BonusBase = 1.096;
/// A longer combo is not given up without a second question.
constexpr int LongCombo = 100;

// An item record with a count of 0 is treated as no item, so callers may take a non-null result as
// one that can be spent.
UserItemInfoPtr revivalItem() {
    const UserItemInfoPtr item = MyAccount::ItemUtil::GetItemInfo(ItemCategory::Etc, ItemKind::ComboRevival);
    return item && item->itemCount > 0 ? item : nullptr;
}

} // namespace

void Popup_UGUI_ComboRevival::InitInstance() {
    // The back key is the close button; a tap beside the offer, easily made by mistake, gives up nothing.
    top()->Init(true, false, true)->RemoveBackgroundCallBack();
    // The balance can change while the offer is open, for instance after a visit to the shop, and
    // the page then has to read it again.
    connect(&AccountEvents::Instance(), &AccountEvents::currenciesChanged, this, &Popup_UGUI_ComboRevival::changed);
}

// InitialResource must already hold the RevivalComboInfoAck, since rank, price and premium offer
// are all read from it.
void Popup_UGUI_ComboRevival::Init(int comboCount) {
    const auto& offer = *ThPacket::messageCast<ThPacket::InRoom::RevivalComboInfoAck>(InitialResource);
    m_ComboCount = comboCount;
    m_ComboRanking = offer.rank;
    m_NeedGoldkey = offer.needGoldKey;

    const auto row = ComboRevivalTable::GetRevivalInfo(comboCount);
    const auto product = row ? InAppProductTable::GetProduct(row->inAppLinkIndex) : nullptr;
    // Without a table row or a product the cash price stays empty, and offerBesideKeys takes that
    // to mean that cash can't be offered.
    if (product) {
        m_productIndex = product->index;
        m_cashPrice = product->priceText;
    }

    // A free premium revival goes before the item and cash. The number of free revivals left is
    // read only in this branch.
    if (offer.applyPremiumFree) {
        m_alternative = Alternative::Premium;
        m_balloon = format(StringTable::GetString("comborevivalpremiuminfo1"), *offer.remainPremiumFreeCount);
    } else {
        offerBesideKeys(revivalItem());
    }
    emit changed();
}

// Also runs after the server refuses the item, when the balloon still holds the item's text; that
// is why the branch without an item clears it.
void Popup_UGUI_ComboRevival::offerBesideKeys(const UserItemInfoPtr& item) {
    if (item) {
        m_alternative = m_cashPrice.isEmpty() ? Alternative::ItemWithoutProduct : Alternative::Item;
        m_balloon = format(StringTable::GetString("comborevivaliteminfo1"), *item->itemCount);
    } else {
        m_alternative = m_cashPrice.isEmpty() ? Alternative::None : Alternative::Cash;
        m_balloon.clear();
    }
}

// The bonus is the logarithm of the combo less one, to the base BonusBase, with the fraction cut
// off: a combo of 101 gives log 100, about 50.2, so 50. A combo of 2 gives 0, and smaller ones are
// caught first because the logarithm of 0 has no finite value.
int Popup_UGUI_ComboRevival::BonusPoint() const {
    return m_ComboCount > 1 ? static_cast<int>(std::log(m_ComboCount - 1) / std::log(BonusBase)) : 0;
}

int Popup_UGUI_ComboRevival::goldKeys() {
    return MyAccount::GoldKey();
}

// Keeps just the currency symbols of the price and adds a zero: "$1.99" becomes "$0". A currency
// written in letters leaves only "0". The work is done on a copy because removeIf changes the
// string in place.
QString Popup_UGUI_ComboRevival::zeroPrice() const {
    QString symbols = m_cashPrice;
    return symbols.removeIf([](QChar character) { return character.category() != QChar::Symbol_Currency; }) + '0';
}

// Tells whether the learner's rubies could buy the missing keys. It goes from the last pack to the
// first, takes as many of each as the rubies allow and carries the rest on. With packs of 10
// rubies for 10 keys and 50 for 60, 70 rubies buy one large and two small packs, so 80 missing
// keys are covered and 81 are not. A pack with no price is skipped, which also avoids a division
// by zero.
bool Popup_UGUI_ComboRevival::CheckEnoughRuby(int needGoldkey) {
    int rubies = MyAccount::Ruby();
    for (const auto& pack : GoldKeyTable::GetGoldKeyList() | std::views::reverse) {
        const int packs = pack->coin > 0 ? rubies / pack->coin : 0;
        rubies -= packs * pack->coin;
        needGoldkey -= packs * pack->goldKey;
    }
    return needGoldkey <= 0;
}

void Popup_UGUI_ComboRevival::OnClickPurchaseByGoldkey() {
    if (ShopExtensions::CanPurchaseByGoldkey(goldKeys(), m_NeedGoldkey))
        CompletedRevival(ComboRevivalType::GoldKey);
    else if (CheckEnoughRuby(m_NeedGoldkey - goldKeys()))
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::ComboRevival);
    else
        Popup_ToastMessage::showString("notenough_rubygold");
}

void Popup_UGUI_ComboRevival::OnClickPurchaseByItem() {
    // The item is looked up again at the click, because it may have gone since the offer was
    // drawn.
    if (revivalItem())
        CompletedRevival(ComboRevivalType::Item);
}

void Popup_UGUI_ComboRevival::OnClickPurchaseByPremium() {
    if (m_alternative == Alternative::Premium)
        CompletedRevival(ComboRevivalType::Premium);
}

void Popup_UGUI_ComboRevival::OnClickPurchaseByCash() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, format(StringTable::GetString("comborivival_purchasebycash"), m_ComboCount - 1, m_cashPrice),
              StringTable::GetString("comborivival_warningpurchasebycash"));
    // Nothing is bought until the learner confirms; the store is asked from this callback alone.
    box->OnYesCallBack = {this, &Popup_UGUI_ComboRevival::buyInStore};
}

void Popup_UGUI_ComboRevival::buyInStore() {
    using Availability = ThPacket::PacketResult::InAppPurchaseAvailable;
    const auto onAnswer = [this](const std::shared_ptr<ThPacket::Store::InAppPurchaseAvailableAck>& answer) {
        // A missing answer counts as NeedRetry and so ends at the box for an unavailable shop.
        const Availability result = answer ? *answer->result : Availability::NeedRetry;
        if (result == Availability::Success) {
            const auto product = InAppProductTable::GetProduct(m_productIndex);
            AnalyticsManager::Instance().LogRequestRevenue(product->title, product->index);
            // The store purchase comes first, and the revival is requested only from its callback.
            InAppController::Purchase(product->googleProductID,
                                      {this, [this] { CompletedRevival(ComboRevivalType::InApp); }});
            return;
        }
        Popup_UGUI_Spinner::Delete();
        if (result == Availability::NeedPaymentComplete)
            Popup_UGUI_MessageBox::Create()->IncompletedPayment();
        else
            Popup_UGUI_MessageBox::Create()->UnavailableShop();
    };
    Packet::Store::InAppPurchaseAvailableReq(m_productIndex, {this, onAnswer});
}

void Popup_UGUI_ComboRevival::CompletedRevival(ComboRevivalType type) {
    // A second tap, or another payment chosen while a request is under way, stops here.
    if (std::exchange(m_IsComplete, true))
        return;
    const auto onAnswer = [this, type](const std::shared_ptr<ThPacket::InRoom::RevivalComboCountAck>& answer) {
        if (answer)
            RevivalComboCountSuccess(type, *answer);
        else
            clientLog(format("RevivalComboCountAck is Null - {0} / {1}", MyAccount::NickName(), enumName(type)),
                      ClientLogType::Error);
        close();
    };
    // Keys or the revival item spent on another phone: the offer stays, to be paid otherwise or given up. A refusal of
    // another payment keeps the usual box.
    Callback<> refused;
    if (type == ComboRevivalType::GoldKey) {
        refused = ShopExtensions::GoldKeysRefusal(this, NotEnoughType::ComboRevival, [this] { m_IsComplete = false; });
    } else if (type == ComboRevivalType::Item) {
        // This callback is not bound to the popup and may run after it is gone, hence the
        // QPointer. The item that the server no longer accepts is removed from the account in any
        // case; the popup is updated only if it still exists.
        refused = Callback<>::permanent([popup = QPointer(this)] {
            if (const UserItemInfoPtr item = revivalItem())
                MyAccount::ItemUtil::DeleteItem(item->itemIndex);
            if (popup)
                popup->offerWithoutItem();
        });
    }
    Packet::InRoom::RevivalComboCountReq(type, {this, onAnswer}, refused);
}

// Frees the flag first, or the remaining payments would be ignored. With no item to offer, the
// choice beside keys becomes cash, or nothing if there is no cash price.
void Popup_UGUI_ComboRevival::offerWithoutItem() {
    m_IsComplete = false;
    offerBesideKeys(nullptr);
    emit changed();
    Popup_ToastMessage::showString("comborevival_no_item");
}

void Popup_UGUI_ComboRevival::RevivalComboCountSuccess(ComboRevivalType type,
                                                       const ThPacket::InRoom::RevivalComboCountAck& answer) {
    SoundManager::Instance().PlaySFX(EffectSound::clipName(EffectSound::ActionType::ComboRevival));
    Packet::InRoom::RevivalComboCompleteNtf();
    if (type == ComboRevivalType::GoldKey)
        Popup_ToastMessage::show(format(StringTable::GetString("noti_24040"), m_NeedGoldkey, *answer.comboCount));
    else
        Popup_ToastMessage::show(format(StringTable::GetString("noti_28325"), *answer.comboCount));

    // The local item is used up only when it was the payment; a learner who owns one but paid with
    // keys keeps it.
    if (const UserItemInfoPtr item = revivalItem(); item && type == ComboRevivalType::Item)
        MyAccount::ItemUtil::UseItem(item->itemIndex);
    // The balance is taken from the server's answer and not worked out here by subtraction.
    MyAccount::SetGoldKey(answer.goldKey);
    AnalyticsManager::Instance().logUserAction("Combo Revival", {{"Type", enumName(type)}});
}

void Popup_UGUI_ComboRevival::OnClickClose() {
    // A learner who could revive for free, by premium or by item, is asked again at any length.
    // Otherwise the length decides: a combo of 100 is given up at once, and 101 brings the
    // question.
    const bool isFreeToKeep = m_alternative == Alternative::Premium || revivalItem();
    if (!isFreeToKeep && m_ComboCount <= LongCombo)
        return giveUp();

    // The offer stays open beneath the question, so the back key comes back to it once the question is answered.
    const Callback<> onBack{static_cast<PopupBaseImpl*>(this), &PopupBaseImpl::OnClickClose};
    // Taking the action out before pushing it leaves one entry for this popup. Both happen before
    // the box is made, so the entry lies beneath one that the box may push.
    AndroidBackButton::RemoveAction(onBack);
    AndroidBackButton::PushCloseInfo(onBack);
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, format(StringTable::GetString("comborivival_cancel"), m_ComboCount - 1, BonusPoint()), {},
              Popup_UGUI_MessageBox::Type::Choice, StringTable::GetString(1067), StringTable::GetString(1066), false);
    // The second button gives up, so the back key and the background must not stand for it.
    box->exitsAnswerYes();
    // Only the No answer has a callback. Yes has none here, so the offer simply stays as it was.
    box->OnNoCallBack = {this, [this] {
                             AnalyticsManager::Instance().logUserAction("Combo Failed");
                             giveUp();
                         }};
}

void Popup_UGUI_ComboRevival::giveUp() {
    // Listeners hear of the loss before the popup starts to close.
    emit comboGivenUp();
    close();
}
