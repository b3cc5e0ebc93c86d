#pragma once

namespace Server {

/// Announced when a battle's result is counted for the learner: their battle score and the battles they won this week
/// so far, both begun again as the week turns.
struct BattleWeek {
    int score = 0;
    int wins = 0;
};

} // namespace Server
