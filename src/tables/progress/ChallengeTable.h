#pragma once

#include "tables/RewardItems.h"
#include "tables/readers/CsvTable.h"

/// The targets and rewards of each kind of time-limited challenge.
namespace ChallengeTable {

struct ChallengeInfo {
    /// None if `Type` names no kind.
    ::ChallengeType ChallengeType() const;
    /// The rewards of that medal and of those below it, one entry for each item.
    RewardItems GetRewardItemList(MedalType medalType) const;
    static CsvColumns<ChallengeInfo> columns();

    QString Type;
    QString TitleString;
    QString DescriptionString;
    int GoldCompleteValue = 0;
    int SilverCompleteValue = 0;
    int BronzeCompleteValue = 0;
    int GoldRewardItemIndex = 0;
    int GoldRewardItemCount = 0;
    int SilverRewardItemIndex = 0;
    int SilverRewardItemCount = 0;
    int BronzeRewardItemIndex = 0;
    int BronzeRewardItemCount = 0;
};

bool LoadCSV(const QString& data);
std::shared_ptr<const ChallengeInfo> GetChallengeInfo(ChallengeType challengeType);

} // namespace ChallengeTable
