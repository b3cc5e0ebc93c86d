// What the platform stores sell for real money. No store is connected here, so no payment is ever begun or left
// unfinished and no sale for a limited time runs: the game may start a purchase of any product of the edition's table
// that is on offer, and learns that there is no sale.

#include "protocol/Store.h"
#include "server/Router.h"
#include "tables/shop/InAppProductTable.h"

namespace Server {
namespace {

using namespace ThPacket::Store;
using Availability = ThPacket::PacketResult::InAppPurchaseAvailable;

InAppPurchaseAvailableAck availability(Call&, const InAppPurchaseAvailableReq& request) {
    const auto product = InAppProductTable::GetProduct(request.productIndex);
    return {.result = product && product->buyValid ? Availability::Success : Availability::NeedRetry};
}

/// The game hides its sale button for an answer that runs for no second.
EventInAppProductInfoAck sale(Call&, const EventInAppProductInfoReq&) {
    return {.remainSecond = 0, .productIndex = 0, .shopPopup = false, .popupBanner = false, .needsMoveStore = false};
}

} // namespace

void serveInAppStore(Router& router) {
    router.on(&availability);
    router.on(&sale);
}

} // namespace Server
