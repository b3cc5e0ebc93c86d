#pragma once

#include "hearing/PronunciationAssessor.h"

#include <QStringList>

/// English speech, at Signal::SpeechRate, to text. Loads its model on first need; every call blocks, and an object
/// serves one thread at a time.
class Transcriber {
public:
    Transcriber();
    ~Transcriber();

    /// False if the model cannot be loaded.
    bool load();

    /// Begins a new running utterance.
    void restart();
    /// Takes its next piece and returns a first guess at all of it so far.
    QString guess(std::span<const float> piece);

    /// The readings of a whole recording, the likeliest first; none if it holds no words.
    ///
    /// Dictation prefers everyday phrases and so mishears rare and lone words. To make up for that, `favoured` is added
    /// as the last reading if the recording holds each of its words, clearly said, and little else.
    QStringList transcribe(std::span<const float> recording, const QString& favoured = {});

private:
    bool holdsClearly(std::span<const float> recording, const QString& text);

    std::unique_ptr<SphinxDecoder> m_decoder;
    PronunciationAssessor m_assessor;
};
