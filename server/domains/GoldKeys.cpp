// Spending gold keys, and buying them with rubies.

#include "protocol/Etc.h"
#include "protocol/Store.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "tables/CommonConfigTable.h"
#include "tables/shop/GoldKeyTable.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;
using namespace ThPacket::Store;

/// A lesson's help costs what the table says. The game sends the price it showed, which tells how far a rising price
/// has risen; any other amount is refused, and nothing is free but what the game shows as free. A learner with too few
/// keys keeps them, and the answer leaves the balance out, for the game to say so.
GoldKeyUseAck useGoldKeys(Call& call, const GoldKeyUseReq& request) {
    const int price = *request.needGoldKey;
    if (price != 0 && !CommonConfigTable::IsHelpGoldKey(request.useType, price))
        throw Refusal{};
    int& keys = call.me().goldKeys;
    if (!pay(keys, price))
        return {};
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
        Items::giveGoldKeys(me, (*pack)->goldKey);
    return {.coin = me.rubies, .goldKey = me.goldKeys};
}

} // namespace

void serveGoldKeys(Router& router) {
    router.on(&useGoldKeys, Router::Grants);
    router.on(&exchange, Router::Grants);
}

} // namespace Server
