/*
 * Builds and scores the true-or-false questions of one quiz run. CreateQuestions() filters the
 * cards, draws for each whether its statement is altered, and shuffles the result.
 * CurrentQuestion() serves the question at CurrentIndex, and Grade() books the answer on it and on
 * the running totals. Init() has to come before CreateQuestions() in a new run, because questions
 * are appended.
 */
#include "games/ox/OXQuizInfo.h"

#include "cards/CardUtil.h"
#include "core/Random.h"
#include "core/StringExtension.h"
#include "tables/Card.h"
#include "tables/CommonConfigTable.h"

namespace {

constexpr int RoundsOfCards = 2;
constexpr int DrawRange = 100;
constexpr int AlteredFrom = 50;
constexpr int ComboFrom = 2;

// Texts that differ as written still count as the same if ToExampleText() makes them equal.
bool isSameMeaning(const QString& shown, const QString& meaning) {
    return shown == meaning || StringExtension::ToExampleText(shown) == StringExtension::ToExampleText(meaning);
}

QStringList statementOf(const Card& card, bool isOnlyVoca, bool isAltered) {
    if (isOnlyVoca) {
        // Without wrong examples an altered draw falls through to the card's own meaning. Whether
        // a statement is true is therefore judged by isTrue() and not by the draw.
        if (isAltered && !card.vocaMeaningWrongExamples.isEmpty())
            return {Random::pick(card.vocaMeaningWrongExamples)};
        return {card.vocaInterpret};
    }
    if (!isAltered)
        return CardUtil::GenerateCorrectUserAnswer(card, AnswerLevel::Level1);
    const int chunks = card.GetExampleCount(AnswerLevel::Level1);
    // Draws from 1 up to the number of chunks; the + 1 is there because the upper bound is left
    // out.
    return CardUtil::GenerateWrongUserAnswer(card, AnswerLevel::Level1, Random::range(1, chunks + 1));
}

} // namespace

bool OXQuizInfo::Question::isTrue(bool isOnlyVoca) const {
    // An empty statement counts as false.
    if (isOnlyVoca)
        return !GenerateAnswers.isEmpty() && isSameMeaning(GenerateAnswers.first(), Card->vocaInterpret);
    return CardUtil::IsCorrectUserAnswers(*Card, AnswerLevel::Level1, GenerateAnswers);
}

void OXQuizInfo::Init() {
    Questions.clear();
    CurrentIndex = 0;
    RemainTime = 0;
    TakeScore = 0;
    CorrectCount = 0;
    TotalCount = 0;
    IsSuccess = false;
    ComboCount = 0;
}

QList<OXQuizInfo::CardPtr> OXQuizInfo::statableOf(const QList<CardPtr>& cards, bool isOnlyVoca) {
    QList<CardPtr> statable;
    std::ranges::copy_if(cards, std::back_inserter(statable), [isOnlyVoca](const CardPtr& card) {
        return card && (isOnlyVoca ? !card->vocaInterpret.isEmpty() : card->hasSentenceChunks());
    });
    return statable;
}

void OXQuizInfo::CreateQuestions(const QList<CardPtr>& cardList, bool isOnlyVoca) {
    const auto& config = CommonConfigTable::OX();
    const QList<CardPtr> statable = statableOf(cardList, isOnlyVoca);
    for (int round = 0; round < RoundsOfCards; ++round) {
        for (const CardPtr& card : statable) {
            // Values 50 to 99 of 0 to 99 alter the statement. Each round draws anew, so a card's
            // two questions may both be true or both altered. Five cards give ten questions.
            const bool isAltered = Random::range(0, DrawRange) >= AlteredFrom;
            Questions.append({.Card = card,
                              .ReviewingType = ReviewingType::OX,
                              .GenerateAnswers = statementOf(*card, isOnlyVoca, isAltered),
                              .TakeScore = config.GetTakeScore(ReviewingType::OX),
                              .ReduceScore = config.ReduceScore});
        }
    }
    Random::shuffle(Questions);
}

// Wraps around with a reshuffle once the index is past the end. It needs at least one question,
// since index 0 is read even from an empty list.
OXQuizInfo::Question& OXQuizInfo::CurrentQuestion() {
    if (CurrentIndex >= Questions.size()) {
        Random::shuffle(Questions);
        CurrentIndex = 0;
    }
    return Questions[CurrentIndex];
}

void OXQuizInfo::Grade(bool isCorrect) {
    Question& question = CurrentQuestion();
    question.isCorrect = isCorrect;
    if (isCorrect) {
        ++CorrectCount;
        ++ComboCount;
        TakeScore += question.TakeScore;
        // The combo is raised before this check: with 10 points a question, three right answers in
        // a row give 10, 12 and 13, together 35.
        if (ComboCount >= ComboFrom)
            TakeScore += ComboCount;
    } else {
        ComboCount = 0;
        // ReduceScore is 0 or negative, so it is added: 35 with -5 becomes 30, and 3 with -5 stops
        // at 0.
        TakeScore = std::max(0, TakeScore + question.ReduceScore);
    }
    ++TotalCount;
}
