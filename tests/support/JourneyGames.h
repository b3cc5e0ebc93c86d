#pragma once

#include <QString>

#include <functional>

class JourneyDriver;

/// Plays the unit games by touch.
namespace JourneyGames {

/// What a start of a unit's try says while home hands in a killed game's score of the unit.
constexpr const char* HandingIn =
    "Your unfinished game of this unit is still being handed in. Please try again in a moment.";

/// Goes from home through the list of units into the first one's game.
void openFirstUnit(JourneyDriver& app);

/// Starts the first unit's game from its row at home, and goes away while its scene loads for longer than the game
/// lasts, as a desktop does whose clock runs on: checks that no try ran out meanwhile, and that back, the game waits
/// behind its pause box with its time, `remainTime`, standing still. Leaves the box open.
void startWhileAway(JourneyDriver& app, const QString& row, double gameLength, const std::function<int()>& remainTime);

/// Taps the missing letters of the word-jump game's target word.
void fillWordJumpTarget(JourneyDriver& app);

/// The signed-in learner's tries of the first unit, as the server counts them.
int firstUnitTries(JourneyDriver& app);
/// Scores once by `scoreOnce`, which gives the score, and leaves the unit game by its pause box while the server fails
/// on every result, up to the box that says so, waiting for it up to `patience` seconds; checks that the result went
/// six times and that nothing was booked, and heals the server unless told not to. Gives the score.
int leaveWithoutAResult(JourneyDriver& app, const std::function<int()>& scoreOnce, double patience,
                        bool thenHeal = true);
/// Checks that the result of a unit game whose first send failed six times went once more, as the same request, and
/// was booked once.
void expectResultSentAgainAndBookedOnce(JourneyDriver& app);
/// At home, whose hand-in of a kept score fails however often it is sent, `sent` results having been sent before:
/// checks that the score stays kept, with no box, and the game runs on; then heals the server and brings the learner
/// home again by a relaunch, where the score is handed in once.
void expectKeptUntilTheServerHeals(JourneyDriver& app, int score, int sent);
/// From the box of a unit game's result that never came, with the server still failing on results: goes home, and
/// checks as above.
void goHomeWhileResultsStillFail(JourneyDriver& app, int score);

} // namespace JourneyGames
