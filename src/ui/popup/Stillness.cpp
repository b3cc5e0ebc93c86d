#include "ui/popup/Stillness.h"

#include "engine/GameClock.h"

#include <QCoreApplication>
#include <QEvent>

Stillness::Stillness() : m_lastInput(GameClock::now()) {
    m_waiting = restWhenLeftAlone();
    QCoreApplication::instance()->installEventFilter(this);
}

Stillness::~Stillness() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Stillness::setRestAfter(double seconds) {
    m_restAfter = seconds;
    if (!m_resting) {
        m_waiting.stop();
        m_waiting = restWhenLeftAlone();
    }
}

// Input only notes its time, since each event passes every window and item on its way; the routine looks again
// when the last noted time would have run out.
Routine Stillness::restWhenLeftAlone() {
    double left = m_restAfter;
    while (left > 0) {
        co_await seconds(left);
        left = m_lastInput + m_restAfter - GameClock::now();
    }
    setResting(true);
}

bool Stillness::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_lastInput = GameClock::now();
        if (m_resting) {
            setResting(false);
            m_waiting = restWhenLeftAlone();
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void Stillness::setResting(bool isResting) {
    if (m_resting == isResting)
        return;
    m_resting = isResting;
    emit restingChanged();
}
