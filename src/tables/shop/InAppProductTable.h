#pragma once

#include "core/Language.h"
#include "core/Singleton.h"
#include "protocol/Common.h"
#include "tables/readers/SAXParser.h"

#include <memory>

/// The edition's products in the platform stores.
class InAppProductTable : public SAXParser, public NonMonoSingletonBase<InAppProductTable> {
public:
    enum class TagType { None, Recommanded };

    struct PriceInfo {
        float iosPrice = 0;
        float androidPrice = 0;
        float usdPrice = 0;
    };

    struct Product {
        float GetUSDPrice(CountryType countryType) const;
        /// The price that a discount is measured against: the monthly plan's for a plan, and otherwise its own.
        QString GetOriginalPrice() const;

        int index = 0;
        bool buyValid = false;
        bool eventProduct = false;
        bool needReview = false;
        bool gift = false;
        QString appleProductID;
        QString googleProductID;
        InAppProductType productType{};
        PriceInfo priceInfoKr;
        PriceInfo priceInfoJp;
        PriceInfo priceInfoGlobal;
        QString priceText; ///< The store replaces this and the title. They survive a new read of the table.
        QString title;
        QString titleStringKey;
        QString description;
        int linkTableIndex = 0;
        int applyValue = 0; ///< Days.
        TagType tagType{};
        int VIPPoint = 0;
    };
    using ProductPtr = std::shared_ptr<Product>;

    static ProductPtr GetProduct(int index);
    static ProductPtr GetProduct(StoreType storeType, const QString& productID);
    /// The products of that type that are on offer; of every type for None.
    static QList<ProductPtr> GetProductList(InAppProductType productType);
    static QList<ProductPtr> GetAllProduct();
    static QList<ProductPtr> GetGiftProductList();

    bool Initialize = false; ///< The store has filled in its texts since the last read.

private:
    void Read_Internal(XmlReader& reader) override;

    QList<ProductPtr> m_products;
};
