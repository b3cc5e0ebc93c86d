#include "engine/Scheduler.h"

#include "engine/GameClock.h"

namespace {

Scheduler* s_scheduler = nullptr;

// Sums of frame lengths fall a hair short of round times.
constexpr double Tolerance = 1e-7;

bool isDue(RoutineState& routine) {
    const Wait::Condition& condition = routine.condition;
    if (GameClock::frameCount() < condition.frame)
        return false;
    if (routine.isWoken || (condition.test && condition.test()))
        return true;
    routine.timedOut = GameClock::now() + Tolerance >= condition.time;
    return routine.timedOut;
}

/// Resumes a routine and, if it ends, the one that waited for it.
void resume(std::shared_ptr<RoutineState> routine) {
    while (routine && routine->isWaiting) {
        routine->isWaiting = false;
        routine->handle.resume();
        routine = routine->handle ? nullptr : routine->awaitedBy.lock();
    }
}

} // namespace

void RoutineState::stop() {
    isStopped = true;
    if (std::exchange(isWaiting, false))
        handle.destroy();
}

void RoutineState::wake() {
    isWoken = true;
    GameClock::instance().requestFrame();
}

Scheduler::Scheduler(GameClock& clock) : m_clock(clock) {
    Q_ASSERT(!s_scheduler);
    s_scheduler = this;
    connect(&clock, &GameClock::frameStarted, this, [this] { resumeDue(false); });
    connect(&clock, &GameClock::frameEnding, this, &Scheduler::endFrame);
}

Scheduler::~Scheduler() {
    for (const auto& routine : std::vector(m_routines))
        routine->stop();
    s_scheduler = nullptr;
}

Scheduler& Scheduler::instance() {
    Q_ASSERT_X(s_scheduler, "Scheduler", "the engine is not running");
    return *s_scheduler;
}

void Scheduler::add(std::shared_ptr<RoutineState> routine) {
    m_routines.push_back(std::move(routine));
}

void Scheduler::requestFrameFor(const RoutineState& routine) {
    if (routine.isWoken || routine.condition.test)
        m_clock.requestFrame();
    else if (routine.condition.time != Wait::Never)
        m_clock.requestFrame(routine.condition.time);
}

void Scheduler::stopRoutines(const QObject* owner) {
    for (const auto& routine : std::vector(m_routines)) {
        if (routine->owner == owner)
            routine->stop();
    }
}

void Scheduler::defer(Callback<> action) {
    m_deferred.push_back(std::move(action));
    m_clock.requestFrame();
}

void Scheduler::runDeferred() {
    while (!m_deferred.empty()) {
        const Callback<> action = std::move(m_deferred.front());
        m_deferred.pop_front();
        action();
    }
}

void Scheduler::resumeDue(bool atFrameEnd) {
    // A copy: routines that start meanwhile wait for the next pass, and a routine that runs frames of its own, as a
    // local event loop does, has the routines that ended in them cleared out of the list. Those no longer wait.
    for (const auto& routine : std::vector(m_routines)) {
        if (routine->isWaiting && routine->condition.atFrameEnd == atFrameEnd && isDue(*routine))
            resume(routine);
    }
}

void Scheduler::endFrame() {
    resumeDue(true);
    runDeferred();
    std::erase_if(m_routines, [](const auto& routine) { return !routine->handle; });
    for (const auto& routine : m_routines)
        requestFrameFor(*routine);
}
