#pragma once

#include "protocol/Enum.h"

/// What the next try of a unit quiz of the current course costs, by the rule that the server charges by. The server
/// keeps whether a unit is passed; before a try the game reads it from what the server has told of the unit.
namespace UnitTryPrice {

/// Whether the unit is passed, from its tries and best score: a unit whose quiz the classroom holds is not, and a game
/// passes a unit at its pass score or at the try of its automatic pass.
bool isPassed(int unit, int tries, int best);

int of(int unit, int tries, bool passed);

} // namespace UnitTryPrice
