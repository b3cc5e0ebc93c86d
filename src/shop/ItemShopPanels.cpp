/*
 * Fills the shop's tabs for avatar items, wallpapers, background effects and buildings. The first
 * three share ItemShopPanel, a list model whose rows each hold several cells; a panel gathers its
 * products, clears the selection, resets the preview and then calls Reload() so that the view asks
 * again for what shown() returns. Buildings work differently: ItemShopClassic asks the server once
 * which courses can be bought, and keeps its own list afterwards. Cells and building items are
 * made when first needed and then reused.
 */
#include "shop/ItemShopPanels.h"

#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "operations/Store.h"
#include "protocol/Store.h"
#include "shop/Popup_UGUI_Shop.h"
#include "shop/Popup_UGUI_ShopConfirm.h"
#include "shop/ShopExtensions.h"
#include "tables/ContentsTable.h"
#include "tables/StreetTypeExtension.h"
#include "tables/UtilContents.h"
#include "tables/shop/CosmeticTables.h"

#include <cmath>

namespace {

/// The first product of the item that is off sale, to list what the learner owns although it is no longer sold.
ShopTable::ProductPtr ownedOffSale(const Rows<ShopTable::Product>& products, int itemIndex) {
    // The search takes the whole product list, since an item may have several products and only
    // one off sale is wanted.
    for (const auto& product : products) {
        if (product->itemIndex == itemIndex && !product->isOnSale())
            return product;
    }
    return nullptr;
}

} // namespace

ItemShopPanel::ItemShopPanel(Popup_UGUI_Shop& shop) : QAbstractListModel(&shop), m_shop(shop) {}

void ItemShopPanel::SetWidth(qreal width) {
    // The comparisons are strict: a width of exactly five cells gives 4 per row, and anything up
    // to four cells gives 3.
    const int perRow = width > 5 * CellWidth ? 5 : width > 4 * CellWidth ? 4 : 3;
    // Resizing within the same step must not reset the model, as a reset makes the view rebuild
    // its rows.
    if (perRow == m_NumberOfCellsPerRow)
        return;
    beginResetModel();
    m_NumberOfCellsPerRow = perRow;
    endResetModel();
    emit rowsChanged();
}

int ItemShopPanel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // One extra row is added at the end as a spacer. Seven products at 3 per row make 3 rows and
    // the spacer, so 4; an empty list has the spacer alone.
    return int(std::ceil(double(shown().size()) / m_NumberOfCellsPerRow)) + 1;
}

QVariant ItemShopPanel::data(const QModelIndex& index, int role) const {
    const bool isSpacer = index.row() == rowCount() - 1;
    if (role == Spacer)
        return isSpacer;
    QVariantList cells;
    const auto& products = shown();
    const qsizetype first = qsizetype(index.row()) * m_NumberOfCellsPerRow;
    // The last product row may be short: with seven products at 3 per row, row 2 starts at 6 and
    // stops at 7, giving one cell. The spacer gives none.
    for (qsizetype at = first; !isSpacer && at < std::min(first + m_NumberOfCellsPerRow, products.size()); ++at)
        cells.append(QVariant::fromValue(cellOf(products[at])));
    return cells;
}

ItemShopScrollItem* ItemShopPanel::cellOf(const ShopTable::ProductPtr& product) const {
    // The reference points into the map, so the new cell is stored by the assignment below.
    // Keeping cells by product index lets a selection outlast the rows being scrolled away or
    // regrouped. The panel is the cell's parent and so owns it.
    ItemShopScrollItem*& cell = m_cells[product->index];
    if (!cell) {
        cell = new ItemShopScrollItem(m_shop, const_cast<ItemShopPanel*>(this));
        cell->Init(product);
    }
    return cell;
}

void ItemShopPanel::RefreshCellView(bool keepSelection) {
    // Only cells made so far are refreshed; the others read their state when data() first asks for
    // them.
    for (ItemShopScrollItem* cell : std::as_const(m_cells))
        cell->Init(cell->Product, keepSelection);
}

void ItemShopPanel::Deselect(const ItemShopScrollItem* keep) {
    // Goes through the cells made for this panel, including those whose products are not shown at
    // the moment.
    for (ItemShopScrollItem* cell : std::as_const(m_cells)) {
        if (cell != keep && cell->isSelected())
            cell->OnToggleSelect(false);
    }
}

void ItemShopPanel::clearSelection() {
    m_shop.selectedItemInfo = nullptr;
    Deselect(nullptr);
}

const ItemShopScrollItem* ItemShopPanel::selectedCell() const {
    const auto selected = std::ranges::find_if(m_cells, &ItemShopScrollItem::isSelected);
    // Null when nothing is selected, so callers must check.
    return selected == m_cells.cend() ? nullptr : *selected;
}

void ItemShopPanel::Reload() {
    // The reset comes first, so that row counts and cells are read anew from shown() before the
    // signals tell the view that the reload is done.
    beginResetModel();
    endResetModel();
    RefreshCellView();
    emit rowsChanged();
    emit reloaded();
}

ItemShopAvatar::ItemShopAvatar(Popup_UGUI_Shop& shop) : ItemShopPanel(shop) {
    collect();
}

void ItemShopAvatar::collect() {
    // Both lists are rebuilt together: Data groups the products by kind, and All holds the same
    // products for the tab without a kind.
    Data.clear();
    All.clear();
    for (const auto& product : ShopTable::GetProductList(ShopType::Avatar)) {
        const ItemInfoPtr item = product->GetItemInfo();
        if (!item)
            continue;
        const bool owned = MyAccount::ItemUtil::IsExistItem(item->Index);
        auto& ofKind = Data[item->ItemKind()];
        // Disguises are listed only when owned, even if they are on sale. Other items need just
        // one of three things: being on sale, owned or premium.
        if (item->ItemKind() == ItemKind::Disguise) {
            if (owned) {
                ofKind.append(product);
                All.append(product);
            }
        } else if (product->isOnSale() || owned || item->Premium) {
            // New products go to the front, so a later one stands before an earlier one: A, B
            // (new), C, D (new) become D, B, A, C.
            const qsizetype at = product->tag == ShopTable::Tag::New ? 0 : ofKind.size();
            ofKind.insert(at, product);
            All.insert(product->tag == ShopTable::Tag::New ? 0 : All.size(), product);
        }
    }
    // Looking up a kind above creates its list even when no product is added, as for a disguise
    // that is not owned. Such kinds are dropped so that kinds() offers no empty tab.
    Data.removeIf([](const auto& kind) { return kind.value().isEmpty(); });
}

QList<int> ItemShopAvatar::kinds() const {
    // The leading 0 stands for all kinds together, matching the check in shown().
    QList<int> kinds{0};
    for (const ItemKind kind : Data.keys())
        kinds.append(int(kind));
    return kinds;
}

const Rows<ShopTable::Product>& ItemShopAvatar::shown() const {
    // The result is a reference, so a kind without products needs an empty list that outlives the
    // call.
    static const Rows<ShopTable::Product> none;
    if (ItemType == 0)
        return All;
    const auto found = Data.constFind(ItemKind(ItemType));
    return found == Data.cend() ? none : *found;
}

void ItemShopAvatar::Init(ItemKind kind) {
    // Choosing the current kind again still clears the shop's selected item, but leaves the list
    // and the preview alone.
    m_shop.selectedItemInfo = nullptr;
    if (int(kind) == ItemType)
        return;
    ItemType = int(kind);
    // The preview starts again from the learner, and no cell stays marked as tried on.
    clearSelection();
    const int costume = MyAccount::AvatarIndex();
    if (kind == ItemKind::Disguise && costume > 0 && Data.contains(kind)) {
        auto& costumes = Data[kind];
        const auto worn = std::ranges::find(costumes, costume, &ShopTable::Product::itemIndex);
        // Moves the worn costume to the front and keeps the order of the rest: A, B, W, C becomes
        // W, A, B, C.
        if (worn != costumes.end())
            std::rotate(costumes.begin(), worn, std::next(worn));
    }
    Popup_UGUI_Shop::showLearner(m_avatar, kind == ItemKind::Disguise ? costume : -1, 100);
    Reload();
}

void ItemShopAvatar::SetPreview(const ItemInfo& item) {
    const MemberItemPtr member = MyAccount::Member();
    if (item.ItemKind() == ItemKind::Disguise) {
        // A disguise replaces the whole figure, so no equipped items are passed with it.
        m_avatar.SetAvatarWithItem(item.Index, {}, member->avatarVFXIndex);
    } else {
        // A single part needs a figure to go on. If there is none of the right sort, as after a
        // disguise, the learner's own outfit is set up first; otherwise the present figure is
        // kept.
        if (!m_avatar.newAvatar || m_avatar.newAvatar->IsSpeacial || m_avatar.avatar)
            m_avatar.SetAvatarWithItem(-1, *member->equipItems, member->avatarVFXIndex);
        QList<int> parts{item.Index};
        const UserItemInfoPtr owned = MyAccount::ItemUtil::GetItemInfo(item.Index);
        // An owned item brings along the first item attached to it, unless its count is 0.
        if (owned && *owned->itemCount != 0 && !owned->attachItems->isEmpty())
            parts.append(owned->attachItems->first());
        if (m_avatar.newAvatar)
            m_avatar.newAvatar->SetParts(false, parts);
    }
    m_avatar.SetScaleAndDirection(100, true);
}

ItemShopWallpaper::ItemShopWallpaper(Popup_UGUI_Shop& shop) : ItemShopPanel(shop) {}

void ItemShopWallpaper::Init() {
    Data.clear();
    const auto products = ShopTable::GetProductList(ShopType::WallPaper);
    for (const auto& product : products) {
        if (product->isOnSale())
            Data.append(product);
    }
    // Owned wallpapers no longer on sale follow those on sale. The two loops cannot add the same
    // product, since one takes only products on sale and the other only those off sale.
    for (const UserItemInfoPtr& owned : MyAccount::ItemUtil::IsExistItems(ItemCategory::WallPaper)) {
        if (const auto product = ownedOffSale(products, owned->itemIndex))
            Data.append(product);
    }
    clearSelection(); // the preview shows the learner's own wallpaper again
    m_shop.showWallpaper(ItemTable::GetItem(MyAccount::WallpaperIndex()));
    m_shop.showLearner(MyAccount::AvatarIndex(), 41);
    Reload();
}

ItemShopBge::ItemShopBge(Popup_UGUI_Shop& shop) : ItemShopPanel(shop) {}

void ItemShopBge::Init() {
    Data.clear();
    const auto products = ShopTable::GetProductList(ShopType::BackgroundEffect);
    const auto premium = BackgroundEffectTable::GetPremiumBackgroundEffectList();
    // The products do not carry this mark, so the premium effects are looked up by item index in
    // their own table.
    const auto isPremium = [&premium](int itemIndex) {
        return std::ranges::any_of(premium, [itemIndex](const auto& effect) { return effect->ItemIndex == itemIndex; });
    };
    for (const auto& product : products) {
        if (product->isOnSale() || isPremium(product->itemIndex))
            Data.append(product);
    }
    for (const UserItemInfoPtr& owned : MyAccount::ItemUtil::IsExistItems(ItemCategory::BackgroundEffect)) {
        const auto product = ownedOffSale(products, owned->itemIndex);
        // Unlike with wallpapers, a premium effect that is off sale may already be in the list
        // from the loop above, so an owned one is checked before it is added.
        if (product && !Data.contains(product))
            Data.append(product);
    }
    clearSelection(); // the preview shows the learner's own effect again
    m_shop.showWallpaper(ItemTable::GetItem(MyAccount::WallpaperIndex()));
    m_shop.showEffect(ItemTable::GetItem(MyAccount::BackgroundEffectIndex()));
    m_shop.showLearner(MyAccount::AvatarIndex(), 41);
    Reload();
}

ItemShopBuildingItem::ItemShopBuildingItem(const ShopTable::ProductPtr& product, QObject* parent)
    : QObject(parent),
      m_ProductInfo(product),
      m_contentsName(UtilContents::GetContentsName(product->contentsType)),
      m_rubyAmount(UtilShop::GetPrice(*product)) {
    // Without an entry for the course the street name stays empty.
    if (const auto course = ContentsTable::GetContentsInfo(product->contentsType))
        m_streetName = StreetTypeExtension::ToName(course->streetType);
}

void ItemShopBuildingItem::OnClickRuby() {
    Popup_UGUI_ShopConfirm::Create(m_ProductInfo);
}

void ItemShopClassic::Init() {
    // Later visits pass no answer, which shows the stored list without asking the server again.
    if (IsInitialized) {
        SetData(nullptr);
        return;
    }
    m_isLoading = true;
    emit changed();
    Packet::Store::BuildingPurchaseNeedInfoReq({this, &ItemShopClassic::SetData});
}

void ItemShopClassic::SetData(const std::shared_ptr<ThPacket::Store::BuildingPurchaseNeedInfoAck>& answer) {
    IsInitialized = true;
    m_isLoading = false;
    // No answer leaves Data as it is; the list is only replaced when there is something to replace
    // it with.
    if (answer) {
        Data.clear();
        for (const auto& product : ShopTable::GetBuildingList()) {
            // A building must be activated and not yet owned: with courses 1, 2 and 3 activated
            // and 2 owned, 1 and 3 are listed.
            if (answer->activatedContentsList->contains(product->contentsType) &&
                !answer->ownContentsList->contains(product->contentsType))
                Data.append(product);
        }
    }
    show();
}

void ItemShopClassic::Remove(ContentsType contentsType) {
    const auto bought = std::ranges::find(Data, contentsType, &ShopTable::Product::contentsType);
    if (bought == Data.end())
        return;
    // The shown item is removed before the product is erased, because erasing makes the iterator
    // that leads to its index invalid.
    m_buildings.remove(m_made.value((*bought)->index));
    Data.erase(bought);
}

void ItemShopClassic::show() {
    QList<QObject*> buildings;
    for (const auto& product : std::as_const(Data)) {
        // Reuses the item made earlier for the same product, so that showing the list again
        // creates no duplicates. New ones belong to this panel.
        ItemShopBuildingItem*& building = m_made[product->index];
        if (!building)
            building = new ItemShopBuildingItem(product, this);
        buildings.append(building);
    }
    m_buildings.reset(std::move(buildings));
    emit changed();
}
