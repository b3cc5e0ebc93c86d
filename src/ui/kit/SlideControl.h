#pragma once

#include "ui/kit/KitControl.h"

/// A value between `from` and `to` that a drag along the bar or a tap on it sets, or the arrow keys step. A drag holds
/// the touch once it passes the drag distance, so that a view that scrolls under it does not take it.
class SlideControl : public KitControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(SnapMode snapMode READ snapMode WRITE setSnapMode NOTIFY snapModeChanged)
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
    Q_PROPERTY(qreal visualPosition READ visualPosition NOTIFY positionChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(QQuickItem* handle READ handle WRITE setHandle NOTIFY handleChanged)

public:
    /// Where the value may stand: anywhere, on a step while it moves, or on a step once it is let go.
    enum SnapMode { NoSnap, SnapAlways, SnapOnRelease };
    Q_ENUM(SnapMode)

    using KitControl::KitControl;

    qreal from() const { return m_from; }
    void setFrom(qreal from);
    qreal to() const { return m_to; }
    void setTo(qreal to);
    qreal value() const { return m_value; }
    void setValue(qreal value);
    qreal stepSize() const { return m_stepSize; }
    void setStepSize(qreal step);
    SnapMode snapMode() const { return m_snapMode; }
    void setSnapMode(SnapMode mode);
    qreal position() const { return m_position; }
    qreal visualPosition() const { return m_position; }
    bool isPressed() const { return m_pressed; }
    QQuickItem* handle() const { return m_handle; }
    void setHandle(QQuickItem* handle);

signals:
    void fromChanged();
    void toChanged();
    void valueChanged();
    void stepSizeChanged();
    void snapModeChanged();
    void positionChanged();
    void pressedChanged();
    void handleChanged();
    /// The learner has moved the value.
    void moved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void componentComplete() override;

    void press(QPointF point) override;
    void move(QPointF point) override;
    void release(QPointF point) override;
    void cancel() override;

private:
    void setPressed(bool pressed);
    void setPosition(qreal position);
    qreal positionAt(QPointF point) const;
    /// Where the step nearest to the position stands.
    qreal snapped(qreal position) const;
    /// The value at a position, on its nearest step where there are steps.
    qreal valueAt(qreal position) const;
    void clampValue();

    qreal m_from = 0;
    qreal m_to = 1;
    qreal m_value = 0;
    qreal m_stepSize = 0;
    SnapMode m_snapMode = NoSnap;
    qreal m_position = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPoint;
    QPointer<QQuickItem> m_handle;
};
