#pragma once

#include "core/Singleton.h"
#include "tables/RewardItems.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// Turns experience into a level and a rank. An empty table answers with null, level 1 and rank 0.
class LevelUpTable : public SAXParser, public NonMonoSingletonBase<LevelUpTable> {
public:
    struct LevelInfo {
        int level = 0;
        int needExp = 0;         ///< The experience within this level.
        int AccumulationExp = 0; ///< The total at which it is complete.
        RewardItems rewardItemList;
        int rankIndex = 0;
    };
    using LevelInfoPtr = std::shared_ptr<const LevelInfo>;

    static const Rows<LevelInfo>& levelList() { return Instance().m_rows; }
    static LevelInfoPtr GetLevelInfo(int userExp);
    static LevelInfoPtr GetLevelInfoByLevel(int userLevel);
    static int GetLevel(int userExp);
    /// Also gives the fraction of the level that is reached, up to 1.
    static int GetLevel(int userExp, float& percent);
    static int GetRankIndex(int userExp);
    /// Whether the level is the first of a new rank.
    static bool IsRankChanged(int userExp);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<LevelInfo> m_rows;
};
