#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// Gives the button that it is declared in a sound: `TapControl { ButtonSound {} }`.
class ButtonSound : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The name of an effect; empty for none.
    Q_PROPERTY(QString audioClip MEMBER m_clipName NOTIFY changed)
    Q_PROPERTY(Trigger trigger MEMBER m_trigger NOTIFY changed)
    Q_PROPERTY(float volume MEMBER m_volume NOTIFY changed)
    Q_PROPERTY(float pitch MEMBER m_pitch NOTIFY changed)
public:
    /// When the sound plays. The kit's tap area has no hover or double click, so on it only Down, Click and Up sound.
    enum class Trigger { Down, Click, DoubleClick, Enter, Exit, Up };
    Q_ENUM(Trigger)

    using QObject::QObject;

    Q_INVOKABLE void PlaySound();
    /// Stops the sounds of all buttons.
    static void StopSFX();

signals:
    void changed();

private slots:
    void onPressed() { playOn(Trigger::Down); }
    void onReleased() { playOn(Trigger::Up); }
    void onClicked() { playOn(Trigger::Click); }
    void onDoubleClicked() { playOn(Trigger::DoubleClick); }
    void onHoveredChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    void playOn(Trigger event);

    QString m_clipName = "SE_ButtonClick";
    Trigger m_trigger = Trigger::Click;
    float m_volume = 1;
    float m_pitch = 1;
    QString m_lastClipName;
    double m_lastTime = 0;
};
