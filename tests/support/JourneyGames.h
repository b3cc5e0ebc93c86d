#pragma once

class JourneyDriver;

/// Plays the unit games by touch.
namespace JourneyGames {

/// Goes from home through the list of units into the first one's game.
void openFirstUnit(JourneyDriver& app);

/// Taps the missing letters of the word-jump game's target word.
void fillWordJumpTarget(JourneyDriver& app);

/// The signed-in learner's tries of the first unit, as the server counts them.
int firstUnitTries(JourneyDriver& app);
/// Checks that the result of a unit game whose first send failed six times went once more, as the same request, and
/// was booked once.
void expectResultSentAgainAndBookedOnce(JourneyDriver& app);

} // namespace JourneyGames
