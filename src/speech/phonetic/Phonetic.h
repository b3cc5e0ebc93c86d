#pragma once

#include "speech/phonetic/SpellingRule.h"

/// Keys that are equal for words that sound alike. In a key "0" is the sound of "th", "X" that of "sh" or "ch", and
/// "A" any vowel that begins the word. A word without Latin letters has an empty key.
namespace Phonetic {

/// Both Double Metaphone keys, of at most 4 characters.
Keys doubleMetaphone(const QString& word);

/// The primary Metaphone 3 key, of at most 8 characters: inner vowels left out, voiced and voiceless sounds alike.
QString metaphone3(const QString& word);

} // namespace Phonetic
