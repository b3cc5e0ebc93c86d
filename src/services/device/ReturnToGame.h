#pragma once

#include "core/Callback.h"

class QObject;

/// Calls back whenever the learner comes back from another app, and possibly twice for one return. A phone pauses the
/// game meanwhile; on a desktop its window only loses the focus.
void onReturnToGame(const QObject* owner, const Callback<>& callback);
