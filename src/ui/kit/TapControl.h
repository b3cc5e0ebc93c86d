#pragma once

#include "ui/kit/KitControl.h"

#include <QBasicTimer>

/// What can be tapped: pressed while a touch or the left button holds it and stays on it, clicked as that is let go
/// on it, held once the press lasts the platform's press-and-hold time, and cancelled when a view that scrolls under
/// it, or another handler, takes the touch away. Space presses it from the keyboard.
class TapControl : public KitControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool pressed READ isPressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool down READ isDown WRITE setDown RESET resetDown NOTIFY downChanged)

public:
    using KitControl::KitControl;

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isDown() const { return m_down; }
    void setDown(bool down);
    void resetDown();

signals:
    void textChanged();
    void pressedChanged();
    void downChanged();

    void pressed();
    void released();
    void canceled();
    void clicked();
    void pressAndHold();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

    void press(QPointF point) override;
    void move(QPointF point) override;
    void release(QPointF point) override;
    void cancel() override;

private:
    QString m_text;
    bool m_pressed = false;
    bool m_down = false;
    bool m_ownDown = false;
    bool m_held = false;
    QPointF m_pressPoint;
    QBasicTimer m_holdTimer;
};
