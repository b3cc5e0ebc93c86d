/*
 * Keeps the answer on the device as 1 or 0 and tells the ads service at the same moment.
 */
#include "account/settings/notices/Popup_GDPR.h"

#include "engine/Preferences.h"
#include "services/ads/AppLovinMaxManager.h"

namespace {

constexpr auto ConsentKey = "GDPR";

} // namespace

bool Popup_GDPR::hasConsent() {
    // Only a stored 1 counts as consent, so a refusal, stored as 0, reads as false.
    return Preferences::GetInt(ConsentKey) == 1;
}

void Popup_GDPR::setConsent(bool isGiven) {
    Preferences::SetInt(ConsentKey, isGiven ? 1 : 0);
    AppLovinMaxManager::Instance().SetHasUserConsent(isGiven);
}

void Popup_GDPR::OnClickAgree() {
    setConsent(true);
    close();
}

void Popup_GDPR::OnClickDisagree() {
    setConsent(false);
    close();
}
