#pragma once

#include "core/Singleton.h"
#include "tables/RewardItems.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The loyalty levels, from level 0 upwards.
class VIPLevelTable : public SAXParser, public NonMonoSingletonBase<VIPLevelTable> {
public:
    struct LevelInfo {
        int level = 0;
        int needPoint = 0;
        int AccumulationPoint = 0; ///< The total at which the level begins.
        int startRange = 0;
        int endRange = 0; ///< The last total of the level.
        RewardItems rewardItemList;
    };
    using LevelInfoPtr = std::shared_ptr<const LevelInfo>;

    static const Rows<LevelInfo>& LevelList() { return Instance().m_rows; }
    static LevelInfoPtr GetLevelInfo(int point);
    /// 0 for a total below the first level.
    static int GetLevel(int point);
    static LevelInfoPtr GetLastLevelInfo();
    static bool IsLevelUp(int prevPoint, int nextPoint);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<LevelInfo> m_rows;
};
