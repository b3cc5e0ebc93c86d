#pragma once

class JourneyDriver;

/// Plays the matched word quiz by touch.
namespace JourneyContest {

/// Longer than a round's banner, its sentence and its clock.
constexpr double RoundLength = 30;

/// Waits until the round's clock runs.
void waitForRound(JourneyDriver& app, int round);
/// Answers the current round rightly, by touch: types its word, or taps its pieces in order.
void answerRound(JourneyDriver& app);

} // namespace JourneyContest
