#pragma once

#include <QString>
#include <QStringList>

/// The letters that the keys offer.
namespace VocaJumpKeys {

/// How many letter keys the panel holds: a letter beyond the last one is not offered.
constexpr int KeyRowLength = 9;

/// The missing letters, each once, among a few wrong ones, in random order. English wrong letters are those that the
/// word does not hold; Korean ones are drawn at random places of `pool` until enough differ from each other and from
/// the missing ones (fewer when the pool has too few).
QString CreateWrong(const QString& missing, const QString& word, bool isKorean, const QString& pool);
/// The labels of the keys that show `offered`, one letter a key, as many as there are keys.
QStringList keyLabels(const QString& offered);
/// The two fever keys: the right letter on one of them, a decoy from the word, or else the sentence, on the other.
QStringList feverLabels(QChar right, const QString& word, const QString& sentence);

} // namespace VocaJumpKeys
