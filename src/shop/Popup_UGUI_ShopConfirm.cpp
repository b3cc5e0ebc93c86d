/*
 * Turns one product into what the confirmation shows. Create makes the popup and hands the product
 * to Init, which works out icon and name and lets SetBuyButton prepare the button of the product's
 * currency. Init announces everything with a single changed() at its end, once all the fields are
 * filled.
 */
#include "shop/Popup_UGUI_ShopConfirm.h"

#include "content/TexturePathExtension.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupCreator.h"

Popup_UGUI_ShopConfirm* Popup_UGUI_ShopConfirm::Create(const ShopTable::ProductPtr& product) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_ShopConfirm>();
    popup->Init(product);
    return popup;
}

void Popup_UGUI_ShopConfirm::Init(const ShopTable::ProductPtr& product) {
    m_InfoWithRubyGoldkey = product;
    const bool isBuilding = product->shopType == ShopType::Building;
    // Only a building without an icon gets an empty path; any other product goes through IconPath.
    m_iconPath = isBuilding && product->icon.isEmpty() ? QString() : TexturePathExtension::IconPath(*product);
    const ItemInfoPtr item = product->GetItemInfo();
    // A building is named after its contents type, anything else after its item, and a product
    // without an item gets an empty name.
    if (isBuilding)
        m_name = UtilContents::GetContentsName(product->contentsType);
    else
        m_name = item ? StringTable::GetString(item->NameIndex) : QString();
    SetBuyButton(product);
    emit changed();
}

void Popup_UGUI_ShopConfirm::SetBuyButton(const ShopTable::ProductPtr& product) {
    m_byRuby = product->priceType == PriceType::Ruby;
    m_byGoldKey = product->priceType == PriceType::GoldKey;
    // A price in neither currency leaves both flags false and prepares no button.
    PurchaseButtonNormal* button = m_byRuby ? &bt_BuyWithRuby : m_byGoldKey ? &bt_BuyWithGoldkey : nullptr;
    if (button) {
        button->Init(product);
        button->SetText(*product);
    }
}
