#pragma once

#include <QFlags>
#include <QStringList>

enum class RegexLanguagePatternType { None = 0, English = 1, Number = 2, Chinese = 4, Japanese = 8, All = 15 };
Q_DECLARE_FLAGS(RegexLanguagePatternTypes, RegexLanguagePatternType)
Q_DECLARE_OPERATORS_FOR_FLAGS(RegexLanguagePatternTypes)

enum class RegexTextPatternType { Time = 0 };

/// Shaping and comparing the words and chunks of sentences.
namespace StringExtension {

/// Whether the text has a character of one class: English if that is flagged, else Chinese, else Japanese.
bool Contains(const QString& text, RegexLanguagePatternTypes patternType);
/// Whether the text has a clock time in it, such as "7:30".
bool Contains(const QString& text, RegexTextPatternType patternType);

/// Keeps only apostrophes and the flagged classes; None keeps everything.
QString BlankExcludePettern(const QString& text, RegexLanguagePatternTypes patternType);

/// The text without the first, or the last, occurrence of `remove`.
QString Remove(const QString& text, const QString& remove, bool isLast = false);
QString RemoveSlash(const QString& text);
/// The trimmed parts between slashes; none for an empty text.
QStringList SplitSlash(const QString& text);
/// The text without sentence marks, arithmetic signs and digits.
QString RemoveSpecialCharacters(const QString& text);

/// The text without the sentence marks at its end, and those marks.
QString ToExampleText(const QString& text);
QString ToLastSpecialCharacters(const QString& text);
/// Like ToExampleText(), but an abbreviation such as "U.S." keeps its dots.
QString ToShowAnswerAbbreviation(const QString& text);

/// Where each occurrence begins, without overlaps. `value` may not be empty.
QList<int> AllIndexOf(const QString& str, const QString& value);

/// Keeps a Japanese label from breaking at its blanks.
QString ModifyJapaneseNewLine(const QString& text);
/// Keeps the characters of a name together, where Japanese and Chinese would break a line between any two of them: a
/// word joiner, which draws nothing, stands between each two, but not beside a space, where a line still breaks, nor
/// before a mark or inside an emoji.
QString KeepWhole(const QString& text);

/// Whether a zero-width joiner between two characters joins them into one emoji: the one before is a pictograph, or
/// a selector, mark or skin tone that ends one, and the one after is a pictograph. Elsewhere a joiner joins nothing.
bool JoinsAnEmoji(char32_t before, char32_t after);
/// The text without what no one may be shown: control and format characters (a joiner inside an emoji stays), line
/// and paragraph separators, halves of surrogate pairs and replacement characters; line breaks stay where
/// `keepsLineBreaks`. The server takes a text only when this leaves it whole.
QString WithoutUnshowable(const QString& text, bool keepsLineBreaks = false);
/// A text that a learner typed, as it is checked and sent: without what no one may be shown, and trimmed.
QString TypedText(const QString& text, bool keepsLineBreaks = false);
/// The first UTF-16 unit of the text that no one may be shown: half of a surrogate pair, or a joiner that joins no
/// emoji; -1 if there is none.
qsizetype FirstBrokenUnit(const QString& text);

/// From 0 to 1, by edit distance. An empty text is like no other.
float CalculateSimilarity(const QString& source, const QString& target);
float CalculateSimilarity100(const QString& source, const QString& target);
int ComputeLevenshteinDistance(const QString& source, const QString& target);

} // namespace StringExtension
