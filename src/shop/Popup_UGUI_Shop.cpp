#include "shop/Popup_UGUI_Shop.h"

#include "content/TexturePathExtension.h"
#include "model/AccountEvents.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "operations/Etc.h"
#include "operations/Store.h"
#include "protocol/Store.h"
#include "shop/ShopExtensions.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr auto EmptyWall = "Shop/WallPaper/Building_Wall_Empty";

} // namespace

Popup_UGUI_Shop* Popup_UGUI_Shop::Create() {
    return PopupCreator::CreatePopup<Popup_UGUI_Shop>();
}

Popup_UGUI_Shop::Popup_UGUI_Shop() {
    m_wallpaper = EmptyWall;
    m_itemShopAvatar.Init(ItemKind::None);
}

void Popup_UGUI_Shop::InitInstance() {
    top()->Init(true, false, true);
    connect(&AccountEvents::Instance(), &AccountEvents::currenciesChanged, this, &Popup_UGUI_Shop::RefreshMoney);
    RefreshMoney();
    Packet::Etc::PlaceVisitNtf("store");
}

void Popup_UGUI_Shop::RefreshMoney() {
    m_goldKey = QString::number(MyAccount::GoldKey());
    m_ruby = QString::number(MyAccount::Ruby());
    emit moneyChanged();
}

void Popup_UGUI_Shop::OnClickTab(int tab) {
    if (tab == m_tab)
        return;
    m_tab = tab;
    emit tabChanged();
    if (tab == Avatar)
        showAvatarPanel();
    else if (tab == WallPaper)
        m_itemShopWallpaper.Init();
    else if (tab == BackgroundEffect)
        m_itemShopBge.Init();
    else if (tab == Classic)
        m_itemShopClassic.Init();
    if (tab != BackgroundEffect)
        showEffect(nullptr);
}

/// The avatar tab comes back as it was left: its kind, its list and the item that the learner was trying on, which the
/// other tabs' previews took off.
void Popup_UGUI_Shop::showAvatarPanel() {
    showLearner(m_itemShopAvatar.ItemType == int(ItemKind::Disguise) ? MyAccount::AvatarIndex() : -1, 100);
    const ItemShopScrollItem* tried = m_itemShopAvatar.selectedCell();
    if (!tried || !tried->Product || !tried->Info)
        return;
    selectedItemInfo = tried->Info;
    preview(*tried->Product, *tried->Info);
}

void Popup_UGUI_Shop::OnClickPurchaseGoldKeyByRuby() {
    ShopExtensions::GetGoldKey(ShopType::Etc);
}

void Popup_UGUI_Shop::showLearner(int costume, int scale) {
    const MemberItemPtr member = MyAccount::Member();
    m_avatar.SetAvatarWithItem(costume, *member->equipItems, member->avatarVFXIndex);
    m_avatar.SetScaleAndDirection(scale, true);
    m_avatarScale = scale;
    emit previewChanged();
}

void Popup_UGUI_Shop::showWallpaper(const ItemInfoPtr& item) {
    m_wallpaper = item ? TexturePathExtension::SpritePath(*item) : QString(EmptyWall);
    emit previewChanged();
}

void Popup_UGUI_Shop::showEffect(const ItemInfoPtr& item) {
    m_effect = item && item->ItemCategory() == ItemCategory::BackgroundEffect ? item->Sprite : QString();
    emit previewChanged();
}

void Popup_UGUI_Shop::preview(const ShopTable::Product& product, const ItemInfo& item) {
    if (product.shopType == ShopType::Avatar)
        SetPreview(item);
    else if (product.shopType == ShopType::WallPaper)
        showWallpaper(ItemTable::GetItem(item.Index));
    else if (product.shopType == ShopType::BackgroundEffect)
        showEffect(ItemTable::GetItem(item.Index));
}

void Popup_UGUI_Shop::SetPreview(const ItemInfo& item) {
    const MemberItemPtr member = MyAccount::Member();
    if (item.ItemKind() == ItemKind::Disguise) {
        m_avatar.SetAvatarWithItem(item.Index, {}, member->avatarVFXIndex);
    } else {
        if (!m_avatar.newAvatar || m_avatar.newAvatar->IsSpeacial || m_avatar.avatar)
            m_avatar.SetAvatarWithItem(-1, *member->equipItems, member->avatarVFXIndex);
        QList<int> parts{item.Index};
        const UserItemInfoPtr owned = MyAccount::ItemUtil::GetItemInfo(item.Index);
        if (owned && *owned->itemCount != 0 && !owned->attachItems->isEmpty())
            parts.append(owned->attachItems->first());
        if (m_avatar.newAvatar)
            m_avatar.newAvatar->SetParts(false, parts);
    }
    m_avatar.SetScaleAndDirection(100, true);
}

void Popup_UGUI_Shop::refreshCells() {
    m_itemShopAvatar.RefreshCellView();
    m_itemShopWallpaper.RefreshCellView();
    m_itemShopBge.RefreshCellView();
}

void Popup_UGUI_Shop::selected(const ItemShopScrollItem* cell) {
    m_itemShopAvatar.Deselect(cell);
    m_itemShopWallpaper.Deselect(cell);
    m_itemShopBge.Deselect(cell);
}

void Popup_UGUI_Shop::OnPurchased(const ShopTable::Product& product) {
    switch (product.shopType) {
    case ShopType::Building: m_itemShopClassic.Remove(product.contentsType); break;
    // The products listed stay the same: only what the cells show of them changes.
    case ShopType::Avatar: m_itemShopAvatar.RefreshCellView(); break;
    case ShopType::WallPaper: m_itemShopWallpaper.RefreshCellView(); break;
    case ShopType::BackgroundEffect: m_itemShopBge.RefreshCellView(); break;
    default: break;
    }
}

void Popup_UGUI_Shop::OnEquipped(const ItemInfo& item, ShopType shopType, bool takeoff) {
    refreshCells();
    if (shopType != ShopType::Avatar)
        return;
    if (takeoff) {
        m_avatar.TakeOffAccessory(item.ItemKind());
        return;
    }
    SetPreview(item);
    const int onePiece = UserExtensions::GetEquipPartsByKind(*MyAccount::Member(), ItemKind::OnePiece);
    const bool coversOnePiece = item.ItemKind() == ItemKind::Top || item.ItemKind() == ItemKind::Bottom;
    if (!coversOnePiece || onePiece <= 0)
        return;
    const auto answered = [this](const std::shared_ptr<ThPacket::Store::ItemEquipAck>& ack) {
        MyAccount::SetEquipItems(*ack->equipItems);
        m_itemShopAvatar.RefreshCellView();
    };
    Packet::Store::ItemEquip(onePiece, true, {this, answered});
}
