#pragma once

#include "protocol/Forward.h"

#include <QStringList>

struct Card;

/// Answer lists over a card's chunks: one entry for each chunk, and an empty one for a blank.
namespace CardUtil {

QStringList GenerateCorrectUserAnswer(const Card& card, AnswerLevel answerLevel);
/// A chunk that is drawn but has no wrong examples stays correct.
QStringList GenerateWrongUserAnswer(const Card& card, AnswerLevel answerLevel, int wrongAnswerCount);
QStringList GenerateCorrectUserAnswerWithBlank(const Card& card, AnswerLevel answerLevel, int blankAnswerCount);

bool IsFullUserAnswer(const QStringList& userAnswers);
/// The next blank after the current one, going round; -1 if there is none.
int SetNextAnswerIndex(const QStringList& userAnswers, int curAnswerIndex);
int GetWordCountInChunk(const QString& chunkText);
bool IsCorrectUserAnswer(const Card& card, AnswerLevel level, const QStringList& userAnswers, int index);
bool IsCorrectUserAnswers(const Card& card, AnswerLevel level, const QStringList& userAnswers);
QString GetSentenceFromList(const QStringList& userAnswers);

} // namespace CardUtil
