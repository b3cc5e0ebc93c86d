/*
 * Fills one shop cell from its product and the account, and turns taps on it into selection,
 * purchase and equip requests. Init() works out prices, buttons and marks, and the tap handlers
 * select the cell first, so that the shop previews the item before anything else happens. The
 * equip and use requests write the server's answer into the account and then have the shop fill
 * its cells again. That order matters, because what a cell shows as worn or owned is read from the
 * account.
 */
#include "shop/ItemShopScrollItem.h"

#include "content/TexturePathExtension.h"
#include "core/Format.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "operations/Store.h"
#include "protocol/Store.h"
#include "shop/Popup_UGUI_Shop.h"
#include "shop/Popup_UGUI_ShopConfirm.h"
#include "shop/ShopExtensions.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

// A part index of zero or less means that no one-piece is on.
bool wearsOnePiece() {
    return UserExtensions::GetEquipPartsByKind(*MyAccount::Member(), ItemKind::OnePiece) > 0;
}

QString markOf(ShopTable::Tag tag) {
    using enum ShopTable::Tag;
    switch (tag) {
    case New: return "new";
    case Hot: return "hot";
    case Limited: return "limited";
    case Ranking: return "ranking";
    default: return {};
    }
}

} // namespace

ItemShopScrollItem::ItemShopScrollItem(Popup_UGUI_Shop& shop, QObject* parent) : QObject(parent), m_shop(shop) {}

// Ownership is settled first, because prices, buttons and the worn state depend on it. A product
// without an item leaves the fields as they were and emits nothing.
void ItemShopScrollItem::Init(const ShopTable::ProductPtr& product, bool keepSelection) {
    Product = product;
    Info = product->GetItemInfo();
    if (!Info)
        return;
    const bool owned = MyAccount::ItemUtil::IsExistItem(Info->Index);
    m_price = UtilShop::GetPrice(*product);
    m_showRuby = product->priceType == PriceType::Ruby && !owned;
    m_showGoldKey = product->priceType == PriceType::GoldKey && !owned;
    const bool worn = owned && isWorn();
    // An item that is not owned but premium can be used without buying it, so a premium item
    // priced in rubies shows its price and the use button together.
    m_showUse = (owned && !worn) || (!owned && Info->Premium);
    m_showInUse = owned && worn;
    const ItemKind kind = Info->ItemKind();
    // A one-piece takes the place of top and bottom. An owned top that the account counts as
    // equipped would show as in use, but while a one-piece is on it offers use instead.
    if (owned && (kind == ItemKind::Top || kind == ItemKind::Bottom) && wearsOnePiece()) {
        m_showUse = true;
        m_showInUse = false;
    }
    m_isPremium = Info->Premium;
    m_mark = markOf(product->tag);
    m_isFixedTime = Info->ItemFunctionType() == ItemFunctionType::DurationTime;
    m_showAmount = Info->Stackable;
    m_amount = MyAccount::ItemUtil::GetItemCount(Info->Index);
    m_iconPath = TexturePathExtension::IconPath(*Info);
    m_nameKey = Info->NameIndex;
    // The shop holds one selected item while its tabs have a selection each. Comparing with it
    // would unmark the cells of a tab out of view, which keepSelection prevents. While the shop
    // has no selected item, the cell also keeps its mark.
    if (!keepSelection && m_shop.selectedItemInfo) {
        m_isSelected = m_shop.selectedItemInfo == Info;
        if (!m_isSelected)
            m_remainingTime.clear();
    }
    emit changed();
}

// A dye is not an equipped part, so it is looked for on the hair that is worn. The first item
// attached to the hair decides; with nothing attached, a dye of the hair's own colour counts as
// worn. Hair that the learner's items do not hold gives false.
bool ItemShopScrollItem::isWorn() const {
    const MemberItem& member = *MyAccount::Member();
    if (Info->ItemCategory() == ItemCategory::Dye) {
        const int hairIndex = UserExtensions::GetEquipPartsByKind(member, ItemKind::Hair);
        const UserItemInfoPtr hair = MyAccount::ItemUtil::GetItemInfo(hairIndex);
        if (!hair)
            return false;
        if (!hair->attachItems->isEmpty())
            return hair->attachItems->first() == Info->Index;
        const ItemInfoPtr hairItem = ItemTable::GetItem(hairIndex);
        return hairItem && hairItem->Color == Info->Color;
    }
    if (Info->ItemKind() == ItemKind::OnePiece)
        return MyAccount::ItemUtil::IsEquippedParts(Info->Index) && wearsOnePiece();
    return MyAccount::ItemUtil::IsEquippedParts(Info->Index);
}

// For background effects and battle products the shop type alone decides. Otherwise just the four
// accessory kinds listed can come off; tapping a worn hair or top selects its cell and sends
// nothing.
bool ItemShopScrollItem::CanTakeOff() const {
    if (!Product || !Info)
        return false;
    if (Product->shopType == ShopType::BackgroundEffect || Product->shopType == ShopType::Battle)
        return true;
    using enum ItemKind;
    return QList{Disguise, FaceAccessory, HairAccessory, Necklace}.contains(Info->ItemKind());
}

// A cell already selected is left alone, so buying or using it does not run the preview again.
void ItemShopScrollItem::select() {
    if (!m_isSelected)
        OnToggleSelect(true);
}

void ItemShopScrollItem::OnToggleSelect(bool on) {
    if (!Info)
        return;
    // Switching off touches this cell alone: the shop's selectedItemInfo stays, since another cell
    // may already have set it.
    m_isSelected = on;
    if (!on) {
        m_remainingTime.clear();
        emit changed();
        return;
    }
    m_shop.selectedItemInfo = Info;
    m_shop.preview(*Product, *Info);
    // An owned item shows the days it has left, so 3 gives the days_left text with 3, and 0 still
    // counts. A negative number adds no text. An item not owned shows the duration that it is sold
    // with.
    if (m_isFixedTime) {
        if (MyAccount::ItemUtil::IsExistItem(Info->Index)) {
            const int days = MyAccount::ItemUtil::GetDayOfRemainTime(Info->Index);
            if (days >= 0)
                m_remainingTime = format(StringTable::GetString("days_left"), days);
        } else {
            m_remainingTime =
                format(StringTable::GetString("ui_store_itemtype_timelimited"), Info->ItemFunctionValue());
        }
    }
    m_shop.selected(this);
    emit changed();
}

// In the item shop both prices lead to its one confirmation, which offers the product's own currency.
void ItemShopScrollItem::OnClickBuyWithRuby() {
    buy();
}

void ItemShopScrollItem::OnClickBuyWithGoldkey() {
    buy();
}

void ItemShopScrollItem::buy() {
    select();
    Popup_UGUI_ShopConfirm::Create(Product);
}

// A dye is used on the hair rather than equipped, and the learner is asked first. Other items are
// equipped at once.
void ItemShopScrollItem::OnClickUse() {
    select();
    if (Info->ItemCategory() != ItemCategory::Dye) {
        EquipItem(false);
        return;
    }
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString(241), StringTable::GetString("use_dye"), {}, Popup_UGUI_MessageBox::Type::Choice,
              false);
    box->OnYesCallBack = {this, &ItemShopScrollItem::UseItem};
}

void ItemShopScrollItem::OnClickInUse() {
    select();
    if (CanTakeOff())
        EquipItem(true);
}

void ItemShopScrollItem::EquipItem(bool takeoff) {
    // The cell may be filled with another product before the answer comes, so the answer works
    // with these copies and the shop, not with the cell.
    const ItemInfoPtr item = Info;
    const ShopType shopType = Product->shopType;
    Popup_UGUI_Shop* shop = &m_shop;
    const auto answered = [shop, item, shopType, takeoff](const std::shared_ptr<ThPacket::Store::ItemEquipAck>& ack) {
        // The account comes first: OnEquipped() fills the cells again, and they read what is worn
        // from it.
        MyAccount::SetEquipItems(*ack->equipItems);
        shop->OnEquipped(*item, shopType, takeoff);
    };
    Packet::Store::ItemEquip(item->Index, takeoff, {&m_shop, answered});
}

void ItemShopScrollItem::UseItem() {
    Popup_UGUI_Shop* shop = &m_shop;
    const ShopType shopType = Product->shopType;
    const auto answered = [shop, shopType](const std::shared_ptr<ThPacket::Store::ItemUseAck>& ack) {
        // Both the items and the equipment are stored before the cells are filled, as isWorn()
        // needs the hair's attached items and the hair that is worn.
        for (const UserItemInfoPtr& item : *ack->updateItemInfos)
            MyAccount::ItemUtil::UpdateItem(item);
        MyAccount::SetEquipItems(*ack->equipItems);
        shop->refreshCells(shopType);
    };
    Packet::Store::ItemUse(Info->Index, {&m_shop, answered});
}
