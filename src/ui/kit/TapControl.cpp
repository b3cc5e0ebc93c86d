/*
 * Reads a press, its moves and its release as a tap or a hold. press() starts the hold timer if
 * anything listens for it, move() tracks whether the point is still on the control, and release()
 * tells of a release and perhaps a click, or of a cancel if the point had left. Losing the focus,
 * being disabled and being hidden end a press through cancel(), and Space gives the same signals
 * without the timer.
 */
#include "ui/kit/TapControl.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QStyleHints>

void TapControl::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void TapControl::setPressed(bool pressed) {
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
    // The shown state follows the press only until setDown() gives it a value of its own.
    if (!m_ownDown && m_down != pressed) {
        m_down = pressed;
        emit downChanged();
    }
}

void TapControl::setDown(bool down) {
    m_ownDown = true;
    if (std::exchange(m_down, down) != down)
        emit downChanged();
}

void TapControl::resetDown() {
    if (!m_ownDown)
        return;
    setDown(m_pressed);
    // Cleared after setDown(), which sets the flag itself; the other way round, the state would
    // stay pinned.
    m_ownDown = false;
}

void TapControl::press(QPointF point) {
    focusOnPress();
    m_pressPoint = point;
    m_held = false;
    setPressed(true);
    emit pressed();
    m_holdTimer.stop();
    // A press that nothing holds for does not wait to be held, and is clicked however long it lasts.
    if (isSignalConnected(QMetaMethod::fromSignal(&TapControl::pressAndHold)))
        m_holdTimer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
}

void TapControl::move(QPointF point) {
    // Sliding back onto the control presses it again, so its release can still click, but a
    // stopped hold timer is not started again.
    setPressed(contains(point));
    const auto drift = point - m_pressPoint;
    if (!m_pressed || std::hypot(drift.x(), drift.y()) > QGuiApplication::styleHints()->startDragDistance())
        m_holdTimer.stop();
}

void TapControl::release(QPointF point) {
    // Read before setPressed() clears it, to tell a release on the control from one after the
    // point slid off.
    const bool wasPressed = m_pressed;
    setPressed(false);
    m_holdTimer.stop();
    if (!wasPressed) {
        emit canceled();
        return;
    }
    emit released();
    // A press that was held ends with a release but no click.
    if (!m_held && contains(point))
        emit clicked();
}

void TapControl::cancel() {
    m_holdTimer.stop();
    if (!m_pressed)
        return;
    setPressed(false);
    emit canceled();
}

// The second press of a quick pair has come already as a press of its own, and its release clicks as any does.
void TapControl::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void TapControl::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    if (event->key() != Qt::Key_Space)
        return;
    m_pressPoint = {width() / 2, height() / 2};
    setPressed(true);
    emit pressed();
    event->accept();
}

void TapControl::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
    // A Space release without a press, such as one cancelled in between, clicks nothing.
    if (!m_pressed || event->key() != Qt::Key_Space)
        return;
    setPressed(false);
    emit released();
    emit clicked();
    event->accept();
}

void TapControl::focusOutEvent(QFocusEvent* event) {
    KitControl::focusOutEvent(event);
    // Another control that a second finger focuses does not cancel this one's touch.
    if (touchId() == -1)
        cancel();
}

void TapControl::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_holdTimer.timerId()) {
        KitControl::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until it is stopped, so this makes the hold fire once.
    m_holdTimer.stop();
    m_held = true;
    emit pressAndHold();
}

void TapControl::itemChange(ItemChange change, const ItemChangeData& value) {
    KitControl::itemChange(change, value);
    // The change is tested first because the data is a union, and boolValue holds only for some
    // changes.
    if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !value.boolValue)
        cancel();
}
