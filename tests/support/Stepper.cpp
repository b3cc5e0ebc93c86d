#include "support/Stepper.h"

#include "engine/BackgroundWork.h"
#include "engine/ThreadTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

void Stepper::step(double seconds) {
    const double end = GameClock::now() + seconds;
    qint64 beforeFrame = settle(); // What came in since the last frame counts towards this one.
    do {
        const qint64 start = threadTime();
        GameClock::instance().step(std::min(GameClock::FrameLength, end - GameClock::now()));
        qint64 busy = std::exchange(beforeFrame, 0) + threadTime() - start;
        busy += settle();
        const qint64 afterSettling = threadTime();
        afterFrame();
        if (onFrameWork)
            onFrameWork(busy + threadTime() - afterSettling);
    } while (end - GameClock::now() > 1e-9);
}

bool Stepper::stepUntil(const std::function<bool()>& test, double timeout) {
    const double end = GameClock::now() + timeout;
    while (!test()) {
        if (GameClock::now() >= end)
            return false;
        step();
    }
    return true;
}

qint64 Stepper::settle() const {
    const QDeadlineTimer patience(120s);
    qint64 busy = 0;
    for (;;) {
        const qint64 start = threadTime();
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
