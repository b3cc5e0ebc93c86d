#pragma once

#include "core/Callback.h"
#include "services/device/PermissionRequester.h"

namespace PermissionPrompt {

/// Gives the reason in a box, and then asks the device. The answer comes in a later frame.
void ask(PermissionRequester::AndroidPermissions permission, const QString& reason, const Callback<bool>& onAnswer);

} // namespace PermissionPrompt
