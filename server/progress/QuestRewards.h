#pragma once

#include "server/Call.h"
#include "tables/progress/QuestTable.h"

namespace Server {

/// Pays the rubies, gold keys or experience of a quest's reward to the signed-in learner. True if a level was reached.
bool payQuestReward(Call& call, const QuestTable::RewardInfo& reward);

} // namespace Server
