#pragma once

#include "core/Callback.h"

namespace MicrophonePermission {

bool isGranted();
/// Explains why the microphone is needed, and then asks the device. The answer comes in a later frame. A microphone
/// refused for good leads to the phone's settings unless `leadsToSettings` is false.
void ask(const Callback<bool>& onAnswer, bool leadsToSettings = true);

} // namespace MicrophonePermission
