/*
 * Declares the coupon requests; each returns at once without a result, and the answer comes
 * through its callback.
 */
#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Coupons.
namespace Packet::Coupon {

namespace Msg = ThPacket::Coupon;

void CouponCodeReq(const Answer<Msg::CouponCodeAck>& callback);
void UseCouponReq(const QString& couponCode, const Answer<Msg::UseCouponAck>& callback);
void CouponItemListReq(const Answer<Msg::CouponItemListAck>& callback);

} // namespace Packet::Coupon
