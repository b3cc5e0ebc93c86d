#pragma once

#include "core/Callback.h"

namespace MicrophonePermission {

bool isGranted();
/// Explains why the microphone is needed, and then asks the device. The answer comes in a later frame.
void ask(const Callback<bool>& onAnswer);

} // namespace MicrophonePermission
