#pragma once

#include "engine/Device.h"
#include "model/MyAccount.h"

namespace HapticManager {

/// One light tap, if the learner likes those.
inline void Execute() {
    if (MyAccount::EnableHaptic())
        Device::Instance().playHaptic();
}

} // namespace HapticManager
