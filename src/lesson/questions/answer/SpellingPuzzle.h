#pragma once

#include "lesson/questions/answer/AnswerSheet.h"
#include "tables/Card.h"

/// How a word is cut up for spelling: which part the learner fills in, and from which tiles.
struct SpellingPuzzle {
    /// The most pieces that the learner places. The rest of a longer answer is given.
    static constexpr int MaxExampleCount = 12;

    struct Range {
        bool contains(int index) const { return index >= first && index < first + count; }

        int first = 0;
        int count = 0;
    };

    /// `text` is the card's word or its reading.
    static SpellingPuzzle make(const Card& card, const QString& text, AnswerLevel level);

    AnswerSheet::Kind kind = AnswerSheet::Kind::Letters;
    /// One for each slot of the answer: letters, jamo or words.
    QStringList pieces;
    Range openSlots;
    /// The same part of the row on the card, which shows syllables where the slots hold jamo.
    Range openBlanks;
    /// The open slots' pieces, and perhaps some wrong letters.
    QStringList tiles;
};
