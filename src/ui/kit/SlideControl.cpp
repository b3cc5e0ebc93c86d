/*
 * Turns drags, taps and arrow keys into a value between two ends. setValue() bounds the value and
 * derives the position, from 0 to 1, while a gesture runs the other way, from point to position to
 * value. Until the component is complete the value is stored unbounded, so QML may set the ends
 * and the value in any order. A drag acts once it passes the drag distance, and release() sets the
 * value for drags and taps alike before cancel() clears the gesture.
 */
#include "ui/kit/SlideControl.h"

#include <QGuiApplication>
#include <QStyleHints>

void SlideControl::setFrom(qreal from) {
    if (qFuzzyCompare(m_from, from))
        return;
    m_from = from;
    emit fromChanged();
    clampValue();
}

void SlideControl::setTo(qreal to) {
    if (qFuzzyCompare(m_to, to))
        return;
    m_to = to;
    emit toChanged();
    // Needed even if the value still fits, as its position shifts with the range: 5 stands at 0.5
    // between 0 and 10, but at 0.25 between 0 and 20.
    clampValue();
}

void SlideControl::clampValue() {
    if (isComponentComplete())
        setValue(m_value);
}

void SlideControl::setValue(qreal value) {
    // std::clamp needs the lower bound first, so a range that runs downwards swaps its ends.
    if (isComponentComplete())
        value = m_from > m_to ? std::clamp(value, m_to, m_from) : std::clamp(value, m_from, m_to);
    if (!qFuzzyCompare(m_value, value)) {
        m_value = value;
        emit valueChanged();
    }
    const qreal range = m_to - m_from;
    // Also holds for a range that runs downwards: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    // An empty range would divide by zero and takes position 0.
    setPosition(qFuzzyIsNull(range) ? 0 : (m_value - m_from) / range);
}

void SlideControl::setStepSize(qreal step) {
    if (qFuzzyCompare(m_stepSize, step))
        return;
    m_stepSize = step;
    emit stepSizeChanged();
}

void SlideControl::setSnapMode(SnapMode mode) {
    if (mode == m_snapMode)
        return;
    m_snapMode = mode;
    emit snapModeChanged();
}

void SlideControl::setPosition(qreal position) {
    position = std::clamp(position, 0.0, 1.0);
    // qFuzzyCompare is relative and fails near zero, so both sides are shifted by 1.
    if (qFuzzyCompare(m_position + 1, position + 1))
        return;
    m_position = position;
    emit positionChanged();
}

void SlideControl::setHandle(QQuickItem* handle) {
    if (handle == m_handle)
        return;
    // Has to come before the assignment, which overwrites the only pointer to the old handle.
    letGo(m_handle);
    m_handle = handle;
    adopt(handle);
    emit handleChanged();
}

void SlideControl::componentComplete() {
    // Comes first, because setValue() bounds the value only once the component counts as complete.
    KitControl::componentComplete();
    setValue(m_value);
}

void SlideControl::setPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed)
        emit pressedChanged();
}

qreal SlideControl::positionAt(QPointF point) const {
    // Keeps the handle's centre under the point. With 120 available, a left padding of 10 and a
    // handle 20 wide, the centre travels 100, and x = 70 gives (70 - 10 - 10) / 100 = 0.5.
    const qreal handleWidth = m_handle ? m_handle->width() : 0;
    const qreal extent = availableWidth() - handleWidth;
    if (qFuzzyIsNull(extent))
        return 0;
    return std::clamp((point.x() - leftPadding() - handleWidth / 2) / extent, 0.0, 1.0);
}

qreal SlideControl::snapped(qreal position) const {
    const qreal range = m_to - m_from;
    if (qFuzzyIsNull(range) || qFuzzyIsNull(m_stepSize))
        return position;
    return (valueAt(position) - m_from) / range;
}

qreal SlideControl::valueAt(qreal position) const {
    const qreal value = (m_to - m_from) * position;
    if (qFuzzyIsNull(m_stepSize))
        return m_from + value;
    // Steps count from m_from and may pass the end: from 0 to 10 by 4, position 1 rounds 2.5 up to
    // 3 steps and gives 12, which setValue() brings back to 10.
    return m_from + std::round(value / m_stepSize) * m_stepSize;
}

void SlideControl::press(QPointF point) {
    // The value is left alone here, so a press cancelled before it becomes a drag changes nothing.
    focusOnPress();
    m_pressPoint = point;
    m_dragging = false;
    setPressed(true);
}

void SlideControl::move(QPointF point) {
    if (!m_pressed)
        return;
    // Only sideways travel counts. Keeping the grab from here on stops a view around the control
    // from taking the drag over.
    if (!m_dragging && std::abs(point.x() - m_pressPoint.x()) > QGuiApplication::styleHints()->startDragDistance()) {
        m_dragging = true;
        setKeepMouseGrab(true);
        setKeepTouchGrab(true);
    }
    if (!m_dragging)
        return;
    const qreal before = m_position;
    qreal position = positionAt(point);
    if (m_snapMode == SnapAlways)
        position = snapped(position);
    setValue(valueAt(position));
    // setValue() has moved the position to the step, so this puts it back under the finger: from 0
    // to 10 by 5, position 0.6 gives the value 5 and would otherwise show at 0.5.
    if (m_snapMode != SnapAlways)
        setPosition(position);
    if (!qFuzzyCompare(before + 1, m_position + 1))
        emit moved();
}

void SlideControl::release(QPointF point) {
    if (!m_pressed)
        return;
    const qreal before = m_position;
    qreal position = positionAt(point);
    if (m_snapMode != NoSnap)
        position = snapped(position);
    const qreal value = valueAt(position);
    // Where a drag has already set this value, only the position is left to snap, in that example
    // from 0.6 to 0.5.
    if (!qFuzzyCompare(value + 1, m_value + 1))
        setValue(value);
    else if (m_snapMode != NoSnap)
        setPosition(position);
    if (!qFuzzyCompare(before + 1, position + 1))
        emit moved();
    cancel();
}

void SlideControl::cancel() {
    m_dragging = false;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    setPressed(false);
}

void SlideControl::keyPressEvent(QKeyEvent* event) {
    const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Up;
    const bool back = event->key() == Qt::Key_Left || event->key() == Qt::Key_Down;
    if (!forward && !back) {
        event->ignore();
        return;
    }
    // Without a step size, a key moves the value by a tenth of the range, such as 5 between 0 and
    // 50.
    const qreal step = (qFuzzyIsNull(m_stepSize) ? 0.1 * (m_to - m_from) : m_stepSize) * (forward ? 1 : -1);
    const qreal before = m_value;
    setValue(m_value + (m_from > m_to ? -step : step));
    if (!qFuzzyCompare(before + 1, m_value + 1))
        emit moved();
    event->accept();
}
