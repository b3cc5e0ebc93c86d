/*
 * Holds the battle items in one shared list and offers views of it. Only Read_Internal() changes
 * that list, and each reading starts it afresh. The filtered lists are built anew at each call,
 * whereas the full list is handed out by reference.
 */
#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The buffs and debuffs that a player can carry into a battle.
class BattleItemTable : public SAXParser, public NonMonoSingletonBase<BattleItemTable> {
public:
    enum class Type { None, Buff, Debuff };
    // A new kind needs its name at the same position in the list beside Read_Internal(), as do the
    // other two enumerations.
    enum class Kind {
        None,
        Blind_1,
        Blind_2,
        ScreenShake,
        Hint,
        HintAll,
        PassCard,
        FastRage,
        RunningOfRage,
        BurstRage,
        Purification
    };
    enum class Target { None, My, Other, Both };

    struct Item {
        int index = 0;
        int itemIndex = 0; ///< The same goods in the item table.
        QString nameIndex;
        Type type{};
        Kind kind{};
        Target target{};
        int durationTime = 0; ///< Seconds.
        int successRate = 0;
        bool rareItem = false;
        bool resultTreasureBox = false;
        bool shopSale = false;
    };

    static const Rows<Item>& GetItemList() { return Instance().m_rows; }
    // If two items share an index, the first in the table is returned.
    static std::shared_ptr<const Item> GetItem(int index) { return firstRow(GetItemList(), &Item::index, index); }
    static Rows<Item> normalItemList() { return rowsWhere(GetItemList(), &Item::rareItem, false); }
    static Rows<Item> rareItemList() { return rowsWhere(GetItemList(), &Item::rareItem, true); }
    // Independent of rarity, so an item here is also in either the normal or the rare list.
    static Rows<Item> treasureBoxItemList() { return rowsWhere(GetItemList(), &Item::resultTreasureBox, true); }

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<Item> m_rows;
};
