/*
 * Turns speech into text in two ways, guessing at a running utterance or reading a whole
 * recording, with one dictation decoder loaded on first use. Whole recordings are trimmed to their
 * voiced part before decoding. A favoured text is checked by a separate pronunciation assessment,
 * against the untrimmed recording, and joins the readings only if it passes.
 */
#include "hearing/Transcriber.h"

#include "hearing/Signal.h"
#include "hearing/SphinxDecoder.h"

#include <algorithm>

namespace {

constexpr int MaxReadings = 5;
constexpr float ClearText = 75;
constexpr float ClearWord = 45;
/// How much of the voiced part, its margins included, may lie outside the favoured words.
constexpr double SpareSeconds = 0.7;

} // namespace

Transcriber::Transcriber() = default;
Transcriber::~Transcriber() = default;

bool Transcriber::load() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!m_decoder)
        m_decoder = SphinxDecoder::load(SphinxDecoder::Purpose::Dictation);
    return m_decoder != nullptr;
}

void Transcriber::restart() {
    if (load())
        m_decoder->forget();
}

QString Transcriber::guess(std::span<const float> piece) {
    return load() ? m_decoder->hear(piece) : QString();
}

QStringList Transcriber::transcribe(std::span<const float> recording, const QString& favoured) {
    const auto voice = Signal::voicedPart(recording);
    // Silence is ruled out first, so it never causes the model to be loaded.
    if (voice.empty() || !load())
        return {};
    QStringList readings = m_decoder->transcribe(voice, MaxReadings);
    if (!readings.isEmpty() && !favoured.isEmpty() && holdsClearly(recording, favoured))
        readings.append(favoured);
    return readings;
}

bool Transcriber::holdsClearly(std::span<const float> recording, const QString& text) {
    const Speech::ScoreResult result = m_assessor.assess(recording, text);
    const double voicedSeconds = double(Signal::voicedPart(recording).size()) / Signal::SpeechRate;
    // Words are also judged singly, since a good overall score can hide one that was hardly said.
    const auto isClear = [](const Speech::WordsItem& word) { return word.AccuracyScore >= ClearWord; };
    // Duration is in ticks and is turned into seconds first. A voiced part of 1.5 s with 0.9 s of
    // words leaves 0.6 s, which passes. Full margins take 0.4 s of the allowance.
    return result.AccuracyScore() >= ClearText && std::ranges::all_of(result.ResultWords(), isClear) &&
           voicedSeconds - double(result.Duration) / Speech::TicksPerSecond <= SpareSeconds;
}
