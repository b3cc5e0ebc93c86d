#pragma once

#include "protocol/Common.h"

/// Items that are given together.
using RewardItems = QList<UserItemInfo>;

/// Appends a reward, unless its index or count is below 1: the tables' way of leaving a place empty.
inline void appendReward(RewardItems& rewards, int itemIndex, int itemCount) {
    if (itemIndex < 1 || itemCount < 1)
        return;
    UserItemInfo& reward = rewards.emplace_back();
    reward.itemIndex = itemIndex;
    reward.itemCount = itemCount;
}
