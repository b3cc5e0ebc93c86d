#include "engine/InSight.h"

#include "engine/Engine.h"

namespace {

// The return wakes the wait only in the next frame, and the game may have gone away again by then: each waking looks
// again before it lets the routine go on.
Routine untilInSight(const Engine* engine) {
    while (engine->isPaused())
        co_await emitted(engine, &Engine::resumed);
}

} // namespace

Wait inSight() {
    return operator co_await(untilInSight(&Engine::instance()));
}
