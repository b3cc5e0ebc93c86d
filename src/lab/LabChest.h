#pragma once

#include "core/Callback.h"

/// Opens the lab event's reward chest: the server pays it once, the balances and items take its word, and the learner
/// opens the chest on what came. `onClosed` runs when the chest closes, or at once when it held nothing.
namespace LabChest {

void open(QObject* owner, const Callback<>& onClosed);

} // namespace LabChest
