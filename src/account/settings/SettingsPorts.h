/*
 * Implements two interfaces by opening the matching popups, so that code which knows only the
 * interfaces can reach them.
 */
#pragma once

#include "account/settings/Popup_UGUI_Settings.h"
#include "account/settings/notices/Popup_GDPR.h"
#include "account/signin/CheckGuestConnect.h"
#include "services/ads/AppLovinMaxManager.h"
#include "ui/popup/PopupCreator.h"

class AccountSettingsTab : public AccountSettingsEntry {
public:
    void open() override { Popup_UGUI_Settings::open(Popup_UGUI_Settings::AccountTab); }
};

class AdConsentPopup : public AdConsent {
public:
    void ask(const Callback<>& onClosed) override {
        /* Tied to the popup's end, the callback is not told which answer was given. */
        PopupCreator::CreatePopup<Popup_GDPR>()->OnDestroyCallback = onClosed;
    }
};
