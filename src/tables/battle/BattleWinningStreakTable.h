#pragma once

#include "core/Singleton.h"
#include "tables/readers/SAXParser.h"

#include <QMap>

/// The bonus of a winning streak and the price of reviving it, by its length.
class BattleWinningStreakTable : public SAXParser, public NonMonoSingletonBase<BattleWinningStreakTable> {
public:
    struct Info {
        int revivalGoldKey = 0;
        int bonusPoint = 0;
        int blockBonusPoint = 0;
    };

    static const QMap<int, Info>& winningStreakInfoMap() { return Instance().m_rows; }
    static int MaxWinningStreak() { return Instance().m_longest; }
    static int MaxRevivalGoldKey() { return Instance().m_maxima.revivalGoldKey; }
    static int MaxBonusPoint() { return Instance().m_maxima.bonusPoint; }
    static int MaxBlockBonusPoint() { return Instance().m_maxima.blockBonusPoint; }

    /// The highest price for a streak beyond the table; 0, which means no revival, for a length that it skips.
    static int GetRevivalNeedGoldKey(int winningStreak);

private:
    void Read_Internal(XmlReader& reader) override;

    QMap<int, Info> m_rows;
    int m_longest = 0;
    Info m_maxima;
};
