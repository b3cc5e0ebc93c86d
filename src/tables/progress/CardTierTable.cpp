/*
 * Loads the tiers from CSV text into one shared table and finds a tier by number, falling back to
 * the nearest lower one.
 */
#include "tables/progress/CardTierTable.h"

using Table = SharedCsvTable<CardTierTable>;

bool CardTierTable::LoadCSV(const QString& data) {
    return Table::Instance().LoadText(data);
}

std::shared_ptr<const CardTierTable> CardTierTable::GetCardTier(int index) {
    const Rows<CardTierTable>& tiers = Table::Instance().All();
    const int wanted = std::max(1, index);
    if (const auto exact = firstRow(tiers, &CardTierTable::index, wanted))
        return exact;
    // With tiers 1 to 10, a request for 12 ends here and gets 10. The match is the last in file
    // order, so the rows must ascend for it to be the highest.
    return lastRow(tiers, [&](const CardTierTable& tier) { return tier.index < wanted; });
}

CsvColumns<CardTierTable> CardTierTable::columns() {
    using Row = CardTierTable;
    return {{"index", &Row::index},       {"CardCount", &Row::CardCount},     {"Icon", &Row::Icon},
            {"IconText", &Row::IconText}, {"TitleString", &Row::TitleString}, {"TextColor", &Row::TextColor}};
}
