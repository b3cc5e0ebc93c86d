#pragma once

#include "hearing/ResultType.h"
#include "protocol/Forward.h"

#include <QList>
#include <QStringList>

enum class Grade { F, C, Cp, B, Bp, A, Ap };

/// Grades, medals, and the cards of a quiz.
namespace LearningExtensions {

Grade GetGrade(int score);
/// "A+" to "F".
QString ConvertGrade(Grade grade);
/// What one spoken line of a conversation earns.
int GetPoint(ResultType result);
MedalType GetMedalType(const ThPacket::Challenge::ChallengeInfo& info);

/// The learner's cards of the last unit that they have completed.
QList<BasicCardInfoPtr> GetQuizCards(ContentsType contentsType);
/// Units count from 1.
QList<BasicCardInfoPtr> GetQuizCardsByUnit(ContentsType contentsType, int unit);

} // namespace LearningExtensions

namespace TypingVocaExtention {

/// The sentence's words, among which the blank's place is counted: a space more between two words makes no empty one.
QStringList GetWords(const QString& sentence);
/// The place, among the sentence's words, of one that is worth blanking out; the higher the grade (0 to 4), the longer
/// the word. -1 if the sentence has none.
int GetVocaIndex(const QString& sentence, int grade);

} // namespace TypingVocaExtention
