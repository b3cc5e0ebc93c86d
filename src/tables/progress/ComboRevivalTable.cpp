/*
 * Reads the revival prices by combo length and picks the row that applies to a given combo.
 */
#include "tables/progress/ComboRevivalTable.h"

#include "tables/readers/XmlReader.h"

std::shared_ptr<const ComboRevivalTable::ComboRevival> ComboRevivalTable::GetRevivalInfo(int comboCount) {
    const Rows<ComboRevival>& rows = comboRevivalList();
    // The longest row is looked up by value, so a combo beyond it gets that row wherever it stands
    // in the file.
    const auto longest = std::ranges::max_element(rows, {}, &ComboRevival::count);
    if (longest != rows.end() && comboCount > (*longest)->count)
        return *longest;
    // With rows for 10, 20 and 30 in that order, a combo of 25 gets the row for 20 and one of 5
    // gets null. Rows must ascend for the last match to be the closest.
    return lastRow(rows, [&](const ComboRevival& row) { return row.count <= comboCount; });
}

void ComboRevivalTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"ComboRevivalTable", u"Combo"))
        appendRow(m_rows, {reader.value(u"Count"), reader.value(u"NeedGoldKey"), reader.value(u"InAppLinkIndex")});
}
