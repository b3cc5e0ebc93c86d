/*
 * Plays the grading of an answer as a routine timed word by word. CheckCorrect locks the card and
 * starts it, Reset stops it, and IsCompletedPlayDirection is set at its end.
 */
#include "battle/UIQuestionBattle.h"

void UIQuestionBattle::Reset(bool isResetInit) {
    // Stopped first, or an old grading would go on marking words after the reset.
    m_checking.stop();
    UIQuestion::Reset(isResetInit);
}

void UIQuestionBattle::CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) {
    IsEnableClick = false;
    m_isSubmitted = true;
    m_checking.stop();
    m_checking = PlayCheckDirection(correctAnswer, incorrectIndex);
}

Routine UIQuestionBattle::PlayCheckDirection(Pieces correctAnswer, Positions incorrectIndex) {
    const bool isRight = Learning && Learning->IsCorrect();
    // Right words sparkle whether or not the whole answer is right; they sound only in a right one.
    for (QuestionWordControl* word : QList(QuestionWordControlList)) {
        // The place among the wrong indexes is also the place of the right text: with wrong
        // indexes {2, 4}, word 4 takes correctAnswer's entry 1.
        const qsizetype place = incorrectIndex ? incorrectIndex->indexOf(word->Index) : -1;
        word->SetCorrect(word->answer().IsHint || place < 0);
        if (!word->IsCorrect) {
            word->SetCorrectAnswer(correctAnswer ? correctAnswer->value(place) : QString());
            word->Check(true);
            continue;
        }
        word->praise(!incorrectIndex);
        co_await seconds(WordWait);
    }
    co_await seconds(BaseDelay / 3);
    if (!isRight && incorrectIndex) {
        for (QuestionWordControl* word : QList(QuestionWordControlList)) {
            if (!word->answer().IsHint && incorrectIndex->contains(word->Index)) {
                word->SetCorrect(false);
                word->Check(false);
            }
        }
    }
    co_await seconds(BaseDelay * 2 / 3);
    IsCompletedPlayDirection = true;
}
