#pragma once

#include "protocol/Common.h"
#include "server/accounts/Session.h"

namespace Server {

/// A learner's line of a week's ranking or contest: its score, its wins and its place, which ties share (1, 2, 2, 4).
struct StandingLine {
    LearnerId learner = 0;
    int score = 0;
    int wins = 0;
    int rank = 0;
};

/// Adds the next of a week's lines read best first. The lines hold every better score than their own, so a tie takes
/// the place of the line before it and any other line the place of its count: 1, 2, 2, 4.
inline void appendPlaced(QList<StandingLine>& lines, LearnerId learner, int score, int wins) {
    const int rank = !lines.isEmpty() && lines.back().score == score ? lines.back().rank : int(lines.size()) + 1;
    lines.append({.learner = learner, .score = score, .wins = wins, .rank = rank});
}

/// Announced by the rankings when their contest tab is asked for: the contest gives the week's best lines, seeded
/// learners' too, at most `most` of them (all when it is negative), and the line of `learner`. Where `circle` names
/// anyone, only their lines count, and they are placed among themselves. A learner with no score this week has a line
/// of rank 0.
struct ContestStandings {
    qint64 week = 0;
    LearnerId learner = 0;
    QList<LearnerId> circle;
    int most = -1;
    QList<StandingLine> lines;
    StandingLine own;
};

/// Announced as a broken combo is offered its revival: the place that `combo` takes in the week's combo ranking, 1 and
/// one more for each other learner whose best combo this week is longer.
struct ComboPlace {
    int combo = 0;
    int rank = 1;
};

/// Announced when a try of a unit's true-or-false quiz or falling-word game is handed in: its score counts for the
/// week in that game's ranking.
struct UnitGamePlayed {
    RankingKind game = RankingKind::None;
    int score = 0;
};

} // namespace Server
