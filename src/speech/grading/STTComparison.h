#pragma once

#include "hearing/ResultType.h"
#include "hearing/ScoreResult.h"

#include <QStringList>

/// Grades the text that the recogniser heard against the sentence that was asked for, by how alike they sound.
/// Each call replaces the results of the one before.
class STTComparison {
public:
    enum class WrongType { NotBad, Wrong };

    struct WrongInfo {
        int Index = 0; ///< Of the word in the normalised sentence.
        WrongType Type = WrongType::Wrong;

        QString ToString() const;
        bool operator==(const WrongInfo&) const = default;
    };

    /// The grade, by the rules of the edition. `correctionFactor` lowers the bar for a pass, never that for a better
    /// grade. A sentence that cannot be graded, such as an empty one, gives Good.
    ResultType Comparison2(const QString& originalText, const QString& sttText, double correctionFactor);

    /// The word-by-word grade, which fills in the word scores and the wrong words. None if the sentence has no letters.
    std::optional<ResultType> Comparison(const QString& originalText, const QString& sttText, double correctionFactor);

    /// The sentence's words that were not matched, in their order.
    QList<WrongInfo> wrongChunkIndexList;
    /// The distance between the phonetic keys of the two texts, over the length of the sentence's.
    float WordErrorRate = 0;
    /// One alternative, with the overall accuracy and a score for each word of the sentence: after `Comparison2`, of
    /// the sentence as written, parted at its spaces, and after `Comparison`, of the normalised sentence.
    Speech::ScoreResult ScoreResult{.NBest = {{}}};

private:
    std::optional<ResultType> compareKeys(const QString& originalText, const QString& sttText, double correctionFactor);
    std::optional<ResultType> compareHangul(const QString& originalText, const QString& sttText,
                                            double correctionFactor);
    std::optional<ResultType> compareWords(const QString& originalText, const QString& sttText, double correctionFactor,
                                           bool mayRetry);
};
