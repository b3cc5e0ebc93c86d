#pragma once

#include "protocol/Forward.h"

#include <memory>

/// The ways into the matched word quiz.
namespace ContestDoors {

/// The weekly contest, with the week's preparation.
void openContest(const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>& prepare);
/// Practice against two robots.
void openPractice();
/// The app was away this long; a running game catches up.
void paused(int seconds);

} // namespace ContestDoors
