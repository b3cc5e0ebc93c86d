#include "engine/InSight.h"

#include "engine/Engine.h"

Wait inSight() {
    Engine& engine = Engine::instance();
    if (!engine.isPaused())
        return until([] { return true; });
    return emitted(&engine, &Engine::resumed);
}
