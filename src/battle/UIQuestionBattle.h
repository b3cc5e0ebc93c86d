#pragma once

#include "lesson/questions/card/UIQuestion.h"

/// The battle's question card. It grades more slowly than a lesson's, so that the grading can be watched in a fight:
/// each right word sparkles in turn, the wrong ones show what belonged there, and only then does the next question
/// come.
class UIQuestionBattle : public UIQuestion {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    /// Seconds that a grading takes, besides a tenth of a second for each right word.
    static constexpr double BaseDelay = 2;
    static constexpr double WordWait = 0.1;

    using UIQuestion::UIQuestion;

    void Reset(bool isResetInit) override;
    void CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) override;

private:
    Routine PlayCheckDirection(Pieces correctAnswer, Positions incorrectIndex);

    Routine m_checking;
};
