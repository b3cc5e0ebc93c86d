#pragma once

#include <QStringList>

/// Brings a sentence and what was heard of it to one way of writing, so that only real differences remain.
namespace SpokenText {

/// Writes first, second and third in the heard text as the sentence does.
QString ConvertRanking(const QString& originalText, QString sttText);
/// Contracts or expands "I am" and its like in the heard text as the sentence does.
QString ConvertQuotes(const QString& originalText, QString sttText);
/// Abbreviates units of length and volume.
QString ConvertMeasure(QString text);

QString normalizeSentence(const QString& originalText);
QString normalizeHeard(const QString& originalText, const QString& sttText);

/// For each word of the normalised sentence, the word of the sentence as written (parted at each space) that it comes
/// from: a hyphen parts a written word in two, a number may take several words, and a dash, comma, colon, semicolon
/// or quote standing alone takes none.
QList<qsizetype> writtenWordOf(const QString& sentence);

/// The words of a normalised text as phonetic keys. Short words, and those that have no key, stay as they are.
QStringList keysOf(const QString& text, QString (*encode)(const QString& word));

} // namespace SpokenText
