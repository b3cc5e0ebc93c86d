#pragma once

#include "lesson/engine/LearningBase.h"
#include "lesson/questions/QuestionOwner.h"
#include "lesson/questions/answer/AnswerSheet.h"

class AnswerInput;

/// A step that is answered piece by piece. It owns the answer sheet, and completes when that is full.
class AnswerStep : public LearningBase {
    Q_OBJECT
public:
    using LearningBase::LearningBase;

    /// In a lesson it takes the lesson's input of that type.
    LearningBase* Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                          bool isStepFlag, LearningBase* checking = nullptr, StepData data = {}) override;
    /// Elsewhere, as in a battle, the step is given its input.
    void setInput(AnswerInput& input);
    AnswerInput& input() const { return *m_input; }
    const AnswerSheet& sheet() const { return m_sheet; }

    bool InsertUserAnswer(const AnswerInfo& answer) override;
    /// An empty answer stands for the last piece placed.
    void RemoveUserAnswer(const AnswerInfo& answer, int removeIndex) override;
    void CheckCorrect(bool isShowCorrect) override;
    void Undo() override;
    void Hint() override;
    void Hide() override;
    Routine Complete(bool isNextStep, float delay) override;
    QStringList UserAnswer() const override { return m_sheet.texts(); }

protected:
    static bool isInLesson();
    QuestionSubject subject() const;

    /// Shows the helps that the step offers while it is being answered.
    virtual void showOptions() = 0;
    /// Called once the verdict is known and on its way to the screen.
    virtual void onChecked(bool isShowCorrect) = 0;
    /// Sets the analytics parameters that every check reports.
    void setCheckParameters(bool isShowCorrect);

    AnswerSheet m_sheet;
    bool m_IsShowHint = false;

private:
    AnswerInput* m_input = nullptr;
    Routine m_completion;
};
