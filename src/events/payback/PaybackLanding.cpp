/*
 * Hands the landing to Popup_Payback::Create(), which turns away learners not joined.
 */
#include "events/payback/PaybackLanding.h"

#include "events/payback/Popup_Payback.h"

void PaybackLanding::openPayback() {
    Popup_Payback::Create();
}
