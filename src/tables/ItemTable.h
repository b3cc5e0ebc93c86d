#pragma once

#include "protocol/Common.h"
#include "tables/readers/CsvTable.h"

enum class ItemFunctionType { None, ExpandGroupMember, Subscription, BattleItem, DurationTime };

/// Something that a learner can own.
struct ItemInfo {
    // The text columns as values: None, or 0, for a text that names nothing.
    ::ItemKind ItemKind() const;
    ::ItemCategory ItemCategory() const;
    ::ItemFunctionType ItemFunctionType() const;
    int ItemFunctionValue() const;

    bool Consumable() const { return Stackable; }
    QString ToString() const;
    static CsvColumns<ItemInfo> columns();

    int Index = 0;
    QString NameIndex; ///< A string key.
    QString Icon;
    bool Stackable = false;
    bool Premium = false;
    QString Sprite;
    QString Color;          ///< The tint of a part, a skin or a dye.
    bool IsReplace = false; ///< A hair accessory that hides the hair.
    QStringList TextureNames;
    QString Kind;
    QString Category;
    QString FunctionType;
    QString FunctionValue;
};

using ItemInfoPtr = std::shared_ptr<const ItemInfo>;

/// The catalogue of items. Everything else names an item by its index.
class ItemTable : public NonMonoSingletonBase<ItemTable> {
public:
    static bool LoadCSV(const QString& text);

    static const Rows<ItemInfo>& All() { return Instance().m_table.All(); }
    /// Null for an unknown index.
    static ItemInfoPtr GetItem(int index);
    static Rows<ItemInfo> GetItems(ItemCategory category, ItemKind kind);
    static Rows<ItemInfo> GetInfosByKind(ItemKind kind);

    static int GetGoldKeyItemIndex() { return Instance().m_goldKeyIndex; }
    static int GetRubyItemIndex() { return Instance().m_rubyIndex; }
    static bool IsGoldKey(int index) { return index == GetGoldKeyItemIndex(); }
    static bool IsRuby(int index) { return index == GetRubyItemIndex(); }

private:
    CsvTable<ItemInfo> m_table;
    int m_goldKeyIndex = 0;
    int m_rubyIndex = 0;
};
