#include "ui/popup/Stillness.h"

#include <QCoreApplication>
#include <QEvent>

Stillness::Stillness() {
    m_timer.setSingleShot(true);
    m_timer.setInterval(RestAfterMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { setResting(true); });
    m_timer.start();
    QCoreApplication::instance()->installEventFilter(this);
}

Stillness::~Stillness() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Stillness::setRestAfter(int milliseconds) {
    m_timer.setInterval(milliseconds);
    if (!m_resting)
        m_timer.start();
}

bool Stillness::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // Each event passes every window and item on its way: one restart for each is still cheap.
        m_timer.start();
        setResting(false);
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
