#include "support/Stepper.h"

#include "engine/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

void Stepper::step(double seconds) {
    const double end = GameClock::now() + seconds;
    settle();
    do {
        GameClock::instance().step(std::min(GameClock::FrameLength, end - GameClock::now()));
        settle();
        afterFrame();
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

void Stepper::settle() const {
    const QDeadlineTimer patience(120s);
    for (;;) {
        const bool wasPending = BackgroundWork::isPending();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!waitsForBackgroundWork || !(wasPending || BackgroundWork::isPending()))
            return;
        if (patience.hasExpired())
            throw std::runtime_error("work off the main thread never finished");
        QThread::usleep(200);
    }
}
