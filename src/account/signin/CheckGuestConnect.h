#pragma once

#include "core/Port.h"

/// Reminds a guest, once in a run, to link an account.
namespace CheckGuestConnect {

/// Home calls this as it sets itself up.
void Check();
void ShowLinkAccountMessagePopup();

} // namespace CheckGuestConnect

/// The settings, opened on their account tab.
class AccountSettingsEntry : public Port<AccountSettingsEntry> {
public:
    virtual void open() { notAvailable(); }
};
