#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/audio/AudioSource.h"

#include <QPointer>

class QProcess;

/// The device's own voice. A desktop speaks with flite or espeak-ng, and is silent if it lacks them.
class TextToSpeech : public QObject, public GenericMonoSingleton<TextToSpeech> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    /// It falls silent when the game goes out of sight.
    TextToSpeech();
    ~TextToSpeech() override;

    /// Cuts off what is being said. `language` is a code such as "en"; a rate of 1 is the voice's own. At a volume
    /// of 0 nothing is said. On Android a text with a colon in it is not spoken.
    void speak(const QString& text, const QString& language, float rate = 1, float volume = 1);
    void stop();
    /// From speak() until the text has been said or cut off.
    bool isSpeaking() const { return m_isSpeaking; }

    /// How loud it speaks, from 0 to 1.
    float volume() const { return m_voice.volume(); }
    /// What a simulated device has said aloud.
    const QStringList& record() const { return m_record; }

private:
    AudioSource m_voice;
    QPointer<QProcess> m_synthesizer;
    QStringList m_record;
    bool m_isSpeaking = false;
};
