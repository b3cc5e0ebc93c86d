// What the platform stores sell for real money. No store is connected here, so no payment is ever begun or left
// unfinished: the game may start a purchase of any product of the edition's table that is on offer. A coupon of the
// event-trigger kind starts a sale for its learner: for a day, the yearly plan is offered against the monthly one,
// and the contents information says that a sale runs, so that home asks for it.

#include "core/WallClock.h"
#include "protocol/Coupon.h"
#include "protocol/Login.h"
#include "protocol/Store.h"
#include "server/Router.h"
#include "tables/shop/CouponTable.h"
#include "tables/shop/InAppProductTable.h"

namespace Server {
namespace {

using namespace ThPacket::Store;
using Availability = ThPacket::PacketResult::InAppPurchaseAvailable;

constexpr Sql Tables = R"(
    CREATE TABLE event_sales (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        ends_at INTEGER NOT NULL -- seconds since 1970
    );
)";

constexpr int SaleSeconds = 24 * 60 * 60;
constexpr int YearlyPlan = 72;
constexpr int MonthlyPlan = 71;

InAppPurchaseAvailableAck availability(Call&, const InAppPurchaseAvailableReq& request) {
    const auto product = InAppProductTable::GetProduct(request.productIndex);
    return {.result = product && product->buyValid ? Availability::Success : Availability::NeedRetry};
}

/// Seconds that the learner's sale still runs; 0 when none does.
qint64 saleLeft(Call& call) {
    const auto endsAt = call.db.value<qint64>("SELECT ends_at FROM event_sales WHERE learner_id = ?", call.me().id);
    return std::max<qint64>(endsAt.value_or(0) - WallClock::unixSeconds(), 0);
}

/// The game hides its sale button for an answer that runs for no second. The game opens the sale itself where a
/// coupon started it, and gives it its own title.
EventInAppProductInfoAck sale(Call& call, const EventInAppProductInfoReq&) {
    const qint64 left = saleLeft(call);
    if (left == 0)
        return {
            .remainSecond = 0, .productIndex = 0, .shopPopup = false, .popupBanner = false, .needsMoveStore = false};
    return {.remainSecond = qint32(left),
            .basicProductIndex = MonthlyPlan,
            .productIndex = YearlyPlan,
            .shopPopup = false,
            .popupBanner = true,
            .needsMoveStore = false};
}

void startSale(Call& call, ThPacket::Coupon::UseCouponAck& used) {
    const auto coupon = CouponTable::GetCouponInfo(used.couponIndex);
    if (!coupon || coupon->couponType != CouponTable::CouponType::Trigger_VAMREL_Event)
        return;
    call.db.run("INSERT OR REPLACE INTO event_sales VALUES (?, ?)", call.me().id,
                WallClock::unixSeconds() + SaleSeconds);
}

void announceSale(Call& call, ThPacket::Login::ContentsInfoAck& info) {
    if (saleLeft(call) > 0)
        info.contentsNoticeFlag = *info.contentsNoticeFlag | (1 << int(ContentsNoticeFlag::InAppPurchaseEvent));
}

} // namespace

void serveInAppStore(Router& router) {
    router.tables("InAppStore", {Tables});
    router.on(&availability);
    router.on(&sale);
    router.when(&startSale);
    router.when(&announceSale);
}

} // namespace Server
