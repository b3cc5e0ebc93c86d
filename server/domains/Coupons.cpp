// Coupon codes. Each code names a kind of coupon of the coupon table, whose items it gives; an account may use a code
// once, and not after the code's last day; a coupon that a device may take once is not taken by a second account
// there. Codes are read as typed in any case and width. The server starts with a few
// sample codes; FLASHSALE starts a sale.

#include "protocol/Coupon.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Items.h"
#include "tables/shop/CouponTable.h"

namespace Server {
namespace {

using namespace ThPacket::Coupon;
using Result = ThPacket::PacketResult::UseCoupon;

constexpr Sql Tables = R"(
    CREATE TABLE coupon_codes (
        code TEXT PRIMARY KEY,
        coupon INTEGER NOT NULL, -- of the coupon table
        last_day TEXT            -- yyyy-MM-dd on the service's calendar; NULL for none
    );
    CREATE TABLE coupon_uses (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        code TEXT NOT NULL REFERENCES coupon_codes ON DELETE CASCADE,
        PRIMARY KEY (learner_id, code)
    );
    INSERT INTO coupon_codes VALUES
        ('GIFT25', 3, NULL),
        ('WELCOME', 2, NULL),
        ('GRADUATE', 4, NULL),
        ('FLASHSALE', 5, NULL),
        ('SPRING2026', 3, '2026-05-31');
)";

/// The devices, by their stored key, that took a code of a coupon that a device may take once, whichever of their
/// accounts sent it.
constexpr Sql CouponDevices = R"(
    CREATE TABLE coupon_devices (
        device_key TEXT NOT NULL,
        code TEXT NOT NULL REFERENCES coupon_codes ON DELETE CASCADE,
        PRIMARY KEY (device_key, code)
    );
)";

/// The sale's code came after the first sample codes, so a world begun before it takes it here.
constexpr Sql SaleCode = "INSERT OR IGNORE INTO coupon_codes VALUES ('FLASHSALE', 5, NULL)";

constexpr int LongestCode = 32;

UseCouponAck useCoupon(Call& call, const UseCouponReq& request) {
    Texts::limit(*request.couponCode, LongestCode);
    const QString code = Texts::typedCode(*request.couponCode);
    const auto row =
        call.db.row<int, std::optional<QString>>("SELECT coupon, last_day FROM coupon_codes WHERE code = ?", code);
    if (!row)
        return {.result = Result::InvalidCouponCode};
    const auto& [couponIndex, lastDay] = *row;
    const auto coupon = CouponTable::GetCouponInfo(couponIndex);
    if (!coupon)
        return {.result = Result::InvalidCouponCode};
    if (lastDay && Learner::rewardDay() > QDate::fromString(*lastDay, Qt::ISODate))
        return {.result = Result::Expiration};
    if (call.db.exists("SELECT 1 FROM coupon_uses WHERE learner_id = ? AND code = ?", call.me().id, code))
        return {.result = Result::AlreadyUse};
    // The device signed in on, rather than one that a request might name.
    if (coupon->onceDevice &&
        call.db.run("INSERT OR IGNORE INTO coupon_devices VALUES (?, ?)", call.session.deviceKey(), code) == 0)
        return {.result = Result::OnceDevice};
    call.db.run("INSERT INTO coupon_uses VALUES (?, ?)", call.me().id, code);

    QList<UserItemInfoPtr> totals;
    if (coupon->itemInfo) {
        for (const UserItemInfo& reward : coupon->itemInfo->itemList)
            Items::give(call.db, call.me(), reward.itemIndex, reward.itemCount);
        for (const UserItemInfo& reward : coupon->itemInfo->itemList)
            totals.append(Items::holding(call.db, call.me(), reward.itemIndex));
    }
    UseCouponAck used{.result = Result::Success, .couponIndex = couponIndex, .itemList = totals};
    call.announce(used); // a coupon of the event-trigger kind starts a sale
    return used;
}

} // namespace

void serveCoupons(Router& router) {
    router.tables("Coupons", {Tables, CouponDevices, SaleCode});
    router.on(&useCoupon, Router::Grants);
}

} // namespace Server
