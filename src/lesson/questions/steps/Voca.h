#pragma once

#include "lesson/questions/steps/AnswerStep.h"

/// Asks for the card's word: to choose it or its meaning, or to spell it after hearing it.
class Voca : public AnswerStep {
    Q_OBJECT
public:
    using AnswerStep::AnswerStep;

    void Init() override;
    bool InsertUserAnswer(const AnswerInfo& answer) override;
    void RemoveUserAnswer(const AnswerInfo& answer, int removeIndex) override;
    bool EnableHint() const override { return IsStart && !m_IsShowHint; }
    void Guide() override;
    bool HasGuide() const override { return true; }
    void SetTitle() override;

    /// Takes back all that the learner has placed.
    void ResetUserAnswer() { m_sheet.takeFrom(0); }

private:
    bool isSpelling() const { return InputType == ::InputType::Spelling; }
    bool IsPronunciation() const;

    void startMultipleChoice();
    void startSpelling();
    void OnFinishedPlayAudio();
    void checkIfNothingToAsk();
    bool endsOnClosedSyllable() const;
    Routine rejectStrayLetter();
    void showOptions() override;
    void onChecked(bool isShowCorrect) override;
};
