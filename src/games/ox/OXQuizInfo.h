#pragma once

#include "core/Singleton.h"
#include "protocol/Forward.h"

#include <QList>
#include <QStringList>

#include <memory>

struct Card;

/// One run of the true-or-false quiz over a unit's cards.
class OXQuizInfo {
public:
    using CardPtr = std::shared_ptr<Card>;

    /// A card with a statement about it that is the card's own or an altered one.
    struct Question {
        CardPtr Card;
        ::ReviewingType ReviewingType{};
        /// A meaning for a course of words only, else one text for each chunk of the sentence.
        QStringList GenerateAnswers;
        int TakeScore = 0;
        int ReduceScore = 0; ///< Added for a wrong answer: 0 or less.
        bool isCorrect = false;

        /// Whether the statement says what the card says. An altered one whose chunks had no wrong examples to take
        /// does.
        bool isTrue(bool isOnlyVoca) const;
    };

    /// What the scene plays, set before it loads and kept for another try.
    struct Setup : NonMonoSingletonBase<Setup> {
        QList<CardPtr> CardList;
        int OXUnitIndex = 0;
    };

    QList<Question> Questions;
    int CurrentIndex = 0;
    int RemainTime = 0; ///< Seconds; the pause penalty may take it below 0.
    int TakeScore = 0;  ///< Never below 0.
    int CorrectCount = 0;
    int TotalCount = 0;
    bool IsSuccess = false;
    int ComboCount = 0;
    int TryCount = 0; ///< Of this unit before this run.
    bool Passed = false;

    /// Begins a run. The try count and the pass stay.
    void Init();
    void IncTryCount() { ++TryCount; }

    /// The cards that hold what a statement about them says, in their order: their meaning for a course of words only,
    /// else the chunks of their sentence. The quiz asks only of these, and a unit with none is not begun.
    static QList<CardPtr> statableOf(const QList<CardPtr>& cards, bool isOnlyVoca);
    /// Two questions for each card that can be stated, in random order; each states the card's own meaning or sentence,
    /// or, on half of the draws, an altered one.
    void CreateQuestions(const QList<CardPtr>& cardList, bool isOnlyVoca);
    /// The question on screen. Past the last one the questions come again in a new order.
    Question& CurrentQuestion();
    /// Scores the current question: a right answer its points and, from the second in a row, the combo as a bonus; a
    /// wrong one its reduction, down to 0 at most.
    void Grade(bool isCorrect);
};
