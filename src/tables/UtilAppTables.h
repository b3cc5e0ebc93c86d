#pragma once

#include "protocol/Common.h"

struct Card;

/// The app's small helpers that consult a table.
namespace UtilApp {

/// "Lv.7"
QString GetLevel(int exp);
int GetLevelDiffCount(int prevExp, int curExp);
bool IsLevelUp(int beforeExp, int nextExp);
/// The share of the current level that is reached.
float GetLevelRate(int userExp);

bool IsBotAvatarIndex(int avatarIndex);
bool IsSentenceBasicAnswering(ContentsType contentsType);
bool IsVocaBasicAnswering(ContentsType contentsType);

} // namespace UtilApp

namespace UtilString {

/// The learner's words, with those that differ from the card's chunks at that level marked.
QString GenerateWrongAnswerColorfulString(const Card& card, AnswerLevel answerLevel, const QStringList& userAnswers,
                                          const QString& wrongColorString);

} // namespace UtilString

namespace CheckUtil {

/// A Hangul filler, which counts as a letter and shows as nothing.
bool IsBlankLetter(char32_t character);

/// Two to ten letters or digits, none of them blank, and no banned word.
bool IsValidNickname(const QString& nickname);

} // namespace CheckUtil
