#pragma once

#include "lesson/engine/LearningBase.h"
#include "lesson/questions/QuestionOwner.h"
#include "lesson/questions/answer/AnswerSheet.h"

class UIQuestion;

/// A step that is answered piece by piece. It owns the answer sheet, and completes when that is full.
class AnswerStep : public LearningBase {
    Q_OBJECT
public:
    using LearningBase::LearningBase;

    LearningBase* Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                          bool isStepFlag, LearningBase* checking = nullptr, StepData data = {}) override;

    bool InsertUserAnswer(const AnswerInfo& answer) override;
    /// An empty answer stands for the last piece placed.
    void RemoveUserAnswer(const AnswerInfo& answer, int removeIndex) override;
    void CheckCorrect(bool isShowCorrect) override;
    void Undo() override;
    void Hint() override;
    void Hide() override;
    Routine Complete(bool isNextStep, float delay) override;
    QStringList UserAnswer() const override { return m_sheet.texts(); }

    const AnswerSheet& sheet() const { return m_sheet; }
    AnswerInput& input() const { return *questionOwner().input(InputType); }

protected:
    QuestionOwner& questionOwner() const;
    QuestionSubject subject() const { return questionOwner().subject(); }
    /// The lesson's card, with its sound and its meaning. Null elsewhere.
    ::UIQuestion* lessonCard() const;

    /// Drops what is left of an earlier try, and opens the question card.
    void openCard();
    /// Plays the card's sound, and goes on with the action when it is over.
    void playSoundThen(std::function<void()> action);
    /// Sets the analytics parameters that every check reports.
    void setCheckParameters(bool isShowCorrect);

    /// Shows the helps that the step offers while it is being answered.
    virtual void showOptions() = 0;
    /// Called once the verdict is known and on its way to the screen.
    virtual void onChecked(bool isShowCorrect) = 0;

    AnswerSheet m_sheet;
    bool m_IsShowHint = false;

private:
    Routine m_completion;
    QMetaObject::Connection m_soundEnd;
};
