#pragma once

#include "engine/Routine.h"
#include "speech/ui/WaveForm.h"

class UISpeaking;

/// Speaking without the text: it shows the shape of the native sound, starts each attempt by itself, and ends with
/// what was heard or what was right.
class SpeakingSoloingControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WaveForm* waveForm READ waveForm CONSTANT)
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY changed)
    Q_PROPERTY(Verdict verdict MEMBER m_verdict NOTIFY changed)
public:
    /// What the result panel says; None hides it.
    enum class Verdict { None, Right, Wrong };
    Q_ENUM(Verdict)

    explicit SpeakingSoloingControl(UISpeaking& screen);

    /// Begins an attempt as soon as the waveform is there.
    void Init();
    void hide();
    void Success(const QString& sentence);
    void Fail(const QString& heard);

    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE static void OnClickReview();

    WaveForm* waveForm() { return &m_waveForm; }

signals:
    void changed();

private:
    Routine WaitForWaveForm();
    /// A sentence takes the waveform's place, and a verdict the microphone's.
    void show(const QString& sentence, Verdict verdict);

    UISpeaking& m_screen;
    WaveForm m_waveForm{this};
    Routine m_waiting;
    bool m_isShown = false;
    QString m_sentence;
    Verdict m_verdict = Verdict::None;
};
