#pragma once

#include <QList>
#include <QString>

#include <optional>

/// How well an utterance matched its text. Scores run from 0 to 100; times are in units of 100 nanoseconds.
namespace Speech {

constexpr int TicksPerSecond = 10'000'000;

enum class RecognitionStatus { NoMatch, Success, InitialSilenceTimeout, BabbleTimeout, Error };

/// A scored stretch of the recording.
struct ScoredSpan {
    float AccuracyScore = 0;
    qint32 Offset = 0;
    qint32 Duration = 0;
};

struct PhonemesItem : ScoredSpan {
    QString Phoneme;
};

struct SyllablesItem : ScoredSpan {
    QString Syllable;
};

struct WordsItem : ScoredSpan {
    QString Word;
    QString ErrorType;
    QList<SyllablesItem> Syllables;
    QList<PhonemesItem> Phonemes;

    /// In seconds.
    float StartTimeAudio() const { return float(Offset) / TicksPerSecond; }
    float DurationAudio() const { return float(Duration) / TicksPerSecond; }
    QString ToString() const;
};

struct NBestItem {
    double Confidence = 0;
    QString Lexical;
    QString ITN;
    QString MaskedITN;
    QString Display;
    float PronScore = 0;
    float AccuracyScore = 0;
    float FluencyScore = 0;
    float CompletenessScore = 0;
    QList<WordsItem> Words;
};

struct ScoreResult {
    Speech::RecognitionStatus RecognitionStatus = RecognitionStatus::NoMatch;
    qint32 Offset = 0;
    qint32 Duration = 0;
    QList<NBestItem> NBest;

    /// None if the text is not a JSON object.
    static std::optional<ScoreResult> fromJson(const QString& json);
    QString toJson() const;

    /// Whether an attempt can be graded by it: a success that has words.
    bool isUsable() const { return RecognitionStatus == RecognitionStatus::Success && !ResultWords().isEmpty(); }

    // Views of the first alternative; 0 or empty if there is none.
    float PronScore() const { return NBest.value(0).PronScore; }
    float AccuracyScore() const { return NBest.value(0).AccuracyScore; }
    float FluencyScore() const { return NBest.value(0).FluencyScore; }
    QList<WordsItem> ResultWords() const { return NBest.value(0).Words; }

    /// Rescales the accuracy of the whole, of the words and of their phonemes, so that the native speaker's is 100.
    void RelativeCalculation(const std::optional<ScoreResult>& nativeResult);
    QString ToString() const;
};

} // namespace Speech
