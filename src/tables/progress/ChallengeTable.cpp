/*
 * Loads the challenge rows from CSV text into one shared table and finds them by kind. The kind is
 * kept as text and parsed whenever it is asked for, while the rewards of a medal are added up from
 * the separate columns of each medal.
 */
#include "tables/progress/ChallengeTable.h"

namespace ChallengeTable {

namespace {

using Table = SharedCsvTable<ChallengeInfo>;

// Adds the count to the entry that already holds the item, and appends a new entry only for an
// item not yet listed. This keeps the list at one entry for each item.
void mergeReward(RewardItems& rewards, int itemIndex, int itemCount) {
    const auto same = std::ranges::find_if(rewards, [&](const auto& reward) { return reward.itemIndex == itemIndex; });
    if (same == rewards.end())
        appendReward(rewards, itemIndex, itemCount);
    else
        same->itemCount = same->itemCount + itemCount;
}

} // namespace

// Inside the struct, the method's name hides the enum of the same name, hence the leading :: on
// the type.
ChallengeType ChallengeInfo::ChallengeType() const {
    return TableValue::tryParse<::ChallengeType>(Type).value_or(::ChallengeType::None);
}

// Builds up from bronze. If bronze gives 10 of item 5, silver 20 of item 5 and gold 3 of item 7,
// then Silver yields 30 of item 5, and Gold yields the same plus 3 of item 7.
RewardItems ChallengeInfo::GetRewardItemList(MedalType medalType) const {
    RewardItems rewards;
    mergeReward(rewards, BronzeRewardItemIndex, BronzeRewardItemCount);
    if (medalType == MedalType::Bronze)
        return rewards;
    mergeReward(rewards, SilverRewardItemIndex, SilverRewardItemCount);
    // A medal type other than Bronze and Silver gets all three rewards.
    if (medalType != MedalType::Silver)
        mergeReward(rewards, GoldRewardItemIndex, GoldRewardItemCount);
    return rewards;
}

CsvColumns<ChallengeInfo> ChallengeInfo::columns() {
    using Row = ChallengeInfo;
    return {
        {"Type", &Row::Type},
        {"TitleString", &Row::TitleString},
        {"DescriptionString", &Row::DescriptionString},
        {"GoldCompleteValue", &Row::GoldCompleteValue},
        {"SilverCompleteValue", &Row::SilverCompleteValue},
        {"BronzeCompleteValue", &Row::BronzeCompleteValue},
        {"GoldRewardItemIndex", &Row::GoldRewardItemIndex},
        {"GoldRewardItemCount", &Row::GoldRewardItemCount},
        {"SilverRewardItemIndex", &Row::SilverRewardItemIndex},
        {"SilverRewardItemCount", &Row::SilverRewardItemCount},
        {"BronzeRewardItemIndex", &Row::BronzeRewardItemIndex},
        {"BronzeRewardItemCount", &Row::BronzeRewardItemCount},
    };
}

bool LoadCSV(const QString& data) {
    return Table::Instance().LoadText(data);
}

std::shared_ptr<const ChallengeInfo> GetChallengeInfo(ChallengeType challengeType) {
    // The search calls the method on one row after another, so each comparison parses that row's
    // text.
    return firstRow(Table::Instance().All(), &ChallengeInfo::ChallengeType, challengeType);
}

} // namespace ChallengeTable
