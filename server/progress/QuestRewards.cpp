/*
 * Sends a quest's reward to the code that keeps its currency; of the three paid types, just
 * experience can raise a level, so the rest answer false.
 */
#include "server/progress/QuestRewards.h"

#include "server/accounts/Items.h"
#include "server/progress/Experience.h"

namespace Server {

bool payQuestReward(Call& call, const QuestTable::RewardInfo& reward) {
    Learner& me = call.me();
    switch (reward.type) {
    case RewardType::Ruby: Items::giveRubies(me, reward.count); return false;
    case RewardType::GoldKey: Items::giveGoldKeys(me, reward.count); return false;
    case RewardType::Exp: return Experience::add(call, reward.count);
    default: return false;
    }
}

} // namespace Server
