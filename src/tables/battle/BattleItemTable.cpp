/*
 * Reads the battle items from XML, one row for each Item element, after dropping the rows of an
 * earlier reading. The name lists turn the words of the XML into enumerators by position.
 */
#include "tables/battle/BattleItemTable.h"

#include "tables/readers/XmlReader.h"

// These specializations must stand before the reading code that uses them, and their order must
// follow the enumerators in the header.
template <>
inline constexpr QStringView TableValue::Names<BattleItemTable::Type>[] = {u"None", u"Buff", u"Debuff"};
template <>
inline constexpr QStringView TableValue::Names<BattleItemTable::Kind>[] = {
    u"None",     u"Blind_1",  u"Blind_2",       u"ScreenShake", u"Hint",        u"HintAll",
    u"PassCard", u"FastRage", u"RunningOfRage", u"BurstRage",   u"Purification"};
template <>
inline constexpr QStringView TableValue::Names<BattleItemTable::Target>[] = {u"None", u"My", u"Other", u"Both"};

void BattleItemTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.skipToRow(u"BattleItemTable", u"Item")) {
        Item item;
        // The index is taken from the row itself, before the reader moves on to the children.
        item.index = reader.value(u"Index");
        reader.readChildren({
            reader.content(u"ItemIndex", item.itemIndex),
            reader.content(u"Name", item.nameIndex),
            reader.content(u"Type", item.type),
            reader.content(u"Kind", item.kind),
            reader.content(u"Target", item.target),
            reader.content(u"DurationTime", item.durationTime),
            reader.content(u"SuccessRate", item.successRate),
            reader.content(u"RareItem", item.rareItem),
            reader.content(u"ResultTreasureBox", item.resultTreasureBox),
            reader.content(u"ShopSale", item.shopSale),
            reader.ignored(u"Memo"),
        });
        // The item is moved into the table, so it must not be used after this.
        appendRow(m_rows, std::move(item));
    }
}
