/*
 * Converts speech scores to and from JSON and rescales them against a native speaker's. A single
 * function, describe, names the members of every record, and the Reader or Writer passed to it
 * decides the direction, so both always agree on the names. Lists make the two call describe again
 * for each item, down from the result through its alternatives and words to syllables and
 * phonemes.
 */
#include "hearing/ScoreResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace Speech {
namespace {

// Indexed by the value of RecognitionStatus, so the order must be that of the enum.
constexpr std::array StatusNames = {"NoMatch", "Success", "InitialSilenceTimeout", "BabbleTimeout", "Error"};

// Declared ahead because the list members of Reader and Writer call it, and it calls them.
template <class Item>
void describe(Item& item, auto&& member);

/// Fills the members of a record from a JSON object.
struct Reader {
    QJsonObject object;

    // A missing member or one of another type gives an empty text or 0, which replaces what the
    // record held.
    void operator()(const char* name, QString& text) const { text = object[name].toString(); }
    void operator()(const char* name, qint32& number) const { number = object[name].toInt(); }
    void operator()(const char* name, std::floating_point auto& number) const { number = object[name].toDouble(); }
    void operator()(const char* name, RecognitionStatus& status) const {
        // An unknown or missing status reads as NoMatch, so such a result is never usable for a
        // grade.
        const auto found = std::ranges::find(StatusNames, object[name].toString());
        status =
            found == StatusNames.end() ? RecognitionStatus::NoMatch : RecognitionStatus(found - StatusNames.begin());
    }
    template <class Item>
    void operator()(const char* name, QList<Item>& items) const {
        const QJsonArray array = object[name].toArray();
        // Each record is appended first and then filled in place. An element that is not an object
        // becomes a record of empty members.
        for (const QJsonValue value : array)
            describe(items.emplace_back(), Reader{value.toObject()});
    }
};

/// Collects the members of a record in a JSON object.
struct Writer {
    QJsonObject object;

    void operator()(const char* name, const QJsonValue& value) { object[name] = value; }
    void operator()(const char* name, RecognitionStatus status) { object[name] = StatusNames.at(size_t(status)); }
    template <class Item>
    void operator()(const char* name, const QList<Item>& items) {
        QJsonArray array;
        for (const Item& item : items) {
            // Each item gets a Writer of its own, so that its members do not overwrite those of
            // the item before.
            Writer writer;
            describe(item, writer);
            array.append(writer.object);
        }
        object[name] = array;
    }
};

/// Names every member of a record to a Reader or a Writer.
template <class Item>
void describe(Item& item, auto&& member) {
    using Record = std::remove_const_t<Item>;
    // The const is stripped above because writing passes const records. NBestItem and ScoreResult
    // are no ScoredSpan and name their own scores or times below.
    if constexpr (std::derived_from<Record, ScoredSpan>) {
        member("AccuracyScore", item.AccuracyScore);
        member("Offset", item.Offset);
        member("Duration", item.Duration);
    }
    if constexpr (std::same_as<Record, PhonemesItem>) {
        member("Phoneme", item.Phoneme);
    } else if constexpr (std::same_as<Record, SyllablesItem>) {
        member("Syllable", item.Syllable);
    } else if constexpr (std::same_as<Record, WordsItem>) {
        member("Word", item.Word);
        member("ErrorType", item.ErrorType);
        member("Syllables", item.Syllables);
        member("Phonemes", item.Phonemes);
    } else if constexpr (std::same_as<Record, NBestItem>) {
        member("Confidence", item.Confidence);
        member("Lexical", item.Lexical);
        member("ITN", item.ITN);
        member("MaskedITN", item.MaskedITN);
        member("Display", item.Display);
        member("PronScore", item.PronScore);
        member("AccuracyScore", item.AccuracyScore);
        member("FluencyScore", item.FluencyScore);
        member("CompletenessScore", item.CompletenessScore);
        member("Words", item.Words);
    } else {
        // Everything not matched above is treated as a ScoreResult, so a new kind of record needs
        // its own branch before this one.
        member("RecognitionStatus", item.RecognitionStatus);
        member("Offset", item.Offset);
        member("Duration", item.Duration);
        member("NBest", item.NBest);
    }
}

// A native score of 0 or less cannot be a divisor and gives full marks. Otherwise 72 against 90
// becomes 80, and 95 against 90 stops at 100.
void makeRelative(float& score, float nativeScore) {
    score = nativeScore <= 0 ? 100 : std::min(score / nativeScore * 100, 100.0f);
}

} // namespace

QString WordsItem::ToString() const {
    return Word + " - " + QString::number(AccuracyScore);
}

std::optional<ScoreResult> ScoreResult::fromJson(const QString& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Only text that is no JSON object fails. An empty object gives a result with the status
    // NoMatch.
    if (!document.isObject())
        return std::nullopt;
    ScoreResult result;
    describe(result, Reader{document.object()});
    return result;
}

QString ScoreResult::toJson() const {
    Writer writer;
    describe(*this, writer);
    return QString::fromUtf8(QJsonDocument(writer.object).toJson(QJsonDocument::Compact));
}

// Changes the scores in place, so it must run once for a result: a second run would raise 72
// against 90 from 80 to about 89. Only the first alternative is rescaled, and its fluency,
// completeness, overall and syllable scores stay as they were.
void ScoreResult::RelativeCalculation(const std::optional<ScoreResult>& nativeResult) {
    if (!nativeResult || NBest.isEmpty() || nativeResult->NBest.isEmpty())
        return;
    NBestItem& mine = NBest.first();
    const NBestItem& native = nativeResult->NBest.first();
    makeRelative(mine.AccuracyScore, native.AccuracyScore);
    // Words are paired by position, so with different counts only the overall accuracy is
    // rescaled.
    if (mine.Words.size() != native.Words.size())
        return;

    for (qsizetype i = 0; i < mine.Words.size(); ++i) {
        WordsItem& word = mine.Words[i];
        const WordsItem& nativeWord = native.Words[i];
        makeRelative(word.AccuracyScore, nativeWord.AccuracyScore);
        // A word with another number of phonemes keeps its phoneme scores, though its own score
        // has been rescaled; the words after it still get their turn.
        if (word.Phonemes.size() != nativeWord.Phonemes.size())
            continue;
        for (qsizetype j = 0; j < word.Phonemes.size(); ++j)
            makeRelative(word.Phonemes[j].AccuracyScore, nativeWord.Phonemes[j].AccuracyScore);
    }
}

// Without an alternative the scores print as 0, since value(0) then gives an empty record.
QString ScoreResult::ToString() const {
    return QStringLiteral("RecognitionStatus : %1, PronScore : %2, AccuracyScore : %3, FluencyScore : %4, "
                          "CompletenessScore : %5")
        .arg(StatusNames.at(size_t(RecognitionStatus)))
        .arg(PronScore())
        .arg(AccuracyScore())
        .arg(FluencyScore())
        .arg(NBest.value(0).CompletenessScore);
}

} // namespace Speech
