/*
 * Makes test audio as float samples at Signal::SpeechRate: speech by running the external flite
 * program and converting its WAV file to mono, noise by filling the buffer that silence() sizes
 * from a seeded generator.
 */
#include "support/Voice.h"

#include "core/WavUtility.h"
#include "hearing/Signal.h"

#include <QProcess>
#include <QTemporaryFile>

#include <random>

namespace Voice {

std::vector<float> say(const QString& text, const QString& voice) {
    QTemporaryFile file;
    if (!file.open() || QProcess::execute("flite", {"-voice", voice, "-t", text, "-o", file.fileName()}) != 0)
        throw std::runtime_error("flite cannot be run");
    const AudioClipPtr clip = WavUtility::ToAudioClip(file.readAll(), text);
    if (!clip)
        throw std::runtime_error("flite made no sound");
    return Signal::toMono(clip->data, clip->channels, clip->frequency, Signal::SpeechRate);
}

std::vector<float> silence(double seconds) {
    return std::vector<float>(size_t(seconds * Signal::SpeechRate));
}

std::vector<float> noise(double seconds, unsigned seed) {
    constexpr size_t BurstLength = Signal::SpeechRate / 5;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> hiss(-1, 1);
    // Drawn once per call, so the seed also sets the timbre, from 0 (bright) to 0.9 (muffled).
    const float dullness = 0.9f * std::abs(hiss(random));
    std::vector<float> samples = silence(seconds);
    float volume = 0;
    float value = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A new volume every fifth of a second, from 0.005 to 0.405; squaring favours quiet
        // bursts: a draw of -0.5 gives 0.105.
        if (i % BurstLength == 0)
            volume = 0.005f + 0.4f * std::pow(hiss(random), 2.0f);
        // A weighted mean of the previous value and a fresh draw, so it stays within -1 to 1.
        value = dullness * value + (1 - dullness) * hiss(random);
        samples[i] = volume * value;
    }
    return samples;
}

} // namespace Voice
