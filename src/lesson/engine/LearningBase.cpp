/*
 * Carries a step from setup to hand-over and scores it. Setting() clears the counts,
 * StartLearning() starts the clock, and Complete() stops it and passes control to the checking
 * step or the owner. The point methods then work from the recorded time, help and mistakes.
 */
#include "lesson/engine/LearningBase.h"

#include "engine/GameClock.h"
#include "lesson/bars/LearningOptionControl.h"
#include "lesson/engine/LearningManager.h"

#include <algorithm>

namespace {

constexpr int FullPoints = 50;
constexpr int PointsAfterMistake = 5;
constexpr int PointsLostPerHelp = 10;
constexpr int PointsLostPerSecond = 5;
constexpr int LeastTimePoints = 10;

} // namespace

LearningBase* LearningBase::Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                                    bool isStepFlag, LearningBase* checking, StepData data) {
    Step = step;
    InputType = input;
    AnsweringType = answering;
    IsMainStep = isMainStep;
    IsStepFlag = isStepFlag;
    Checking = checking;
    Data = data;
    UIQuestion = m_owner.questionCard();

    IsStart = IsCompleted = IsGradingEvent = AtLeastOnceIncorrect = false;
    HintCount = RepeatSoundCount = CheckIncorrectCount = m_incorrectCount = 0;
    return this;
}

void LearningBase::StartLearning() {
    IsStart = true;
    IsCompleted = false;
    // A retry restarts the clock here, but the help counts and AtLeastOnceIncorrect are left as
    // they are.
    m_startTime = GameClock::now();
    m_owner.onStepStarted(*this);
}

Routine LearningBase::Complete(bool isNextStep, float delay) {
    // The time is taken before the delay, so the wait does not cost the learner points.
    if (IsMainStep)
        LearningTime = static_cast<float>(GameClock::now() - m_startTime);
    co_await seconds(delay);
    IsCompleted = true;
    if (!isNextStep)
        co_return;

    Hide();
    if (Checking)
        Checking->Init();
    else
        m_owner.onStepFinished(*this);
}

int LearningBase::GetLearningPoint() const {
    if (AtLeastOnceIncorrect)
        return PointsAfterMistake;
    return FullPoints - PointsLostPerHelp * (HintCount + RepeatSoundCount);
}

int LearningBase::GetLearningTimePoint() const {
    const int wholeSeconds = static_cast<int>(LearningTime);
    // Fractions of a second are dropped. At 2.9 seconds 40 + 10 gives the full 50, at 3 seconds 35
    // + 10 gives 45, and from 10 seconds on 10 points remain.
    return std::min(FullPoints, std::max(0, FullPoints - PointsLostPerSecond * wholeSeconds) + LeastTimePoints);
}

Routine LearningBase::WaitForGradingEvent() {
    co_await until([this] { return IsGradingEvent; });
    co_await seconds(2);
    LearningManager::Instance().Option->OnClickHint();
}

Routine LearningBase::DelayedGuide() {
    co_await seconds(0.5);
    Guide();
}
