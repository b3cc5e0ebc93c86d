// Loyalty levels. A learner's loyalty points fall in one level of the table; reaching a level pays its rewards once.
// Only learners of English in Korea collect points, and there the attendance popup that shows them celebrates the new
// level itself.

#include "core/AppConfig.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/progress/QuestProgress.h"
#include "tables/progress/VIPLevelTable.h"

namespace Server {
namespace {

constexpr Sql Tables = R"(
    CREATE TABLE loyalty_levels_paid (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        level INTEGER NOT NULL,
        PRIMARY KEY (learner_id, level)
    );
)";

void payLevels(Call& call, LoyaltyPointsEarned& earned) {
    const int before = VIPLevelTable::GetLevel(earned.before);
    const int after = VIPLevelTable::GetLevel(earned.after);
    for (int level = before + 1; level <= after; ++level) {
        if (call.db.run("INSERT OR IGNORE INTO loyalty_levels_paid VALUES (?, ?)", call.me().id, level) == 0)
            continue;
        for (const auto& row : VIPLevelTable::LevelList()) {
            if (row->level != level)
                continue;
            for (const UserItemInfo& reward : row->rewardItemList)
                Items::give(call.db, call.me(), reward.itemIndex, reward.itemCount);
        }
    }
}

} // namespace

bool collectsLoyaltyPoints(const Learner& learner) {
    return AppConfig::Instance().AppType == LanguageType::English && learner.country == CountryType::Korea;
}

void serveLoyalty(Router& router) {
    router.tables("Loyalty", {Tables});
    router.when(&payLevels);
}

} // namespace Server
