#pragma once

#include "lesson/engine/LearningBase.h"

/// Follows a question: it opens the checking panel, and has the question graded. The question stays the lesson's
/// current step meanwhile.
class Checking : public LearningBase {
    Q_OBJECT
public:
    using LearningBase::LearningBase;

    void Init() override;
    void Previous() override;
    void CheckCorrect(bool isShowCorrect) override;
    void Hide() override;
    void Guide() override;

    // These grade the question first, if that has not been done.
    bool IsCorrect() override;
    int IncorrectCount() override;

    bool AlreadyCheckCorrect = false;

private:
    LearningBase& gradedQuestion();
};
