#pragma once

#include <functional>

class JourneyDriver;

namespace JourneyBattle {

/// Goes from home into the battle lobby and waits for its answer.
void enterLobby(JourneyDriver& app);
/// Starts a training battle from the lobby against the highest robot open.
void startTraining(JourneyDriver& app);

/// The battle's sentence waits for its next chunk.
bool questionReady();
/// Builds the battle's current sentence by touch, right or with its first chunk wrong.
void answer(JourneyDriver& app, bool right);
/// Once the battle has begun, builds every sentence right until its result may be left. `beforeFirstAnswer` runs
/// when the first question is ready.
void playToResult(JourneyDriver& app, const std::function<void()>& beforeFirstAnswer = {});

} // namespace JourneyBattle
