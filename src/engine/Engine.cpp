#include "engine/Engine.h"

#include "core/Singleton.h"
#include "engine/GenericMonoSingleton.h"

#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

Engine* s_engine = nullptr;

/// Blocks from this size up, such as pictures and sounds, go back to the system as soon as they are freed.
constexpr int LargeBlockBytes = 1 << 20;

} // namespace

Engine::Engine(GameClock::Mode mode) : m_clock(mode) {
    Q_ASSERT(!s_engine);
    s_engine = this;
#ifdef __GLIBC__
    // Left to itself, the allocator raises that size each time such a block is freed, and then keeps the pages of
    // every picture that a cache let go.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

Engine::~Engine() {
    // Views bind to managers, and managers use the plain single instances: they go in that order.
    closeScreens();
    m_views.shutDown();
    // What the pool still reads or paints for the views, pictures above all, uses the fonts and the platform, which
    // the application takes down after the engine; no view is left to start more.
    QThreadPool::globalInstance()->waitForDone();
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
    m_clock.holdAnimations(isPaused);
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
