#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The packs of gold keys that rubies buy, cheapest first.
class GoldKeyTable : public SAXParser, public NonMonoSingletonBase<GoldKeyTable> {
public:
    struct GoldKey {
        int coin = 0; ///< The price in rubies.
        int goldKey = 0;
    };

    static const Rows<GoldKey>& GetGoldKeyList() { return Instance().m_rows; }

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<GoldKey> m_rows;
};
