#pragma once

#include <QStringList>

class SphinxDecoder;

/// From written English to the phones of the acoustic model.
namespace Pronunciation {

/// A written word in lower case, without the punctuation and marks around it.
QString bareWord(const QString& written);

/// The phones of a bare word: from the dictionary, part by part if it has digits or hyphens, or guessed from its
/// letters. Empty for a word in another script.
QStringList phonesOf(const QString& word, const SphinxDecoder& dictionary);

bool isVowel(const QString& phone);

} // namespace Pronunciation
