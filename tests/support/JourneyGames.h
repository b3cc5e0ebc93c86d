#pragma once

class JourneyDriver;

/// Plays the word-jump game by touch.
namespace JourneyGames {

/// Goes from home through the list of units into the first one's game.
void openFirstUnit(JourneyDriver& app);

/// Taps the missing letters of the word-jump game's target word.
void fillWordJumpTarget(JourneyDriver& app);

} // namespace JourneyGames
