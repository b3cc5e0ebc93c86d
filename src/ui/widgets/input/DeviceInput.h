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
    /// Has a composing keyboard let go of the syllable that it holds outside the focused field's text, into the text.
    Q_INVOKABLE static void commitTyping();
    /// Has it forget that syllable instead, as for a field that is about to be emptied.
    Q_INVOKABLE static void dropTyping();

signals:
    void keyboardHeightChanged();
};
