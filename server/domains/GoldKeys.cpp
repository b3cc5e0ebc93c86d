// Spending gold keys, and buying them with rubies.

#include "protocol/Etc.h"
#include "protocol/Store.h"
#include "server/Router.h"
#include "tables/shop/GoldKeyTable.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;
using namespace ThPacket::Store;

/// The game has given the help by now, and may have counted on keys that an earlier request was about to take.
GoldKeyUseAck useGoldKeys(Call& call, const GoldKeyUseReq& request) {
    if (request.needGoldKey < 0)
        throw Refusal{};
    int& keys = call.me().goldKeys;
    keys = std::max(0, keys - request.needGoldKey);
    return {.goldKey = keys};
}

/// Too few rubies leave both balances as they are.
ExchangeCoinToGoldKeyAck exchange(Call& call, const ExchangeCoinToGoldKeyReq& request) {
    const auto& packs = GoldKeyTable::GetGoldKeyList();
    const auto pack = std::ranges::find(packs, *request.exchangeCoin, &GoldKeyTable::GoldKey::coin);
    if (pack == packs.end())
        throw Refusal{};

    Learner& me = call.me();
    if (pay(me.rubies, (*pack)->coin))
        me.goldKeys += (*pack)->goldKey;
    return {.coin = me.rubies, .goldKey = me.goldKeys};
}

} // namespace

void serveGoldKeys(Router& router) {
    router.on(&useGoldKeys, Router::Grants);
    router.on(&exchange, Router::Grants);
}

} // namespace Server
