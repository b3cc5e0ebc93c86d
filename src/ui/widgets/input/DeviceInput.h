#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the input widgets need of the device.
class DeviceInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal keyboardHeight READ GetKeyboardSize NOTIFY keyboardHeightChanged)
public:
    DeviceInput();

    /// In the window's pixels; 0 while no on-screen keyboard shows.
    static qreal GetKeyboardSize();

    /// One light tap, if the learner has haptics on.
    Q_INVOKABLE static void playHaptic();
    /// Puts a text on the clipboard and says so in a toast. An empty one is left alone.
    Q_INVOKABLE static void copy(const QString& text);

signals:
    void keyboardHeightChanged();
};
