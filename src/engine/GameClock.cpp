#include "engine/GameClock.h"

#include "core/WallClock.h"
#include "engine/ThreadTime.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace {
GameClock* s_clock = nullptr;
constexpr double ShortestFrame = 0.016; // Timers count whole milliseconds; 17 would fall short of 60 frames a second.
constexpr double LongestSleep = 3600;
constexpr double LateSlack = 0.25; // a long frame or a busy machine, not a stop

/// Seconds on a clock that only runs forwards and counts the time that the device slept.
double deviceSeconds() {
#if defined(CLOCK_BOOTTIME)
    constexpr clockid_t RunsThroughSleep = CLOCK_BOOTTIME;
#elif defined(__APPLE__)
    constexpr clockid_t RunsThroughSleep = CLOCK_MONOTONIC; // there it goes on while the device sleeps
#endif
#if defined(CLOCK_BOOTTIME) || defined(__APPLE__)
    timespec time{};
    if (clock_gettime(RunsThroughSleep, &time) == 0)
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
#endif
    // Where there is no such clock, the steady one; on some systems it stands still while the device sleeps.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

class GameClock::AnimationDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround((now() - m_startTime) * 1000); }

protected:
    void start() override {
        m_startTime = now();
        QAnimationDriver::start();
        instance().requestFrame();
    }

private:
    double m_startTime = 0;
};

GameClock::GameClock(Mode mode) : m_mode(mode), m_animationDriver(std::make_unique<AnimationDriver>()) {
    Q_ASSERT(!s_clock);
    s_clock = this;
    m_realTime.start();
    m_deviceStart = deviceSeconds();
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &GameClock::runDueFrame);
    m_animationDriver->install();

    // When only pauses and timers run, Qt leaves the driver and sleeps in real time. An endless animation
    // keeps them on the stepped clock.
    if (mode == Mode::Stepped) {
        auto endless = std::make_unique<QVariantAnimation>();
        endless->setStartValue(0);
        endless->setEndValue(1);
        endless->setLoopCount(-1);
        endless->start();
        m_keepDriving = std::move(endless);
    }
}

GameClock::~GameClock() {
    m_keepDriving.reset();
    m_animationDriver->uninstall();
    s_clock = nullptr;
}

GameClock& GameClock::instance() {
    Q_ASSERT_X(s_clock, "GameClock", "the engine is not running");
    return *s_clock;
}

double GameClock::now() {
    const GameClock& clock = instance();
    return clock.m_mode == Mode::Stepped ? clock.m_steppedTime : double(clock.m_realTime.nsecsElapsed()) / 1e9;
}

double GameClock::deviceNow() {
    const GameClock& clock = instance();
    return clock.m_mode == Mode::Stepped ? clock.m_steppedTime + clock.m_slept : deviceSeconds() - clock.m_deviceStart;
}

double GameClock::stoodStill() {
    const GameClock& clock = instance();
    return clock.m_stoodStill + (clock.m_frameTimer.isActive() ? clock.lateness(now()) : 0);
}

double GameClock::lateness(double time) const {
    const double late = time - m_nextFrameTime;
    return late > LateSlack ? late : 0;
}

qint64 GameClock::frameCount() {
    return instance().m_frameCount;
}

qint64 GameClock::frameWork() {
    return threadTime() - instance().m_frameWorkStart;
}

void GameClock::requestFrame(double time) {
    if (m_mode == Mode::Stepped)
        return;
    time = std::max(time, m_lastFrameTime + ShortestFrame);
    if (m_frameTimer.isActive() && m_nextFrameTime <= time)
        return;
    m_nextFrameTime = time;
    m_frameTimer.start(int(std::ceil(std::clamp(time - now(), 0.0, LongestSleep) * 1000)));
}

void GameClock::step(double seconds) {
    Q_ASSERT(m_mode == Mode::Stepped);
    m_steppedTime += seconds;
    runFrame();
}

void GameClock::sleep(double seconds) {
    Q_ASSERT(m_mode == Mode::Stepped);
    m_slept += seconds;
    WallClock::advance(seconds);
}

void GameClock::runDueFrame() {
    m_stoodStill += lateness(now());
    runFrame();
}

void GameClock::holdAnimations(bool isHeld) {
    if (std::exchange(m_animationsHeld, isHeld) && !isHeld)
        requestFrame(); // for the animations, which stood still
}

void GameClock::runFrame() {
    m_frameWorkStart = threadTime();
    m_lastFrameTime = now();
    ++m_frameCount;
    if (m_animationDriver->isRunning())
        m_animationDriver->advance();
    emit frameStarted();
    emit frameEnding();
    if (m_animationDriver->isRunning() && !m_animationsHeld)
        requestFrame();
}
