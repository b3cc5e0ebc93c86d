/*
 * Builds the resource paths of shop pictures: an item's lies in a folder named after its category,
 * a building product's under Contents.
 */
#include "content/TexturePathExtension.h"

#include "core/Format.h"

namespace {

QString shopPath(const ItemInfo& item, const QString& picture) {
    return picture.isEmpty() ? QString() : format("Shop/{0}/{1}", enumName(item.ItemCategory()), picture);
}

} // namespace

namespace TexturePathExtension {

QString IconPath(const ShopTable::Product& product) {
    if (product.shopType == ShopType::Building)
        return "Contents/" + product.icon;
    const ItemInfoPtr item = product.GetItemInfo();
    if (!item || item->Icon.isEmpty())
        return {};
    // The product's own icon wins over the item's, but the folder still comes from the item's
    // category.
    return shopPath(*item, product.icon.isEmpty() ? item->Icon : product.icon);
}

QString IconPath(const ItemInfo& item) {
    return shopPath(item, item.Icon);
}

QString SpritePath(const ItemInfo& item) {
    return shopPath(item, item.Sprite);
}

} // namespace TexturePathExtension
