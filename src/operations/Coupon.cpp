/*
 * Passes coupon requests to PacketSender along with the caller's callback; the item list alone is
 * asked for asynchronously and with the spinner turned off.
 */
#include "operations/Coupon.h"

#include "net/PacketSender.h"
#include "protocol/Coupon.h"

namespace Packet::Coupon {

using namespace PacketSender;

void CouponCodeReq(const Answer<Msg::CouponCodeAck>& callback) {
    Send(Msg::CouponCodeReq{}, callback);
}

void UseCouponReq(const QString& couponCode, const Answer<Msg::UseCouponAck>& callback) {
    Send(Msg::UseCouponReq{.couponCode = couponCode}, callback);
}

void CouponItemListReq(const Answer<Msg::CouponItemListAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::CouponItemListReq{}, callback);
}

} // namespace Packet::Coupon
