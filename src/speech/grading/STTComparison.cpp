/*
 * Grades what speech recognition heard against the sentence the learner was to say. Comparison2
 * clears the last result and then compares phonetic keys or, in the Korean edition, Hangul
 * letters. Both ways measure an error rate by edit distance and can turn to Comparison for a grade
 * by words. At the end the word scores are carried over to the words of the sentence as written.
 */
#include "speech/grading/STTComparison.h"

#include "core/AppConfig.h"
#include "core/Hangul.h"
#include "core/StringExtension.h"
#include "speech/grading/EditDistance.h"
#include "speech/grading/SpeakingSentenceExtensionsInfo.h"
#include "speech/grading/SpokenText.h"
#include "speech/phonetic/Phonetic.h"

using StringExtension::ToExampleText;

namespace {

constexpr float c_WordErrorRate = 0.4f;
constexpr float c_KoreanWordErrorRate = 0.15f;

/// The highest error rate that still earns each grade.
constexpr std::pair<float, ResultType> GradeBands[] = {
    {0.05f, ResultType::Perfect},
    {0.15f, ResultType::Great},
    {0.3f, ResultType::Good},
    {c_WordErrorRate, ResultType::Ok},
};

// Builds the keys from each word's alternate code. The joining spaces count as characters, both in
// the edit distance and in the length that it is divided by.
QString keyString(const QString& text) {
    return SpokenText::keysOf(text, [](const QString& word) { return Phonetic::doubleMetaphone(word).alternate; })
        .join(u' ');
}

QString hangulLetters(const QString& text) {
    return Hangul::Disassemble(ToExampleText(text));
}

/// The scores of the spoken words as scores of the words of the sentence as written, which a hyphen, a number or a mark
/// standing alone keeps from being the same: each written word has the lowest score of the spoken words that it is
/// made of, and one that is not said, such as a lone dash, is not marked down.
QList<Speech::WordsItem> inWrittenWords(const QString& sentence, const QList<Speech::WordsItem>& spoken) {
    if (spoken.isEmpty())
        return spoken;
    const QList<qsizetype> writtenOf = SpokenText::writtenWordOf(sentence);
    QList<Speech::WordsItem> written(sentence.count(u' ') + 1);
    // Starts from full marks, so that the minimum below can only lower a score and a word with no
    // spoken part stays at 100.
    for (Speech::WordsItem& word : written)
        word.AccuracyScore = 100;
    // If two spoken words with 90 and 60 belong to the same written word, it ends with 60. The
    // bound covers lists of different lengths.
    for (qsizetype word = 0; word < std::min(spoken.size(), writtenOf.size()); ++word) {
        float& score = written[writtenOf[word]].AccuracyScore;
        score = std::min(score, spoken[word].AccuracyScore);
    }
    return written;
}

} // namespace

QString STTComparison::WrongInfo::ToString() const {
    return QString::number(Index) + (Type == WrongType::Wrong ? " Wrong" : " NotBad");
}

ResultType STTComparison::Comparison2(const QString& originalText, const QString& sttText, double correctionFactor) {
    // Leaves one empty NBest entry, which the calls to first() below depend on.
    ScoreResult = {.NBest = {{}}};
    wrongChunkIndexList.clear();
    const bool isKorean = AppConfig::isKoreanEdition();
    const auto grade = isKorean ? compareHangul(originalText, sttText, correctionFactor)
                                : compareKeys(originalText, sttText, correctionFactor);
    QList<Speech::WordsItem>& words = ScoreResult.NBest.first().Words;
    words = inWrittenWords(originalText, words);
    // When no grade could be formed, as for a sentence that is empty once normalised, the learner
    // gets Good.
    return grade.value_or(ResultType::Good);
}

std::optional<ResultType> STTComparison::compareKeys(const QString& originalText, const QString& sttText,
                                                     double correctionFactor) {
    const QString sentence = SpokenText::normalizeSentence(originalText);
    const QString heard = SpokenText::normalizeHeard(originalText, sttText);
    if (sentence.isEmpty())
        return std::nullopt;

    const QString sentenceKeys = keyString(sentence);
    const QString heardKeys = keyString(heard);
    // With 20 characters of keys and a distance of 2 the rate is 0.1, which falls in the Great
    // band.
    WordErrorRate =
        float(EditDistance::DamerauLevenshteinDistance(sentenceKeys, heardKeys)) / float(sentenceKeys.size());
    ScoreResult.NBest.first().AccuracyScore = StringExtension::CalculateSimilarity100(sentenceKeys, heardKeys);

    const auto wordGrade = Comparison(sentence, heard, correctionFactor);
    // The limits rise, so the first one that fits is the best grade earned. A band needs only that
    // Comparison gave some grade, and replaces even a Fail; above the last limit the word grade
    // itself stands.
    for (const auto& [limit, grade] : GradeBands) {
        if (wordGrade && WordErrorRate <= limit)
            return grade;
    }
    return wordGrade;
}

std::optional<ResultType> STTComparison::compareHangul(const QString& originalText, const QString& sttText,
                                                       double correctionFactor) {
    const QString sentence = ToExampleText(originalText.toLower());
    const QString sentenceLetters = hangulLetters(sentence);
    const QString heardLetters = hangulLetters(sttText);
    // Also keeps the division below from having a zero divisor.
    if (sentenceLetters.isEmpty())
        return std::nullopt;

    int distance = EditDistance::DamerauLevenshteinDistance(sentenceLetters, heardLetters);
    // The closest accepted variant counts, but its distance is still divided by the length of the
    // original sentence.
    for (const QString& accepted : SpeakingSentenceExtensionsInfo::GetInfo(originalText))
        distance = std::min(distance, EditDistance::DamerauLevenshteinDistance(hangulLetters(accepted), heardLetters));
    // With 40 letters, 5 errors give 0.125 and pass, while 7 give 0.175 and go on to the
    // comparison by words. Passing here skips Comparison, so the list of word scores stays empty.
    if (float(distance) / float(sentenceLetters.size()) <= c_KoreanWordErrorRate)
        return ResultType::Perfect;

    const auto wordGrade = Comparison(sentence, sttText, correctionFactor);
    // An empty optional compares as less than any grade, so a missing grade is returned as it is,
    // while anything above Fail is raised to Perfect.
    return wordGrade > ResultType::Fail ? ResultType::Perfect : wordGrade;
}
