#pragma once

class JourneyDriver;

namespace JourneyBattle {

/// The battle's sentence waits for its next chunk.
bool questionReady();
/// Builds the battle's current sentence by touch, right or with its first chunk wrong.
void answer(JourneyDriver& app, bool right);

} // namespace JourneyBattle
