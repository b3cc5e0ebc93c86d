#pragma once

#include "engine/Routine.h"

#include <functional>

class AskedFrom;

/// What opens over home by itself, not at the learner's tap, waits for home to be quiet, so as to come over nothing
/// that the learner has yet to see or close.
namespace QuietHome {

/// Neither the first-run tutorial nor the first lesson's guide plays, none of home's guides is under way, and nothing
/// is open but the arrival's loading screen and what comes and goes by itself, as the busy sign and a toast, or what is
/// already closing.
bool isQuiet();

/// Waits until home is quiet, until the learner has left the home where `asked` was taken, as for a lesson or by the
/// loading screen of a departure, or until `givesUp` holds. The caller tells which by asking again. It looks again
/// only as a popup opens or closes, a guide goes on or stops, or a scene begins to load: a still home costs nothing.
///
///     co_await QuietHome::wait(this, asked);
///     if (!asked.isSceneLeft()) open();
Routine wait(const QObject* owner, AskedFrom asked, std::function<bool()> givesUp = {});

} // namespace QuietHome
