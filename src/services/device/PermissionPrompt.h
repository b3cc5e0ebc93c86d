#pragma once

#include "core/Callback.h"
#include "services/device/PermissionRequester.h"

namespace PermissionPrompt {

/// Gives the reason in a box, and then asks the device. The answer comes in a later frame. A permission that the
/// learner refused for good can only be given in the phone's settings, which open unless `leadsToSettings` is false.
void ask(PermissionRequester::AndroidPermissions permission, const QString& reason, const Callback<bool>& onAnswer,
         bool leadsToSettings = true);

} // namespace PermissionPrompt
