// The word-by-word half of STTComparison.

#include "core/StringExtension.h"
#include "core/Words.h"
#include "speech/grading/STTComparison.h"
#include "speech/grading/SpokenText.h"
#include "speech/phonetic/Phonetic.h"

#include <QRegularExpression>

using StringExtension::CalculateSimilarity;
using WrongType = STTComparison::WrongType;

namespace {

constexpr double c_FirstLetterMatchingPercent = 0.6;
constexpr double c_TotalLetterMatchingPercent = 0.4;
constexpr double c_ChunkMatchingPercent = 0.4;
constexpr double c_TotalTextLengthDiffPercent = 0.7;
constexpr double c_WordSimilarityGood = 0.7;
constexpr double c_WordSimilarityNotBad = 0.5;
// These multiply the letter and chunk thresholds of 0.4: Great needs a share of 0.68, Good one of
// 0.56.
constexpr double c_GreatFactor = 1.7;
constexpr double c_GoodFactor = 1.4;
/// Letters that are easily taken for each other.
constexpr QStringView c_PronunciationArray[] = {u"bpdvf", u"ck", u"dt", u"gkh", u"hg", u"lr", u"jgz", u"iw"};
/// How many places away a heard word may stand and still give a sentence word its score.
constexpr qsizetype ScoreReach = 2;

/// The thresholds are meant as exact decimals, so a value that equals one meets it.
bool reaches(double value, double threshold) {
    // In binary, 0.4 - 0.3 comes out slightly above 0.1, so without the tolerance one match in ten
    // would miss a threshold of 0.1.
    return value >= threshold - 1e-9;
}

double ratio(qsizetype part, qsizetype whole) {
    return double(part) / double(whole);
}

// Not transitive: b goes with d, and d with t, but b and t share no group.
bool soundAlike(QChar a, QChar b) {
    const auto holdsBoth = [&](QStringView group) { return group.contains(a) && group.contains(b); };
    return a == b || std::ranges::any_of(c_PronunciationArray, holdsBoth);
}

/// What the keys of the heard words have in common with those of the sentence.
struct Matches {
    // The letter pass runs first because it sets the verdicts by position; the chunk pass then
    // clears or softens them for words that have shifted.
    Matches(QStringList sentenceKeys, QStringList heardKeys)
        : sentence(std::move(sentenceKeys)), heard(std::move(heardKeys)), verdicts(sentence.size(), WrongType::Wrong) {
        for (qsizetype i = 0; i < sentence.size(); ++i)
            matchLetters(i);
        for (qsizetype i = 0; i < heard.size(); ++i)
            matchChunk(i);
    }

    void matchLetters(qsizetype index) {
        const QString expected = sentence[index];
        const QString word = heard.value(index);
        // Counted before the early return, so a sentence word with nothing heard in its place
        // still lowers the share of matched letters.
        letterTotal += expected.size();
        if (expected.isEmpty() || word.isEmpty())
            return;

        const double similarity = CalculateSimilarity(word, expected);
        // A like first letter is enough to clear the word. Failing that, a middling similarity
        // softens the verdict to NotBad, and the word stays on the wrong list.
        if (soundAlike(word[0], expected[0])) {
            ++firstLetters;
            verdicts[index].reset();
        } else if (similarity >= c_WordSimilarityNotBad && similarity < c_WordSimilarityGood) {
            verdicts[index] = WrongType::NotBad;
        }
        // Letters count only in the same place: KTS heard for KT scores 2 of 2, but KST scores 1
        // of 2, since the S pushes the T along.
        for (qsizetype k = 0; k < std::min(word.size(), expected.size()); ++k)
            letters += word[k] == expected[k];
    }

    /// Looks for a heard word, less an ending, in its own place in the sentence and on either side.
    void matchChunk(qsizetype index) {
        const QString stem = heard[index].size() >= 4 ? heard[index].chopped(1) : heard[index];
        // The left neighbour is tried first, and the search ends at the first word that is at
        // least 0.5 alike, even if a later one is closer. A heard word thus adds at most one
        // chunk, but two heard words may both count for the same sentence word.
        for (qsizetype i = std::max<qsizetype>(index - 1, 0); i <= index + 1 && i < sentence.size(); ++i) {
            const double similarity = CalculateSimilarity(sentence[i], stem);
            if (similarity >= c_WordSimilarityGood) {
                ++chunks;
                verdicts[i].reset();
                return;
            }
            if (similarity >= c_WordSimilarityNotBad) {
                // A verdict that has been cleared stays cleared; a weaker match must not mark the
                // word as wrong again.
                if (verdicts[i])
                    verdicts[i] = WrongType::NotBad;
                return;
            }
        }
    }

    // The best similarity within ScoreReach places, whatever the verdict says. QList::value gives
    // an empty string outside the list, so the window needs no clamping at either end.
    float scoreOf(qsizetype index) const {
        float best = 0;
        for (qsizetype i = index - ScoreReach; i <= index + ScoreReach; ++i)
            best = std::max(best, StringExtension::CalculateSimilarity100(heard.value(i), sentence[index]));
        return best;
    }

    // One of the three shares is enough. A leniency of 0.3 lowers the bars to 0.3, 0.1 and 0.1, so
    // 3 like first letters in 10 words pass.
    bool passes(double leniency) const {
        return reaches(ratio(firstLetters, sentence.size()), c_FirstLetterMatchingPercent - leniency) ||
               reaches(ratio(letters, letterTotal), c_TotalLetterMatchingPercent - leniency) ||
               reaches(ratio(chunks, sentence.size()), c_ChunkMatchingPercent - leniency);
    }

    // Meant for a comparison that has passed, as it has no Fail. First letters and leniency play
    // no part. With few chunks matched, 7 letters of 10 give Great, 6 give Good and 5 give Ok.
    ResultType grade() const {
        const auto isBetterBy = [this](double factor) {
            return reaches(ratio(letters, letterTotal), c_TotalLetterMatchingPercent * factor) ||
                   reaches(ratio(chunks, sentence.size()), c_ChunkMatchingPercent * factor);
        };
        if (letters == letterTotal)
            return ResultType::Perfect;
        if (isBetterBy(c_GreatFactor))
            return ResultType::Great;
        return isBetterBy(c_GoodFactor) ? ResultType::Good : ResultType::Ok;
    }

    // Members are initialised in the order of declaration, and verdicts takes its size from this
    // list, so it must stay declared after it.
    const QStringList sentence;
    const QStringList heard;
    /// For each word of the sentence; none once it has been matched.
    std::vector<std::optional<WrongType>> verdicts;
    qsizetype firstLetters = 0;
    qsizetype letters = 0;
    qsizetype letterTotal = 0;
    qsizetype chunks = 0;
};

// Replaces the numbers between colons and spaces by words. The pieces are split off before the
// first replacement, so changing the text does not disturb the loop, and the flag rather than the
// value tells a 0 from a piece that is no number.
QString spellOutTime(QString text) {
    static const QRegularExpression separators("[: ]");
    const QStringList pieces = text.split(separators);
    for (const QString& piece : pieces) {
        bool isNumber = false;
        const int number = piece.toInt(&isNumber);
        if (isNumber)
            text.replace(piece, NumberExtension::IntegerToWritten(number).toLower());
    }
    return text;
}

} // namespace

std::optional<ResultType> STTComparison::Comparison(const QString& originalText, const QString& sttText,
                                                    double correctionFactor) {
    return compareWords(originalText, sttText, correctionFactor, true);
}

std::optional<ResultType> STTComparison::compareWords(const QString& originalText, const QString& sttText,
                                                      double correctionFactor, bool mayRetry) {
    const QString sentence = SpokenText::normalizeSentence(originalText);
    const QString heard = SpokenText::normalizeHeard(originalText, sttText);
    if (sentence.trimmed().isEmpty())
        return std::nullopt;

    const Matches matches(SpokenText::keysOf(sentence, Phonetic::metaphone3),
                          SpokenText::keysOf(heard, Phonetic::metaphone3));
    // Filled before the grade is decided, so a failed attempt also has its word scores and wrong
    // words.
    QList<Speech::WordsItem>& words = ScoreResult.NBest.first().Words;
    words.clear();
    wrongChunkIndexList.clear();
    for (int i = 0; i < matches.sentence.size(); ++i) {
        words.emplace_back().AccuracyScore = matches.scoreOf(i);
        if (const auto verdict = matches.verdicts[i])
            wrongChunkIndexList.append({i, *verdict});
    }

    // Lengths are in characters of the normalised texts, not of the keys. For a sentence of 20, a
    // heard text of 14 or fewer or of 26 or more fails, however well its words match, and gets no
    // second try.
    const double lengthRatio = ratio(heard.size(), sentence.size());
    if (reaches(c_TotalTextLengthDiffPercent, lengthRatio) || reaches(lengthRatio, 2 - c_TotalTextLengthDiffPercent))
        return ResultType::Fail;
    if (matches.passes(correctionFactor))
        return matches.grade();
    // A second try with the time in words replaces the scores and wrong words of the first.
    // Passing false ends the recursion after one round.
    if (mayRetry && StringExtension::Contains(heard, RegexTextPatternType::Time))
        return compareWords(sentence, spellOutTime(heard), correctionFactor, false).value_or(ResultType::Fail);
    return ResultType::Fail;
}
