#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The reward of each day of attendance, and what its treasure chests can hold.
class AttendanceTable : public SAXParser, public NonMonoSingletonBase<AttendanceTable> {
public:
    struct AttendanceRewardItem {
        int itemIndex = 0;
        int itemCount = 0;
    };

    struct TreasureChestInfo {
        int rubyCount = 0;
        float probability = 0;
    };

    static const Rows<AttendanceRewardItem>& GetItemList() { return Instance().m_days; }
    static const Rows<TreasureChestInfo>& treasureChestInfoList() { return Instance().m_chests; }
    /// Days count from 1. Null outside the table.
    static std::shared_ptr<const AttendanceRewardItem> GetAttendanceRewardItem(int day);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<AttendanceRewardItem> m_days;
    Rows<TreasureChestInfo> m_chests;
};
