#pragma once

#include <QString>

/// The letters that the keys offer.
namespace VocaJumpKeys {

/// The missing letters, each once, among a few wrong ones, in random order. English wrong letters are those that the
/// word does not hold; Korean ones are drawn from `pool` and are never missing letters.
QString CreateWrong(const QString& missing, const QString& word, bool isKorean, const QString& pool);
/// The two fever keys: the right letter on one of them, a decoy from the word, or else the sentence, on the other.
QStringList feverLabels(QChar right, const QString& word, const QString& sentence);

} // namespace VocaJumpKeys
