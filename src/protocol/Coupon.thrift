// Coupon codes.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Coupon

struct UseCouponReq {
    1: optional string couponCode
}

struct UseCouponAck {
    1: optional PacketResult.UseCoupon result
    2: optional i32 couponIndex
    3: optional list<Common.UserItemInfo> itemList // new totals, not gains
}

struct CouponCodeReq {}

struct CouponCodeAck {
    1: optional string couponCode
}

struct CouponItemListReq {}

struct CouponItem {
    1: optional i32 couponIndex
    2: optional bool sender
}

struct CouponItemListAck {
    1: optional list<CouponItem> couponItemList
}

service Coupon {
    CouponCodeAck CouponCodeReq(1: CouponCodeReq request)
    UseCouponAck UseCouponReq(1: UseCouponReq request)
    CouponItemListAck CouponItemListReq(1: CouponItemListReq request)
}
