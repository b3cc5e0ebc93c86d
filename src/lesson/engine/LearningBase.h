#pragma once

#include "engine/Routine.h"
#include "lesson/engine/AnswerInfo.h"
#include "protocol/Common.h"

class LearningBase;
class UIQuestionBase;

/// Whoever runs steps: a lesson or a battle.
class StepOwner {
public:
    virtual UIQuestionBase* questionCard() const = 0;
    virtual void onStepStarted(LearningBase&) {}
    /// A step with no checking step after it is complete.
    virtual void onStepFinished(LearningBase&) = 0;

protected:
    ~StepOwner() = default;
};

/// What a question is to ask, beyond its kind and its input.
struct StepData {
    /// How many choices are offered, or how many chunks a vertical unscramble offers in full.
    int exampleCount = 0;
    LearningType learningType = LearningType::Native;
    AnswerLevel spellingLevel = AnswerLevel::Level1;
    /// A spelling question asks for the word's reading instead of its written form.
    bool isPronunciation = false;
};

/// One step of a lesson. It opens the screens that it needs in Init(), and calls Complete() once it has its answer.
class LearningBase : public QObject {
    Q_OBJECT
public:
    explicit LearningBase(StepOwner& owner) : m_owner(owner) {}

    virtual LearningBase* Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                                  bool isStepFlag, LearningBase* checking = nullptr, StepData data = {});

    /// Starts the step, or starts it again for a retry. It ends by calling StartLearning().
    virtual void Init() = 0;
    virtual void StartLearning();
    virtual void Previous() { IsStart = false; }
    /// Notes the time taken and, after the delay, goes on to the checking step or else to the owner.
    virtual Routine Complete(bool isNextStep, float delay);

    /// Whether the piece is right for the position that it filled.
    virtual bool InsertUserAnswer(const AnswerInfo& /*answer*/) { return false; }
    /// With index -1 the step finds the piece itself.
    virtual void RemoveUserAnswer(const AnswerInfo& /*answer*/, int /*removeIndex*/) {}
    /// Grades the answer. Without `isShowCorrect` the wrong positions are marked, but not put right.
    virtual void CheckCorrect(bool /*isShowCorrect*/) {}
    virtual void Undo() {}
    virtual void Hint() {}
    virtual void Hide() {}
    /// Something now covers the step, as the question whether to leave or its guide: the step stops hearing the
    /// learner, drops an answer that is still being graded, and waits for the next one.
    virtual void StopListening() {}
    virtual void Guide() {}
    /// Whether Guide() has something to show.
    virtual bool HasGuide() const { return false; }
    virtual void SetTitle() {}

    virtual bool EnableHint() const { return false; }
    virtual QStringList UserAnswer() const { return {}; }
    virtual bool IsCorrect() { return m_isCorrect; }
    void SetIsCorrect(bool isCorrect) { m_isCorrect = isCorrect; }
    virtual int IncorrectCount() { return m_incorrectCount; }
    void SetIncorrectCount(int count) { m_incorrectCount = count; }

    virtual int GetLearningPoint() const;
    virtual int GetLearningTimePoint() const;

    /// In the tutorial: presses the hint button two seconds after IsGradingEvent is set.
    Routine WaitForGradingEvent();
    Routine DelayedGuide();

    StudyStepType Step{};
    ::InputType InputType{};
    ::LearningType LearningType{};
    ::AnsweringType AnsweringType{};
    ::AnswerLevel AnswerLevel{};
    StepData Data;
    bool IsMainStep = false; ///< Its time is measured.
    bool IsStepFlag = false; ///< It has a place on the step bar.
    LearningBase* Checking = nullptr;
    UIQuestionBase* UIQuestion = nullptr;

    bool IsStart = false;
    bool IsCompleted = false;
    bool IsGradingEvent = false;
    bool AtLeastOnceIncorrect = false;
    float LearningTime = 0; ///< Seconds.
    int HintCount = 0;
    int RepeatSoundCount = 0;
    int CheckIncorrectCount = 0; ///< Paid error checks.

private:
    StepOwner& m_owner;
    bool m_isCorrect = false;
    int m_incorrectCount = 0;
    double m_startTime = 0;
};
