#pragma once

#include "hearing/ResultType.h"
#include "hearing/ScoreResult.h"

#include <QColor>

/// Pronunciation scores as colours and verdicts, by the bounds in the remote settings.
namespace LearningExtensions {

/// The sentence in markup, each word in the colour of its score. `underLine` also marks the weak ones.
QString ToSpeechResultColor(const QString& sentence, const QList<Speech::WordsItem>& wordsItems, bool underLine);
/// The same for the phonetic symbols of a word.
QString ToSpeechPhonemesResultColor(const QList<Speech::PhonemesItem>& phonemesItems, bool underLine);
QString ToSpeechPhonToIPAPron(const QList<Speech::PhonemesItem>& phonemesItems);
QColor ToSpeechScoreColor(float score);

/// A sentence that the native voice reads aloud is this colour at rest, and takes it again where the voice has read.
QString ReadingColor();
/// Where the voice has not read yet, while it reads.
QString UnreadColor();

/// Perfect without a weak word; otherwise Ok or Fail, by the overall accuracy.
ResultType GetResultType(const Speech::ScoreResult& scoreResult);

/// Hardly anything was heard.
bool CheckBadTutorialSpeaking(const std::optional<Speech::ScoreResult>& scoreResult);
bool CheckWrongTutorialSpeaking(const std::optional<Speech::ScoreResult>& scoreResult);

} // namespace LearningExtensions
