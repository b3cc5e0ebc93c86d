// What watching an ad or writing a review earns.

#include "protocol/Etc.h"
#include "server/Router.h"
#include "tables/CommonConfigTable.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;

constexpr Sql Tables = R"(
    CREATE TABLE ruby_ad_views (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day INTEGER NOT NULL
    );
)";

constexpr int RubiesAnAd = 1;
constexpr int RubyAdsADay = 5;

int rubyAdsToday(Call& call) {
    return *call.db.value<int>("SELECT count(*) FROM ruby_ad_views WHERE learner_id = ? AND day = ?", call.me().id,
                               call.me().today().toJulianDay());
}

CheckRubyAdViewsAck checkRubyAds(Call& call, const CheckRubyAdViewsReq&) {
    const int count = rubyAdsToday(call);
    return {.exceed = count >= RubyAdsADay, .count = count};
}

AdRewardRubyAck rewardRubyAd(Call& call, const AdRewardRubyReq&) {
    Learner& me = call.me();
    if (rubyAdsToday(call) < RubyAdsADay) {
        call.db.run("INSERT INTO ruby_ad_views VALUES (?, ?)", me.id, me.today().toJulianDay());
        me.rubies += RubiesAnAd;
    }
    return {.Coin = me.rubies};
}

ReviewEventRewardAck rewardReview(Call& call, const ReviewEventRewardReq&) {
    Learner& me = call.me();
    if (me.flags.has(UserInfoExFlag::ReviewEventReward))
        return {.goldKey = 0};
    me.flags.set(UserInfoExFlag::ReviewEventReward);
    const int reward = CommonConfigTable::BonusGoldKey().ReviewEvent;
    me.goldKeys += reward;
    return {.goldKey = reward};
}

} // namespace

void serveRewards(Router& router) {
    router.tables("Rewards", {Tables});
    router.on(&checkRubyAds);
    router.on(&rewardRubyAd);
    router.on(&rewardReview);
}

} // namespace Server
