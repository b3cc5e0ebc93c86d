#pragma once

#include "protocol/Common.h"
#include "server/accounts/Session.h"

namespace Server {

/// A learner's line of a week's contest: its score, its wins and its place, which ties share (1, 2, 2, 4).
struct ContestLine {
    LearnerId learner = 0;
    int score = 0;
    int wins = 0;
    int rank = 0;
};

/// Announced by the rankings when their contest tab is asked for: the contest gives every line of the week, seeded
/// learners' too, the best first.
struct ContestStandings {
    qint64 week = 0;
    QList<ContestLine> lines;
};

/// Announced when a try of a unit's true-or-false quiz or falling-word game is handed in: its score counts for the
/// week in that game's ranking.
struct UnitGamePlayed {
    RankingKind game = RankingKind::None;
    int score = 0;
};

} // namespace Server
