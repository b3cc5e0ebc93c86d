/*
 * Cuts a card's word or reading into a spelling puzzle: the pieces of the whole answer, the
 * stretch left open, and the tiles for it. Outside the Korean edition three or more words become
 * word tiles; otherwise one word is opened, shortened to the tile limit and spelled in letters or
 * jamo. Tiles, slots and pieces go through the same split, so their counts agree.
 */
#include "lesson/questions/answer/SpellingPuzzle.h"

#include "core/AppConfig.h"
#include "core/Hangul.h"
#include "lesson/questions/answer/AnswerHelpers.h"

using LearningExtensions::characters;
using Kind = AnswerSheet::Kind;

namespace {

/// Outside the Korean edition, only a blank this short is padded with wrong letters.
constexpr int LongestPaddedBlank = 2;
/// Wrong letters fill the tiles up to this many.
constexpr int PaddedTileCount = 8;

int length(const auto& sequence) {
    return static_cast<int>(sequence.size());
}

// Picks at random between two words of equal length; otherwise takes the longest, and the first of
// these on a tie.
QString chooseBlankWord(const QStringList& words) {
    if (words.size() == 2 && words[0].size() == words[1].size())
        return Random::pick(words);
    return *std::ranges::max_element(words, {}, &QString::size);
}

bool wantsWrongLetters(int wordCount, int blankLength, AnswerLevel level) {
    if (wordCount != 2)
        return false;
    if (!AppConfig::isKoreanEdition())
        return blankLength <= LongestPaddedBlank;
    return level != AnswerLevel::Level1 || blankLength <= PaddedTileCount;
}

// In the Korean edition 1 letter gets 3 wrong ones and 3 letters get 3; 5 letters get 8 - 5 = 3. A
// long answer makes this negative, which wrongLetters() raises to zero.
int wrongLetterCount(int letterCount, Kind kind) {
    if (AppConfig::isKoreanEdition() && letterCount <= 4)
        return letterCount == 1 ? 3 : letterCount;
    return (kind == Kind::KoreanLetters ? SpellingPuzzle::MaxExampleCount : PaddedTileCount) - letterCount;
}

QString wrongLetters(const Card& card, const QString& answer, Kind kind) {
    const int count = std::max(0, wrongLetterCount(length(answer), kind));
    QString letters =
        LearningExtensions::CreateWrongExamples(card, AnsweringType::VOCA, AnswerLevel::Level1, count, {}).join("");
    if (kind == Kind::KoreanLetters) {
        letters = Hangul::Disassemble(letters);
        // A wrong jamo that the answer also contains could fill one of its slots, so these go
        // before the cut to `count`.
        letters.removeIf([&answer](QChar letter) { return answer.contains(letter); });
    }
    return LearningExtensions::Shuffle(letters).left(count);
}

// Of 14 words the first two are given and the last twelve are open: the range is {2, 12}.
SpellingPuzzle wordTiles(const QStringList& words) {
    const int count = std::min(length(words), SpellingPuzzle::MaxExampleCount);
    const SpellingPuzzle::Range open{length(words) - count, count};
    return {.kind = Kind::Chunks, .pieces = words, .openSlots = open, .openBlanks = open, .tiles = words.last(count)};
}

} // namespace

SpellingPuzzle SpellingPuzzle::make(const Card& card, const QString& text, AnswerLevel level) {
    const QString answer = text.simplified();
    const QStringList words = answer.split(u' ');
    if (words.size() >= 3 && !AppConfig::isKoreanEdition())
        return wordTiles(words);

    const Kind kind =
        AppConfig::isKoreanEdition() && level == AnswerLevel::Level2 ? Kind::KoreanLetters : Kind::Letters;
    const auto spell = [kind](const QString& part) {
        return kind == Kind::KoreanLetters ? Hangul::Disassemble(part) : part;
    };

    QString blank = chooseBlankWord(words);
    int start = static_cast<int>(answer.indexOf(blank));
    // Letters leave from the front while `start` moves along, so the blank still ends where its
    // word does. The limit counts jamo when syllables are split.
    while (spell(blank).size() > MaxExampleCount) {
        blank.remove(0, 1);
        ++start;
    }

    QString tiles = spell(blank);
    // Taken before wrong letters join the tiles, which would widen the range. For "ice cream" in
    // letters it is {4, 5}, the same as openBlanks; with jamo the two differ.
    const Range openSlots{length(spell(answer.left(start))), length(tiles)};
    if (wantsWrongLetters(length(words), length(blank), level))
        tiles += wrongLetters(card, tiles, kind);
    return {.kind = kind,
            .pieces = characters(spell(answer)),
            .openSlots = openSlots,
            .openBlanks = {start, length(blank)},
            .tiles = characters(tiles)};
}
