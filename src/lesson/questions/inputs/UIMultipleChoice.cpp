/*
 * Deals a set of choices, then another whenever a piece is taken back or is placed with slots
 * still open. Each deal restarts the routine that tells the owner when the choices are in place,
 * and later deals also block taps while they slide. Both routines are kept in members so that the
 * next deal can stop them.
 */
#include "lesson/questions/inputs/UIMultipleChoice.h"

#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/card/UIQuestionBase.h"
#include "model/TutorialController.h"

namespace {

/// The old choices slide out and the new ones in; a moment more keeps a double tap from choosing one unseen.
constexpr double FirstSlideTime = 0.25;
constexpr double SlideTime = 0.55;
// 0.55 + 0.25 = 0.8 seconds, so taps stay blocked for a quarter of a second after the choices are
// announced.
constexpr double ChangeTime = SlideTime + 0.25;

} // namespace

void UIMultipleChoice::Init(LearningBase* learning) {
    AnswerInput::Init(learning);
    CreateMultipleChoiceExamples(true);
}

QStringList UIMultipleChoice::choices() const {
    const auto card = subject().card;
    const int count = Learning->Data.exampleCount;
    if (Learning->Data.learningType == LearningType::Meaning)
        return LearningExtensions::CreateMeaningExamples(*card, Learning->AnsweringType, count);
    if (Learning->AnsweringType == AnsweringType::VOCA)
        return LearningExtensions::CreateVocaExamples(*card, count);
    return LearningExtensions::CreateExamples(*card, sheet()->firstOpen(), Learning->AnswerLevel, true);
}

void UIMultipleChoice::CreateMultipleChoiceExamples(bool isFirst) {
    deal(choices(), Learning->Data.learningType != LearningType::Meaning);
    PlayStartAnimation(isFirst);
    // An old lock would open the new set too early: with deals at 0 and 0.5 seconds, it would
    // allow taps at 0.8 instead of 1.3.
    m_lock.stop();
    if (!isFirst)
        m_lock = lockWhileSliding();
    m_announcing.stop();
    m_announcing = announceWhenInPlace(isFirst);
}

Routine UIMultipleChoice::announceWhenInPlace(bool isFirst) {
    co_await seconds(isFirst ? FirstSlideTime : SlideTime);
    owner().onChoicesShown();
}

Routine UIMultipleChoice::lockWhileSliding() {
    EnableClick(false);
    co_await seconds(ChangeTime);
    EnableClick(true);
}

void UIMultipleChoice::OnCompletedTween() {
    EnableClick(true);
    if (isTutorial())
        Learning->WaitForGradingEvent();
}

void UIMultipleChoice::onPiecePlaced(int) {
    // A full sheet has no next slot to choose for, so the last set stays as it is.
    if (!sheet()->isFull())
        CreateMultipleChoiceExamples(false);
}

void UIMultipleChoice::onPieceTaken(int) {
    // The base's release of the source button is not needed, as the new deal resets the buttons
    // and clears m_sources.
    CreateMultipleChoiceExamples(false);
}

void UIMultipleChoice::Hint(const QVariant&) {
    if (ExampleControl* example = findUnused(sheet()->expected(sheet()->firstOpen()))) {
        example->HintEffect(true);
        IsShowHint = true;
    }
}

void UIMultipleChoice::CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) {
    if (Learning->AnsweringType == AnsweringType::VOCA)
        card().CheckCorrectInterpretation(correctAnswer ? correctAnswer->value(0) : QString());
    else
        AnswerInput::CheckCorrect(correctAnswer, incorrectIndex);
}
