// What the platform stores sell for real money. No store is connected here, so no payment is ever begun or left
// unfinished: the game may start a purchase of any product of the edition's table that is on offer. A coupon of the
// event-trigger kind starts a sale for its learner: for a day, the yearly plan is offered against the monthly one,
// under a banner and a title in the learner's language, and the account data and the contents information say that
// a sale runs, so that home asks for it and shows its icon.

#include "core/AppConfig.h"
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

QString saleTitle(const Learner& learner) {
    switch (learner.uiLanguage.value_or(LanguageType::English)) {
    case LanguageType::Korean: return QStringLiteral("오늘만 12개월 이용권 특가");
    case LanguageType::Japanese: return QStringLiteral("本日限り 12か月プラン特価");
    default: return QStringLiteral("Today only: a year for less");
    }
}

/// The banner that tops the sale's popup, drawn with the edition's content.
QString saleBanner(Call& call) {
    return call.content.url + '/' + AppConfig::editionFolder(AppConfig::Instance().AppType) +
           "/Events/HotDealBanner.jpg";
}

/// The game hides its sale button for an answer that runs for no second. Home does not open the sale by itself: the
/// game opens it where a coupon started it, and from home's icon.
EventInAppProductInfoAck sale(Call& call, const EventInAppProductInfoReq&) {
    const qint64 left = saleLeft(call);
    if (left == 0)
        return {
            .remainSecond = 0, .productIndex = 0, .shopPopup = false, .popupBanner = false, .needsMoveStore = false};
    return {.remainSecond = qint32(left),
            .basicProductIndex = MonthlyPlan,
            .productIndex = YearlyPlan,
            .shopPopup = false,
            .bannerImageUrl = saleBanner(call),
            .title = saleTitle(call.me()),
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

/// The account has an event product while its sale runs. Only the answer says so: the learner's stored flags stay.
void announceEventProduct(Call& call, ThPacket::Login::AccountDataAck& account) {
    if (saleLeft(call) > 0)
        account.userInfoExFlag = *account.userInfoExFlag | (1 << int(UserInfoExFlag::ApplyEventSubsProduct));
}

} // namespace

void serveInAppStore(Router& router) {
    router.tables("InAppStore", {Tables});
    router.on(&availability);
    router.on(&sale);
    router.when(&startSale);
    router.when(&announceSale);
    router.when(&announceEventProduct);
}

} // namespace Server
