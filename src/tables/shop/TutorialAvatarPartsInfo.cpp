/*
 * Loads the parts for the first avatar from CSV into one shared table and finds, by item kind, its
 * rows or the items that they name.
 */
#include "tables/shop/TutorialAvatarPartsInfo.h"

using Part = TutorialAvatarPartsInfo;

bool Part::LoadCSV(const QString& data) {
    return SharedCsvTable<Part>::Instance().LoadText(data);
}

Rows<Part> Part::GetPartsInfosByItemKind(::ItemKind type) {
    return rowsWhere(SharedCsvTable<Part>::Instance().All(), &Part::ItemKind, type);
}

Rows<ItemInfo> Part::GetInfosByItemKind(::ItemKind type) {
    Rows<Part> parts = GetPartsInfosByItemKind(type);
    // Rows with the same Order keep the sequence they had before the sort.
    std::ranges::stable_sort(parts, {}, &Part::Order);
    Rows<ItemInfo> items;
    for (const auto& part : parts)
        items.append(ItemTable::GetItem(part->ItemIndex));
    return items;
}

CsvColumns<Part> Part::columns() {
    return {{"Kind", &Part::Kind}, {"ItemIndex", &Part::ItemIndex}, {"Order", &Part::Order}};
}

ItemKind Part::ItemKind() const {
    // A Kind that names no item kind counts as None, so such a row is not found under any real
    // kind.
    return TableValue::tryParse<::ItemKind>(Kind).value_or(::ItemKind::None);
}
