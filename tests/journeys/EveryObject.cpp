#include "support/LiveObjects.h"

namespace {

// Made before the game's first object and kept to the end, so that a journey can count the connections on what was
// made before it began, as the account's events, the clock and the sender.
LiveObjects everyObject;

} // namespace
