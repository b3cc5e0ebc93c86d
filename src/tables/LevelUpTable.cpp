/*
 * Finds the row of the level table that some experience falls into, and derives level, progress
 * and rank from it. The lookups rely on rows in ascending order, since they take the first or last
 * match and Read_Internal keeps the order of the file.
 */
#include "tables/LevelUpTable.h"

#include "tables/readers/XmlReader.h"

LevelUpTable::LevelInfoPtr LevelUpTable::GetLevelInfo(int userExp) {
    // A total that is just reached belongs to the next level. With totals 100 and 250, experience
    // 99 gives the first row, 100 the second, and 300 falls through to the last.
    const auto current = firstRow(levelList(), [&](const LevelInfo& row) { return row.AccumulationExp > userExp; });
    return current || levelList().isEmpty() ? current : levelList().last();
}

LevelUpTable::LevelInfoPtr LevelUpTable::GetLevelInfoByLevel(int userLevel) {
    if (const auto exact = firstRow(levelList(), &LevelInfo::level, userLevel))
        return exact;
    // Bridges gaps: with levels 1, 2 and 5, level 4 gives row 2. Below the first level the result
    // is null.
    return lastRow(levelList(), [&](const LevelInfo& row) { return row.level <= userLevel; });
}

int LevelUpTable::GetLevel(int userExp) {
    const LevelInfoPtr row = GetLevelInfo(userExp);
    return row ? row->level : 1;
}

int LevelUpTable::GetLevel(int userExp, float& percent) {
    percent = 0;
    if (const LevelInfoPtr row = GetLevelInfo(userExp); row && row->needExp != 0) {
        // The level starts at AccumulationExp - needExp. With 150 needed, a total of 250 and
        // experience 175, 75 is earned and percent is 0.5. The sum is 64-bit so that large values
        // do not overflow.
        const qint64 earned = qint64{row->needExp} + userExp - row->AccumulationExp;
        percent = std::min(1.0F, static_cast<float>(earned) / static_cast<float>(row->needExp));
    }
    return GetLevel(userExp);
}

int LevelUpTable::GetRankIndex(int userExp) {
    const LevelInfoPtr row = GetLevelInfo(userExp);
    return row ? row->rankIndex : 0;
}

bool LevelUpTable::IsRankChanged(int userExp) {
    const LevelInfoPtr current = GetLevelInfo(userExp);
    // The first level has no row before it, so it does not count as a change.
    const LevelInfoPtr previous = current ? GetLevelInfoByLevel(current->level - 1) : nullptr;
    return previous && previous->rankIndex != current->rankIndex;
}

void LevelUpTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"LevelUpTable", u"LevelUp")) {
        LevelInfo row;
        row.level = reader.value(u"Level");
        row.needExp = reader.value(u"NeedExp");
        row.AccumulationExp = reader.value(u"AccumulationExp");
        row.rankIndex = reader.value(u"RankIndex");
        appendReward(row.rewardItemList, reader.value(u"RewardItemIndex1"), reader.value(u"RewardItemCount1"));
        appendReward(row.rewardItemList, reader.value(u"RewardItemIndex2"), reader.value(u"RewardItemCount2"));
        appendRow(m_rows, std::move(row));
    }
}
