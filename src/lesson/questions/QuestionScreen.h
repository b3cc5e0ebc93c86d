#pragma once

#include "lesson/engine/UILearningBase.h"
#include "lesson/questions/QuestionOwner.h"
#include "lesson/questions/answer/AnswerSheet.h"

/// A screen that shows one side of an answer sheet: the blanks that fill, or the buttons that fill them.
class QuestionScreen : public UILearningBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using UILearningBase::UILearningBase;

    /// Needed before the first Init(). The owner must last as long as the screen is used.
    void setOwner(QuestionOwner& owner) { m_owner = &owner; }
    QuestionOwner& owner() const { return *m_owner; }
    QuestionSubject subject() const { return m_owner->subject(); }

    /// Keeps in step with this sheet from now on, or with none.
    void follow(AnswerSheet* sheet);

protected:
    AnswerSheet* sheet() const { return m_sheet; }
    bool servesStep(StudyStepType kind) const { return Learning && Learning->Step == kind; }
    bool servesInput(InputType input) const { return Learning && Learning->InputType == input; }

    virtual void onPiecePlaced(int slot) = 0;
    virtual void onPieceTaken(int slot) = 0;

private:
    QuestionOwner* m_owner = nullptr;
    QPointer<AnswerSheet> m_sheet;
};
