#include "server/progress/QuestRewards.h"

#include "server/progress/Experience.h"

namespace Server {

bool payQuestReward(Call& call, const QuestTable::RewardInfo& reward) {
    Learner& me = call.me();
    switch (reward.type) {
    case RewardType::Ruby: me.rubies += reward.count; return false;
    case RewardType::GoldKey: me.goldKeys += reward.count; return false;
    case RewardType::Exp: return Experience::add(call, reward.count);
    default: return false;
    }
}

} // namespace Server
