/*
 * Turns a word into its phonetic keys by trying spelling rules at one position after another. The
 * word is first reduced to plain capitals between "^" and "$", so the word's edges can be matched
 * like letters. A rule fits when one of its letter choices stands at the position and the text on
 * both sides suits its context lists. The sound is then added to both keys and the position moves
 * past the letters used.
 */
#include "speech/phonetic/SpellingRule.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Phonetic {
namespace {

/// Capitals without accents, between the marks for the start and the end.
std::string markedSpelling(const QString& word) {
    QString capitals = word.trimmed().toUpper();
    // This must precede the decomposition below, which would split the letter into a plain C and a
    // mark, and so give it the rules of C.
    capitals.replace(u'Ç', u'S');
    std::string spelling = "^";
    for (const QChar character : capitals.normalized(QString::NormalizationForm_D)) {
        if (character.isMark())
            continue;
        // A typed "^" or "$" would pass for an edge of the word. Such characters become "?", which
        // keeps their place and counts as neither vowel nor edge.
        const bool isUsable = character.unicode() < 0x80 && character != u'^' && character != u'$';
        spelling += isUsable ? character.toLatin1() : '?';
    }
    return spelling + '$';
}

bool fits(char symbol, char character) {
    const bool isEdge = character == '^' || character == '$';
    const bool isVowel = std::string_view("AEIOUY").find(character) != std::string_view::npos;
    switch (symbol) {
    case '@': return isVowel;
    case '#': return !isVowel && !isEdge;
    case '.': return !isEdge;
    case '_': return character == ' ';
    default: return symbol == character;
    }
}

bool beginsWith(std::string_view text, std::string_view choice) {
    return choice.size() <= text.size() && std::ranges::equal(choice, text.substr(0, choice.size()), fits);
}

bool endsWith(std::string_view text, std::string_view choice) {
    return choice.size() <= text.size() && beginsWith(text.substr(text.size() - choice.size()), choice);
}

std::optional<std::string_view> findChoice(std::string_view choices, const auto& test) {
    while (!choices.empty()) {
        const std::string_view choice = choices.substr(0, choices.find(' '));
        if (test(choice))
            return choice;
        // The last choice has no space after it, so the step is capped at what is left.
        choices.remove_prefix(std::min(choice.size() + 1, choices.size()));
    }
    return std::nullopt;
}

bool contextFits(std::string_view choices, std::string_view text, bool (*touches)(std::string_view, std::string_view)) {
    if (choices.empty())
        return true;
    const bool isNegated = choices.starts_with('!');
    const auto isThere = [&](std::string_view choice) { return touches(text, choice); };
    // With "!TER" and the text "TER$" the choice is found, so the context does not fit; with "$"
    // it is not found, and it fits.
    return findChoice(choices.substr(isNegated ? 1 : 0), isThere).has_value() != isNegated;
}

/// How many letters the rule uses up at a position; 0 if it does not fit there.
size_t matchLength(const SpellingRule& rule, std::string_view spelling, size_t position) {
    const std::string_view rest = spelling.substr(position);
    // The text after the letters depends on the choice's length, so it is tested per choice. In
    // "^CASTLE$" at position 3, "ST" leaves "LE$", which the choice "LE$" fits, and the result is
    // 2.
    const auto letters = findChoice(rule.letters, [&](std::string_view choice) {
        return beginsWith(rest, choice) && contextFits(rule.after, rest.substr(choice.size()), beginsWith);
    });
    if (!letters || !contextFits(rule.before, spelling.substr(0, position), endsWith))
        return 0;
    const std::string_view word = spelling.substr(1, spelling.size() - 2);
    return !rule.appliesTo || rule.appliesTo(word) ? letters->size() : 0;
}

QLatin1StringView latin1(std::string_view text) {
    return {text.data(), qsizetype(text.size())};
}

} // namespace

Keys encode(const QString& word, SpellingRules (*rulesFor)(char letter), qsizetype maxLength) {
    const std::string spelling = markedSpelling(word);
    Keys keys;
    for (size_t position = 1; position + 1 < spelling.size();) {
        size_t length = 0;
        for (const SpellingRule& rule : rulesFor(spelling[position])) {
            length = matchLength(rule, spelling, position);
            // The length decides, not the sound: a rule with an empty sound still uses up its
            // letters and ends the search.
            if (length > 0) {
                keys.primary += latin1(rule.sound);
                keys.alternate += latin1(rule.otherSound ? rule.otherSound : rule.sound);
                break;
            }
        }
        // Without a fitting rule the length is 0, and the loop would stand still but for the step
        // of 1.
        position += std::max<size_t>(length, 1);
    }
    return {keys.primary.left(maxLength), keys.alternate.left(maxLength)};
}

} // namespace Phonetic
