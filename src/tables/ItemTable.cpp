/*
 * Loads the item catalogue from CSV and answers lookups by index, kind and category. Kind,
 * category and function stay as text in the row and are parsed at each call of the matching
 * method. LoadCSV also notes the indices of the gold key and the ruby, which IsGoldKey and IsRuby
 * compare against, so it has to run before them.
 */
#include "tables/ItemTable.h"

#include "core/Format.h"

// The names stand in the order of the enumerators, and their position is the link between the two:
// a new enumerator needs its name at the same place.
template <>
inline constexpr QStringView TableValue::Names<ItemFunctionType>[] = {u"None", u"ExpandGroupMember", u"Subscription",
                                                                      u"BattleItem", u"DurationTime"};

ItemKind ItemInfo::ItemKind() const {
    return TableValue::tryParse<::ItemKind>(Kind).value_or(::ItemKind::None);
}

ItemCategory ItemInfo::ItemCategory() const {
    return TableValue::tryParse<::ItemCategory>(Category).value_or(::ItemCategory::None);
}

ItemFunctionType ItemInfo::ItemFunctionType() const {
    return TableValue::tryParse<::ItemFunctionType>(FunctionType).value_or(::ItemFunctionType::None);
}

int ItemInfo::ItemFunctionValue() const {
    // An empty text, or one such as "3.5" that is not a whole number, gives 0.
    return FunctionValue.toInt();
}

QString ItemInfo::ToString() const {
    return format("ItemCategory : {0}, Name : {1}, Sprite : {2}", enumName(ItemCategory()), NameIndex, Sprite);
}

CsvColumns<ItemInfo> ItemInfo::columns() {
    return {
        {"Index", &ItemInfo::Index},
        {"NameIndex", &ItemInfo::NameIndex},
        {"Icon", &ItemInfo::Icon},
        {"Stackable", &ItemInfo::Stackable},
        {"Premium", &ItemInfo::Premium},
        {"Sprite", &ItemInfo::Sprite},
        {"Color", &ItemInfo::Color},
        {"IsReplace", &ItemInfo::IsReplace},
        {"TextureNames", &ItemInfo::TextureNames},
        {"Kind", &ItemInfo::Kind},
        {"Category", &ItemInfo::Category},
        {"FunctionType", &ItemInfo::FunctionType},
        {"FunctionValue", &ItemInfo::FunctionValue},
    };
}

bool ItemTable::LoadCSV(const QString& text) {
    ItemTable& table = Instance();
    const bool isComplete = table.m_table.LoadText(text);
    // Runs even when LoadText reports false. If several rows are of one of these kinds, the last
    // one's index stays.
    for (const ItemInfoPtr& item : All()) {
        if (item->ItemKind() == ItemKind::Goldkey)
            table.m_goldKeyIndex = item->Index;
        else if (item->ItemKind() == ItemKind::Ruby)
            table.m_rubyIndex = item->Index;
    }
    return isComplete;
}

ItemInfoPtr ItemTable::GetItem(int index) {
    return firstRow(All(), &ItemInfo::Index, index);
}

Rows<ItemInfo> ItemTable::GetItems(ItemCategory category, ItemKind kind) {
    // Filters by kind first and then by category, so an item must match both.
    return rowsWhere(GetInfosByKind(kind), &ItemInfo::ItemCategory, category);
}

Rows<ItemInfo> ItemTable::GetInfosByKind(ItemKind kind) {
    return rowsWhere(All(), &ItemInfo::ItemKind, kind);
}
