#pragma once

class JourneyDriver;

/// Plays the word-jump game by touch.
namespace JourneyGames {

/// Taps the missing letters of the word-jump game's target word.
void fillWordJumpTarget(JourneyDriver& app);

} // namespace JourneyGames
