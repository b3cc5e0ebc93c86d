#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace Phonetic {

/// "These letters, between this and that, sound so."
///
/// `before`, `letters` and `after` are lists of choices parted by spaces; an empty list fits anything, and one that
/// begins with "!" fits where none of its choices does. Besides capital letters a choice may hold:
///
///     ^  the start of the word      @  a vowel (Y is one)       .  any character
///     $  the end of the word        #  anything but a vowel     _  a space
struct SpellingRule {
    std::string_view before;
    std::string_view letters;
    std::string_view after;
    std::string_view sound;
    /// The second way to say the letters, where there is one.
    const char* otherSound = nullptr;
    /// A further condition, on the word as a whole.
    bool (*appliesTo)(std::string_view word) = nullptr;
};
using SpellingRules = std::span<const SpellingRule>;

struct Keys {
    QString primary;
    /// The same as the primary key for a word that has only one reading.
    QString alternate;
};

/// Reads a word from left to right. The first rule that fits gives the sound and uses up its letters; a character
/// that no rule fits is silent. `rulesFor` gives the rules to try at a letter.
Keys encode(const QString& word, SpellingRules (*rulesFor)(char letter), qsizetype maxLength);

} // namespace Phonetic
