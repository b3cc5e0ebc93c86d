/*
 * Carries a question from the opened card to its verdict, with m_sheet as the record of what is
 * placed. openCard() makes the input follow the sheet, so placing or taking a piece there reaches
 * the buttons. InsertUserAnswer() starts completion once the sheet is full, and RemoveUserAnswer()
 * can call it off. CheckCorrect() turns the sheet's mistakes into marks through the input.
 */
#include "lesson/questions/steps/AnswerStep.h"

#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"

LearningBase* AnswerStep::Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                                  bool isStepFlag, LearningBase* checking, StepData data) {
    LearningBase::Setting(step, input, answering, isMainStep, isStepFlag, checking, data);
    // The parameter hides the method of the same name, hence the explicit this.
    this->input().Reset();
    Hide();
    return this;
}

QuestionOwner& AnswerStep::questionOwner() const {
    return UIQuestion->owner();
}

// Null if the card is another kind of UIQuestionBase; playSoundThen() needs it to be this one.
UIQuestion* AnswerStep::lessonCard() const {
    return qobject_cast<::UIQuestion*>(UIQuestion);
}

void AnswerStep::openCard() {
    stopRoutines(this);
    // Otherwise the end of the last card's sound could run its action on the new card.
    disconnect(m_soundEnd);
    m_IsShowHint = false;
    UIQuestion->Reset(true);
    UIQuestion->Init(this);
    input().follow(&m_sheet);
}

void AnswerStep::playSoundThen(std::function<void()> action) {
    // Connected before the sound starts, so even one that ends at once is noticed. A single shot
    // keeps a replay from running the action again.
    m_soundEnd = connect(lessonCard(), &::UIQuestion::soundFinished, this, std::move(action), Qt::SingleShotConnection);
    lessonCard()->PlaySound();
}

bool AnswerStep::InsertUserAnswer(const AnswerInfo& answer) {
    const int slot = m_sheet.place(answer.Answer);
    if (slot == AnswerSheet::NoSlot)
        return false;
    // Only fullness counts here: a sheet with wrong pieces completes too.
    if (m_sheet.isFull())
        Complete(true, 0);
    return m_sheet.isRight(slot);
}

Routine AnswerStep::Complete(bool isNextStep, float delay) {
    input().EnableClick(false);
    input().PlayCompleteAnimation();
    // Kept so that RemoveUserAnswer() can stop it.
    m_completion = LearningBase::Complete(isNextStep, delay);
    return m_completion;
}

void AnswerStep::RemoveUserAnswer(const AnswerInfo& answer, int removeIndex) {
    // Without a usable index the last slot with that piece is chosen: with a, b, a in slots 0 to
    // 2, taking back a empties slot 2. A given index must still hold this very answer, or nothing
    // is taken.
    const bool findsSlot = removeIndex == AnswerSheet::NoSlot || m_sheet.kind() == AnswerSheet::Kind::KoreanLetters;
    const int slot = findsSlot ? m_sheet.lastPlaced(answer.Answer) : removeIndex;
    if (!m_sheet.isPlaced(slot) || (!findsSlot && m_sheet.at(slot) != answer))
        return;

    // Stopped first, or the step could move on with a slot open again.
    m_completion.stop();
    if (questionOwner().leaveChecking())
        showOptions();
    input().SetActive(true);
    // Comes before take(), because the input may respond by dealing new choices and blocking taps
    // while they slide; enabling afterwards would lift that block.
    input().EnableClick(true);
    m_sheet.take(slot);
}

void AnswerStep::Undo() {
    RemoveUserAnswer({}, AnswerSheet::NoSlot);
}

void AnswerStep::Hint() {
    input().Hint({});
    m_IsShowHint = true;
    ++HintCount;
}

void AnswerStep::Hide() {
    input().SetActive(false);
}

void AnswerStep::CheckCorrect(bool isShowCorrect) {
    const AnswerSheet::Mistakes mistakes = m_sheet.mistakes();
    SetIsCorrect(mistakes.positions.isEmpty());
    if (IsCorrect()) {
        input().CheckCorrect({}, {});
    } else {
        AtLeastOnceIncorrect = true;
        // The positions go along even when the right pieces are withheld, so wrong words can still
        // be marked.
        input().CheckCorrect(isShowCorrect ? std::optional(mistakes.expected) : std::nullopt, mistakes.positions);
    }
    onChecked(isShowCorrect);
}

void AnswerStep::setCheckParameters(bool isShowCorrect) {
    const auto card = subject().card;
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Contents Type", ContentsTable::GetContentsTypeString(card->contentsType));
    analytics.SetLogEventParameter("Card No", card->cardIndex);
    analytics.SetLogEventParameter("Is Correct", IsCorrect());
    // Inverted: a check that withholds the right pieces is logged as true.
    analytics.SetLogEventParameter("Is Used Checking Correct", !isShowCorrect);
    analytics.SetLogEventParameter("Learning Time", LearningTime);
}
