/*
 * Reads the streak rows into a map keyed by length and, in the same pass, gathers the longest
 * length and the highest value of each column. A streak longer than the table is priced from these
 * maxima, the others from their own row.
 */
#include "tables/battle/BattleWinningStreakTable.h"

#include "tables/readers/XmlReader.h"

int BattleWinningStreakTable::GetRevivalNeedGoldKey(int winningStreak) {
    if (winningStreak > MaxWinningStreak())
        return MaxRevivalGoldKey();
    return winningStreakInfoMap().value(winningStreak).revivalGoldKey;
}

void BattleWinningStreakTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"BattleWinningStreakTable", u"WinningStreak")) {
        const int count = reader.value(u"Count");
        const Info row{reader.value(u"RevivalGoldKey"), reader.value(u"BonusPoint"), reader.value(u"BlockBonusPoint")};
        // QMap::insert would silently replace the earlier row, so a repeated length stops the read
        // instead.
        if (m_rows.contains(count))
            throw TableError("a streak is listed twice");
        m_rows.insert(count, row);
        m_longest = std::max(m_longest, count);
        // Each column has its own maximum, so the three may come from different rows.
        m_maxima.revivalGoldKey = std::max(m_maxima.revivalGoldKey, row.revivalGoldKey);
        m_maxima.bonusPoint = std::max(m_maxima.bonusPoint, row.bonusPoint);
        m_maxima.blockBonusPoint = std::max(m_maxima.blockBonusPoint, row.blockBonusPoint);
    }
}
