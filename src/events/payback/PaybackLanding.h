#pragma once

#include "account/settings/coupons/Popup_UGUI_Coupon.h"

/// Links and push messages open the coupon form and, for a learner who has joined, the study-and-refund event.
class PaybackLanding : public CouponLanding {
public:
    void openPayback() override;
};
