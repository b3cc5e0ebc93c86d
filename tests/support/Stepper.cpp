/*
 * Drives the game's clock for tests. step cuts a span into frames, and around each it lets events,
 * deferred deletes and background work finish, measures the main thread's processor time and,
 * under a speed limit, sleeps. The other ways to pass time either build on step, as stepUntil
 * does, or move the clocks while the engine is paused. If the clock is not stepped, step only runs
 * an event loop for that long.
 */
#include "support/Stepper.h"

#include "core/WallClock.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "engine/ThreadTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;

void Stepper::step(double seconds) {
    if (!GameClock::instance().isStepped()) {
        waitInRealTime(seconds);
        return;
    }
    const double end = GameClock::now() + seconds;
    qint64 beforeFrame = settle(); // What came in since the last frame counts towards this one.
    // At least one frame is made, even for zero seconds. A span of two and a half frame lengths
    // gives two full frames and a half one; the small tolerance at the end keeps a rounding
    // remainder from adding a nearly empty frame.
    do {
        const qint64 start = threadTime();
        GameClock::instance().step(std::min(GameClock::FrameLength, end - GameClock::now()));
        // The exchange leaves zero behind, so the work done before the loop counts towards the
        // first frame only.
        qint64 busy = std::exchange(beforeFrame, 0) + threadTime() - start;
        busy += settle();
        // settle has already reported its own time, so the measure starts afresh here lest it
        // count twice.
        const qint64 afterSettling = threadTime();
        afterFrame();
        if (onFrameWork)
            onFrameWork(busy + threadTime() - afterSettling);
        if (speedLimit > 0)
            keepPace();
        else
            m_paceSince.invalidate();
    } while (end - GameClock::now() > 1e-9);
}

void Stepper::sleepThePhone(double seconds) {
    Q_ASSERT(GameClock::instance().isStepped());
    Engine::instance().setPaused(true);
    GameClock::instance().sleep(seconds);
    Engine::instance().setPaused(false);
}

void Stepper::leaveTheGame(double seconds) {
    Q_ASSERT(GameClock::instance().isStepped());
    Engine::instance().setPaused(true);
    WallClock::advance(seconds);
    GameClock::instance().step(seconds);
    Engine::instance().setPaused(false);
}

void Stepper::waitInRealTime(double seconds) {
    QEventLoop loop;
    // At least 1 ms: 0.0004 s would round to 0.
    QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(qRound64(seconds * 1000), 1)), Qt::PreciseTimer,
                       &loop, &QEventLoop::quit);
    loop.exec();
    afterFrame();
}

bool Stepper::stepUntil(const std::function<bool()>& test, double timeout) {
    const double end = GameClock::now() + timeout;
    while (!test()) {
        // The time is looked at only after the test has failed, so a test that comes true in the
        // last frame still passes.
        if (GameClock::now() >= end)
            return false;
        step();
    }
    return true;
}

void Stepper::keepPace() {
    constexpr double Slack = 0.25; // seconds of real time
    const double gameTime = GameClock::now();
    // The first frame under a limit, after the clock ran free or under another limit, has nothing to catch up on.
    const bool isNewPace = !m_paceSince.isValid() || speedLimit != m_pacedLimit;
    // At a limit of 2, 3 s of game time should take 1.5 s; if only 1.2 s have passed, the game is
    // 0.3 s ahead and sleeps that long. A new pace gives -1, which leads to the restart below. A
    // lag within the slack changes nothing, so later frames can make it up.
    const double ahead =
        isNewPace ? -1 : (gameTime - m_paceGameSince) / speedLimit - double(m_paceSince.nsecsElapsed()) / 1e9;
    if (ahead > 0) {
        QThread::usleep(qRound64(ahead * 1e6));
    } else if (isNewPace || ahead < -Slack) {
        // Behind, after a wait or a new start of the game: the pace counts from here.
        m_paceSince.start();
        m_paceGameSince = gameTime;
        m_pacedLimit = speedLimit;
    }
}

qint64 Stepper::settle() const {
    const QDeadlineTimer patience(120s);
    qint64 busy = 0;
    for (;;) {
        const qint64 start = threadTime();
        // Asked before the events are handled: work that ends during them may have posted its
        // result too late for this pass, so another one follows.
        const bool wasPending = BackgroundWork::isPending();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        busy += threadTime() - start;
        if (!waitsForBackgroundWork || !(wasPending || BackgroundWork::isPending()))
            return busy;
        if (patience.hasExpired())
            throw std::runtime_error("work off the main thread never finished");
        QThread::usleep(200);
    }
}
