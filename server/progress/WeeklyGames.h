#pragma once

#include "protocol/Common.h"
#include "server/accounts/Session.h"

namespace Server {

/// Announced when the contest counts a learner's week: a game's result, or each score of a week that the rankings are
/// about to show. The rankings' contest tab shows these scores.
struct ContestWeek {
    LearnerId learner = 0;
    qint64 week = 0;
    int score = 0;
    int wins = 0;
};

/// Announced by the rankings when they begin a week, so that the contest gives every score of that week that it has.
struct ContestWeekWanted {
    qint64 week = 0;
};

/// Announced when a try of a unit's true-or-false quiz or falling-word game is handed in: its score counts for the
/// week in that game's ranking.
struct UnitGamePlayed {
    RankingKind game = RankingKind::None;
    int score = 0;
};

} // namespace Server
