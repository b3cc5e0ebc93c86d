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

#include <QTimer>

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
    // An item gained while the shop is open, as from a coupon that a link brought, shows on its cell at once as the
    // learner's, and is no longer offered for sale. Each tab keeps its own selection, and a burst of changes, as when
    // every item is updated, fills the cells once. The wallpaper and effect tabs list their products again as they
    // open, so only the one in view needs filling; the avatar tab comes back as it was left, so it is always filled.
    connect(&AccountEvents::Instance(), &AccountEvents::itemsChanged, this, [this] {
        if (m_ownershipRefreshPending)
            return;
        m_ownershipRefreshPending = true;
        QTimer::singleShot(0, this, [this] {
            m_ownershipRefreshPending = false;
            m_itemShopAvatar.RefreshCellView(true);
            if (m_tab == WallPaper)
                m_itemShopWallpaper.RefreshCellView(true);
            else if (m_tab == BackgroundEffect)
                m_itemShopBge.RefreshCellView(true);
        });
    });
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
    if (tab == Avatar)
        m_shownAvatar = m_itemShopAvatar.avatar();
    else if (tab != Classic)
        m_shownAvatar = &m_avatar;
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

/// The avatar tab comes back as it was left: its kind, its list, its selection and its preview. Its selected item is
/// the shop's again, so that its cells filled again keep their marks.
void Popup_UGUI_Shop::showAvatarPanel() {
    const ItemShopScrollItem* selected = m_itemShopAvatar.selectedCell();
    selectedItemInfo = selected ? selected->Info : nullptr;
}

void Popup_UGUI_Shop::OnClickPurchaseGoldKeyByRuby() {
    ShopExtensions::GetGoldKey(ShopType::Etc);
}

void Popup_UGUI_Shop::showLearner(MixAvatarController& avatar, int costume, int scale) {
    const MemberItemPtr member = MyAccount::Member();
    avatar.SetAvatarWithItem(costume, *member->equipItems, member->avatarVFXIndex);
    avatar.SetScaleAndDirection(scale, true);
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
        m_itemShopAvatar.SetPreview(item);
    else if (product.shopType == ShopType::WallPaper)
        showWallpaper(ItemTable::GetItem(item.Index));
    else if (product.shopType == ShopType::BackgroundEffect)
        showEffect(ItemTable::GetItem(item.Index));
}

ItemShopPanel* Popup_UGUI_Shop::panelOf(ShopType shopType) {
    switch (shopType) {
    case ShopType::Avatar: return &m_itemShopAvatar;
    case ShopType::WallPaper: return &m_itemShopWallpaper;
    case ShopType::BackgroundEffect: return &m_itemShopBge;
    default: return nullptr;
    }
}

void Popup_UGUI_Shop::refreshCells(ShopType shopType) {
    if (ItemShopPanel* panel = panelOf(shopType))
        panel->RefreshCellView();
}

// Each tab has its own selection: a cell chosen on one leaves the others' as they are.
void Popup_UGUI_Shop::selected(const ItemShopScrollItem* cell) {
    if (ItemShopPanel* panel = cell->Product ? panelOf(cell->Product->shopType) : nullptr)
        panel->Deselect(cell);
}

void Popup_UGUI_Shop::OnPurchased(const ShopTable::Product& product) {
    if (product.shopType == ShopType::Building)
        m_itemShopClassic.Remove(product.contentsType);
    else if (!m_ownershipRefreshPending) // the fill pending for the items bought covers the tab in view
        refreshCells(product.shopType);  // the products listed stay the same: only what the cells show changes
}

void Popup_UGUI_Shop::OnEquipped(const ItemInfo& item, ShopType shopType, bool takeoff) {
    refreshCells(shopType);
    if (shopType != ShopType::Avatar)
        return;
    if (takeoff) {
        m_itemShopAvatar.avatar()->TakeOffAccessory(item.ItemKind());
        return;
    }
    m_itemShopAvatar.SetPreview(item);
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
