#pragma once

#include "tables/ItemTable.h"
#include "tables/shop/InAppProductTable.h"

#include <QDateTime>

/// The goods of the item shop. Read it after the in-app products, to which it links.
class ShopTable : public SAXParser, public NonMonoSingletonBase<ShopTable> {
public:
    enum class Tag { None, Hot, New, Limited, Ranking };

    struct Product {
        ItemInfoPtr GetItemInfo() const { return ItemTable::GetItem(itemIndex); }
        /// The price in the product's own currency; 0 if that is neither rubies nor gold keys.
        int price() const;
        /// Marked for sale and, by the clock now, within its dates.
        bool isOnSale() const;

        int index = 0;
        bool sale = false; ///< Marked for sale, whatever its dates.
        ContentsType contentsType{};
        ShopType shopType{};
        Tag tag{};
        int order = 0;
        PriceType priceType{};
        int itemIndex = 0;
        int itemCount = 0;
        int ruby = 0;
        int goldKey = 0;
        QString descriptionIndex;
        QString icon;
        QDateTime fromDate; ///< Invalid if the sale has no start.
        QDateTime toDate;   ///< Invalid if it has no end.
        InAppProductTable::ProductPtr cashInfo;
    };
    using ProductPtr = std::shared_ptr<const Product>;

    /// The products of a tab; all of them for None.
    static Rows<Product> GetProductList(ShopType type);
    static Rows<Product> GetBuildingList();

private:
    void Read_Internal(XmlReader& reader) override;

    QList<std::shared_ptr<Product>> m_products;
};
