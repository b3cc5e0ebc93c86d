/*
 * Reads the store products from XML into shared rows that callers may write to, and finds them by
 * index, store ID, type or gift mark. A read builds new rows but carries the title and price text
 * over from the old row with the same index, since the store may have replaced them. Lookups by
 * type go through GetAllProduct and so see just the rows marked buyValid; the lookups by index,
 * store ID and gift mark do not test that mark.
 */
#include "tables/shop/InAppProductTable.h"

#include "tables/readers/Rows.h"
#include "tables/readers/XmlReader.h"

template <>
inline constexpr QStringView TableValue::Names<InAppProductTable::TagType>[] = {u"None", u"Recommanded"};

namespace {

using Product = InAppProductTable::Product;
using ProductPtr = InAppProductTable::ProductPtr;

// Index of the product whose price text counts as the original price of both kinds of
// subscription.
constexpr int MonthlyPlanIndex = 71;

Product readProduct(XmlReader& reader) {
    using TagType = InAppProductTable::TagType;
    Product product;
    product.index = reader.value(u"Index");
    // A tag name that is not known becomes None instead of failing the read, as it goes through
    // tryParse.
    reader.readChildren({
        reader.content(u"BuyValid", product.buyValid),
        reader.content(u"Event", product.eventProduct),
        reader.content(u"Review", product.needReview),
        reader.content(u"Gift", product.gift),
        reader.content(u"AppleProductID", product.appleProductID),
        reader.content(u"GoogleProductID", product.googleProductID),
        reader.content(u"ProductType", product.productType),
        reader.content(u"IOSPriceKr", product.priceInfoKr.iosPrice),
        reader.content(u"AndroidPriceKr", product.priceInfoKr.androidPrice),
        reader.content(u"USDPriceKr", product.priceInfoKr.usdPrice),
        reader.content(u"IOSPriceJp", product.priceInfoJp.iosPrice),
        reader.content(u"AndroidPriceJp", product.priceInfoJp.androidPrice),
        reader.content(u"USDPriceJp", product.priceInfoJp.usdPrice),
        reader.content(u"IOSPriceGlobal", product.priceInfoGlobal.iosPrice),
        reader.content(u"AndroidPriceGlobal", product.priceInfoGlobal.androidPrice),
        reader.content(u"USDPriceGlobal", product.priceInfoGlobal.usdPrice),
        reader.content(u"PriceText", product.priceText),
        reader.content(u"Title", product.title),
        reader.content(u"ProductTitle", product.titleStringKey),
        reader.content(u"Description", product.description),
        reader.content(u"LinkTable", product.linkTableIndex),
        reader.content(u"ApplyValue", product.applyValue),
        reader.content(u"VIPPoint", product.VIPPoint),
        {u"TagType",
         [&] { product.tagType = TableValue::tryParse<TagType>(reader.readContent()).value_or(TagType::None); }},
    });
    return product;
}

} // namespace

float Product::GetUSDPrice(CountryType countryType) const {
    // Global and Japan have dollar prices of their own; any other country gets the Korean one.
    if (countryType == CountryType::Global)
        return priceInfoGlobal.usdPrice;
    return countryType == CountryType::Japan ? priceInfoJp.usdPrice : priceInfoKr.usdPrice;
}

QString Product::GetOriginalPrice() const {
    const bool isPlan = productType == InAppProductType::AutoRenewableSubscription ||
                        productType == InAppProductType::NonRenewingSubscription;
    // Stays null for a product that is no subscription, and also if the table has no row 71; the
    // product's own price text is the answer in both cases.
    const ProductPtr monthlyPlan = isPlan ? GetProduct(MonthlyPlanIndex) : nullptr;
    return monthlyPlan ? monthlyPlan->priceText : priceText;
}

ProductPtr InAppProductTable::GetProduct(int index) {
    return firstRow(Instance().m_products, &Product::index, index);
}

ProductPtr InAppProductTable::GetProduct(StoreType storeType, const QString& productID) {
    // Any store other than Google Play is matched against the Apple IDs.
    const auto id = storeType == StoreType::GooglePlay ? &Product::googleProductID : &Product::appleProductID;
    return firstRow(Instance().m_products, id, productID);
}

QList<ProductPtr> InAppProductTable::GetProductList(InAppProductType productType) {
    // None lifts the filter; it does not ask for products whose type is None.
    if (productType == InAppProductType::None)
        return GetAllProduct();
    return rowsWhere(GetAllProduct(), &Product::productType, productType);
}

QList<ProductPtr> InAppProductTable::GetAllProduct() {
    return rowsWhere(Instance().m_products, &Product::buyValid, true);
}

QList<ProductPtr> InAppProductTable::GetGiftProductList() {
    return rowsWhere(Instance().m_products, &Product::gift, true);
}

void InAppProductTable::Read_Internal(XmlReader& reader) {
    // Cleared before the first row is read, so the store's texts count as outstanding even if the
    // read stops halfway.
    Initialize = false;
    // The old rows stay alive here until the loop is done, to be searched by index. A pointer that
    // a caller still holds goes on showing the old row, not the new one.
    const QList<ProductPtr> previous = std::exchange(m_products, {});
    while (reader.skipToRow(u"InAppProductTable", u"Product")) {
        Product product = readProduct(reader);
        // If the XML says "$1" for index 5 and the old row says "¥150", the new row says "¥150". A
        // product with a new index keeps the texts from the XML.
        if (const ProductPtr known = firstRow(previous, &Product::index, product.index)) {
            product.title = known->title;
            product.priceText = known->priceText;
        }
        m_products.append(std::make_shared<Product>(std::move(product)));
    }
}
