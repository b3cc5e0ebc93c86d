#include "engine/Engine.h"

#include "core/Singleton.h"
#include "engine/GenericMonoSingleton.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

Engine* s_engine = nullptr;

/// Pictures, their textures and the renderer's buffers come and go with the screens, in blocks of a hundred kilobytes
/// and more. Left to itself, glibc's allocator soon keeps such blocks in its heap, where the small allocations that
/// outlive a screen pin them down, so that memory freed with a screen stays resident. A fixed threshold gives every
/// large block a mapping of its own, which goes back to the system as soon as it is freed.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

} // namespace

Engine::Engine(GameClock::Mode mode) : m_clock(mode) {
    Q_ASSERT(!s_engine);
    s_engine = this;
    returnLargeBlocksWhenFreed();
}

Engine::~Engine() {
    // Views bind to managers, and managers use the plain single instances: they go in that order.
    closeScreens();
    m_views.shutDown();
    m_keptObjects.clear();
    Singletons::destroyAll();
    m_scenes.unload();
    m_keptObjects.clear();
    s_engine = nullptr;
}

bool Engine::exists() {
    return s_engine != nullptr;
}

Engine& Engine::instance() {
    Q_ASSERT_X(s_engine, "Engine", "the engine is not running");
    return *s_engine;
}

void Engine::closeScreens() {
    emit shuttingDown();
    m_scheduler.runDeferred();
    m_scenes.unload();
}

void Engine::setPaused(bool isPaused) {
    if (std::exchange(m_isPaused, isPaused) == isPaused)
        return;
    if (isPaused)
        emit paused();
    else
        emit resumed();
}

void detail::adoptManager(QObject* manager, bool keepAcrossScenes) {
    if (keepAcrossScenes)
        Engine::instance().keep(manager);
    else
        Engine::scenes().adopt(manager);
}
