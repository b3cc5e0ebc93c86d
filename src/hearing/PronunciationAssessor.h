#pragma once

#include "hearing/ScoreResult.h"

#include <memory>
#include <mutex>
#include <span>

class SphinxDecoder;

/// Scores a recording of a known English text. The text's words, and then their phonemes, are aligned with the sound;
/// each scores by how well it fits its frames, compared with whatever sound would fit them best.
class PronunciationAssessor {
public:
    static constexpr int MaxSeconds = 30;
    static constexpr int MaxWords = 60;

    PronunciationAssessor();
    ~PronunciationAssessor();

    /// Takes mono sound at Signal::SpeechRate, and scores each word of the text that can be said. Blocks;
    /// the first call loads the model. May be called from any thread.
    Speech::ScoreResult assess(std::span<const float> recording, const QString& text);

private:
    std::mutex m_mutex;
    std::unique_ptr<SphinxDecoder> m_decoder;
};
