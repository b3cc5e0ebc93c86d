#pragma once

#include "engine/Routine.h"

/// For a routine that should not go on unseen: holds it while the game is out of sight, so that it does nothing
/// meanwhile and no frame runs for it, and lets it go on in the first frame back. In sight it waits for nothing.
Wait inSight();
