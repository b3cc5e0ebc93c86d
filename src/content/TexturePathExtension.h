#pragma once

#include "tables/shop/ShopTable.h"

/// The resource paths of the shop's pictures, for DownloadedImage's `resource`. Empty where there is no picture.
namespace TexturePathExtension {

QString IconPath(const ShopTable::Product& product);
QString IconPath(const ItemInfo& item);
QString SpritePath(const ItemInfo& item);

} // namespace TexturePathExtension
