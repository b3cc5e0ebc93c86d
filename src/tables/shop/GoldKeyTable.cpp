/*
 * Replaces the list of packs with the GoldKey rows of the XML at each read, keeping none from
 * before.
 */
#include "tables/shop/GoldKeyTable.h"

#include "tables/readers/XmlReader.h"

void GoldKeyTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.skipToRow(u"GoldKeyTable", u"GoldKey")) {
        GoldKey pack;
        reader.readChildren({reader.content(u"Coin", pack.coin), reader.content(u"GoldKey", pack.goldKey)});
        appendRow(m_rows, pack);
    }
}
