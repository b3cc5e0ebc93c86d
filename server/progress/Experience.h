#pragma once

#include "server/Call.h"

namespace Server::Experience {

/// Adds to the signed-in learner's experience, and gives the rewards of every level reached. True if one was.
bool add(Call& call, int exp);

} // namespace Server::Experience
