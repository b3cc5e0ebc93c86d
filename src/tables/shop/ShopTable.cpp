/*
 * Turns the XML rows of the shop into products, settling the currency and the UTC sale dates of
 * each while reading, and hands them out by tab. The price and the sale state are worked out from
 * those fields at each call. A row with a store link keeps a pointer to the in-app product found
 * at that moment, so a later read of the in-app products alone leaves the link on the old row.
 */
#include "tables/shop/ShopTable.h"

#include "core/WallClock.h"
#include "tables/readers/XmlReader.h"

template <>
inline constexpr QStringView TableValue::Names<ShopTable::Tag>[] = {u"None", u"Hot", u"New", u"Limited", u"Ranking"};

namespace {

using Product = ShopTable::Product;

/// "2027-01-31 23:59:59", in UTC+9.
QDateTime parseDate(const QString& text) {
    // Slashes are accepted as well: "2027/01/31 23:59:59" becomes "2027-01-31 23:59:59+09:00",
    // which is 14:59:59 in UTC.
    const QDateTime time = QDateTime::fromString(text.trimmed().replace(u'/', u'-') + "+09:00", Qt::ISODate);
    // An empty text ends here too, so a sale without a start or an end has to leave the element
    // out.
    if (!time.isValid())
        throw TableError(QString("\"%1\" is not a date and time").arg(text));
    return time.toUTC();
}

Product readProduct(XmlReader& reader) {
    Product product;
    product.index = reader.value(u"Index");
    // Of several prices, the last one decides the currency.
    const auto readPrice = [&](int& price, PriceType currency) {
        // The amount is stored even if it is 0, but only 1 or more sets the currency. Ruby 50
        // followed by GoldKey 0 costs 50 rubies; followed by GoldKey 3 it costs 3 gold keys.
        price = TableValue::parse<int>(reader.readContent());
        if (price >= 1)
            product.priceType = currency;
    };
    const auto readStoreLink = [&] {
        // A link to an index that the in-app products lack gives null and leaves the currency as
        // it was.
        product.cashInfo = InAppProductTable::GetProduct(TableValue::parse<int>(reader.readContent()));
        if (product.cashInfo)
            product.priceType = PriceType::Cash;
    };
    reader.readChildren({
        reader.content(u"Sale", product.sale),
        reader.content(u"ContentsType", product.contentsType),
        reader.content(u"ShopType", product.shopType),
        reader.content(u"Tag", product.tag),
        reader.content(u"Order", product.order),
        reader.content(u"ItemIndex", product.itemIndex),
        reader.content(u"ItemCount", product.itemCount),
        reader.content(u"Description", product.descriptionIndex),
        reader.content(u"Icon", product.icon),
        {u"Ruby", [&] { readPrice(product.ruby, PriceType::Ruby); }},
        {u"GoldKey", [&] { readPrice(product.goldKey, PriceType::GoldKey); }},
        {u"InAppLinkIndex", readStoreLink},
        {u"FromDate", [&] { product.fromDate = parseDate(reader.readContent()); }},
        {u"ToDate", [&] { product.toDate = parseDate(reader.readContent()); }},
        reader.ignored(u"CountryTypeOfSale"),
        reader.ignored(u"Memo"),
    });
    // This comes after all the elements, so that it overrides whatever currency they chose: a
    // building is priced in rubies even if it also has a gold key price or a store link.
    if (product.shopType == ShopType::Building)
        product.priceType = PriceType::Ruby;
    return product;
}

} // namespace

int Product::price() const {
    if (priceType == PriceType::GoldKey)
        return goldKey;
    return priceType == PriceType::Ruby ? ruby : 0;
}

// Asked each time, so that a product looked at before its sale starts is on sale once it has.
bool Product::isOnSale() const {
    // One reading of the clock serves both comparisons. Both ends belong to the sale, so the
    // product is still on sale at the very moment of toDate.
    const QDateTime now = WallClock::utcNow();
    return sale && (!fromDate.isValid() || fromDate <= now) && (!toDate.isValid() || now <= toDate);
}

Rows<Product> ShopTable::GetProductList(ShopType type) {
    Rows<Product> products;
    // The const view keeps the loop from detaching the shared list. The result holds the same row
    // objects, so it stays usable after the table is read again.
    for (const std::shared_ptr<Product>& product : std::as_const(Instance().m_products)) {
        if (type == ShopType::None || product->shopType == type)
            products.append(product);
    }
    return products;
}

Rows<Product> ShopTable::GetBuildingList() {
    return GetProductList(ShopType::Building);
}

void ShopTable::Read_Internal(XmlReader& reader) {
    // Rows are then added one by one, so those before a row that throws remain in the table.
    m_products.clear();
    while (reader.skipToRow(u"ShopTable", u"Product"))
        m_products.append(std::make_shared<Product>(readProduct(reader)));
}
