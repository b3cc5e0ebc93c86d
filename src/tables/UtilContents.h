#pragma once

#include "protocol/Common.h"

/// A course's texts and properties, with the values that screens use for one that the course table lacks.
namespace UtilContents {

QString GetContentsName(ContentsType contentsType);
QString GetContentsShortName(ContentsType contentsType);
QString ToDescription(ContentsType contentsType);
QString GetStoryButtonText();
QString GetExplanationButtonText();
QString GetBackgroundSearchTexture(ContentsType contentsType);

int ToQuizCount(ContentsType contentsType);
StreetType ToStreet(ContentsType contentsType);
AnsweringDifficulty GetDifficulty(ContentsType contentsType);
GameDifficulty GetGameDifficulty(ContentsType contentsType);

bool IsVoca(ContentsType contentsType);
bool IsChallenge(ContentsType contentsType);
bool IsOnlyVoca(ContentsType contentsType);
bool IsGrammar(ContentsType contentsType);

/// The course with that identifier text, or else the first grammar course.
ContentsType GetContentsTypeFromString(const QString& text);
/// Every course that can exist, whether the server offers it or not.
QList<ContentsType> GetContentsList();

/// The third part of the package name.
QString GetAppName();

} // namespace UtilContents
