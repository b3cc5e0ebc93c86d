#pragma once

#include "core/Random.h"
#include "lesson/engine/AnswerInfo.h"
#include "tables/Card.h"

/// Building a card's expected answer and its wrong choices, and judging what the learner gave. Letter case always
/// counts.
namespace LearningExtensions {

/// The chunks of the card's sentence; none if it has no examples at that level.
QStringList CreateCorrectUserAnswer(const Card& card, AnswerLevel answerLevel, bool isShuffle);
/// One chunk with two of its wrong ones, or alone if it has fewer.
QStringList CreateExamples(const Card& card, int index, AnswerLevel answerLevel, bool isShuffle);
/// The meaning, or the word, shuffled among `count` - 1 wrong ones; alone if the card has too few of those.
QStringList CreateMeaningExamples(const Card& card, AnsweringType type, int count);
QStringList CreateVocaExamples(const Card& card, int count);
/// For VOCA, `count` letters that the word lacks, or none if there are not that many. Otherwise up to `count` wrong
/// chunks that resemble nothing in `correctList`.
QStringList CreateWrongExamples(const Card& card, AnsweringType type, AnswerLevel answerLevel, int count,
                                const QStringList& correctList);

/// Equal, but for sentence marks at the end.
bool IsCorrect(const QString& answer, const QString& userAnswer);
bool IsCorrect(const QString& answer, const QString& userAnswer, int index);
/// Exactly the word's characters, one to an entry.
bool IsCorrect(const QString& answer, const QStringList& userAnswer);
bool IsCorrect(const QString& answer, const QStringList& userAnswer, int index);
/// Chunk by chunk, but for sentence marks at their ends.
bool IsCorrect(const QStringList& answer, const QStringList& userAnswer);
bool IsCorrect(const QStringList& answer, const QStringList& userAnswer, int index);
/// Exactly the card's chunks.
bool IsCorrect(const Card& card, AnswerLevel answerLevel, const QStringList& userAnswer);
bool IsCorrect(const Card& card, AnswerLevel answerLevel, const QStringList& userAnswer, int index);

/// For judging a list of records by any of the forms above.
QStringList textsOf(const QList<AnswerInfo>& answers);
QStringList characters(const QString& text);

template <class T>
void Shuffle(QList<T>& list) {
    Random::shuffle(list);
}
[[nodiscard]] QString Shuffle(QString text);

} // namespace LearningExtensions
