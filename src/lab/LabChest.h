#pragma once

#include "core/Callback.h"

/// Opens the lab event's reward chest: the server pays it once, the balances and items take its word, and the learner
/// sees what came. `onClosed` runs when that list closes, or at once when the chest held nothing.
namespace LabChest {

void open(QObject* owner, const Callback<>& onClosed);

} // namespace LabChest
