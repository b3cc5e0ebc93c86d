/*
 * Speaks by running a synthesiser program, decoding the WAV it writes to its output and playing
 * the result through m_voice. speak() begins with stop(), so at most one program and one clip are
 * under way. m_isSpeaking is set before the program starts and cleared when the clip ends, nothing
 * can be played or stop() is called.
 */
#include "engine/speech/TextToSpeech.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDecoder.h"

#include <QOperatingSystemVersion>
#include <QProcess>

namespace {

constexpr float EspeakWordsAMinute = 175;

/// A program and its arguments. It writes a WAV file to its output, and never takes the text for an option.
QStringList commandFor(const QString& text, const QString& language, float rate) {
    if (language == "en") {
        // flite takes a stretch of duration, the inverse of a rate: at a rate of 2 it gets 0.5,
        // where espeak-ng gets 350 words a minute.
        return {"flite", "-voice", "slt", "--setf",     "duration_stretch=" + QString::number(1 / rate),
                "-t",    text,     "-o",  "/dev/stdout"};
    }
    return {"espeak-ng", "--stdout", "-v", language, "-s", QString::number(qRound(EspeakWordsAMinute * rate)),
            "--",        text};
}

} // namespace

TextToSpeech::TextToSpeech() {
    connect(&m_voice, &AudioSource::finished, this, [this] { m_isSpeaking = false; });
    if (Engine::exists())
        connect(&Engine::instance(), &Engine::paused, this, &TextToSpeech::stop);
}

TextToSpeech::~TextToSpeech() {
    stop();
}

void TextToSpeech::speak(const QString& text, const QString& language, float rate, float volume) {
    stop();
    if (volume <= 0 ||
        (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Android && text.contains(':')))
        return;
    m_voice.setVolume(volume);
    m_isSpeaking = true;
    // No program runs here, so m_isSpeaking stays set until stop().
    if (Device::isSimulated())
        return m_record.append(text);

    m_synthesizer = new QProcess(this);
    connect(m_synthesizer, &QProcess::finished, this, [this] {
        m_voice.setClip(AudioDecoder::decode(m_synthesizer->readAllStandardOutput()));
        m_voice.Play();
        m_isSpeaking = m_voice.isPlaying();
    });
    connect(m_synthesizer, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // After a crash QProcess still emits finished(), so only a program that never started is
        // dealt with here.
        if (error == QProcess::FailedToStart)
            m_isSpeaking = false;
    });
    const QStringList command = commandFor(text, language, rate);
    m_synthesizer->start(command.first(), command.mid(1));
}

void TextToSpeech::stop() {
    m_isSpeaking = false;
    m_voice.Stop();
    if (!m_synthesizer)
        return;
    // Disconnected before the kill, whose finished() would otherwise play the part already
    // written.
    m_synthesizer->disconnect(this);
    m_synthesizer->kill();
    m_synthesizer->waitForFinished();
    delete m_synthesizer;
}
