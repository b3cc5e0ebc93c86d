#pragma once

#include "lesson/engine/LessonPorts.h"
#include "speech/step/SpeakingState.h"

class Speaking;
struct TutoConversationInfo;

/// What the speaking step and its screen ask of the conversation that takes the question card's place. While it is
/// active, its view lies behind the sentence and the microphone.
class SpeakingConversation : public UILearningBase {
    Q_OBJECT
public:
    using UILearningBase::UILearningBase;

    virtual void SetBackground() = 0;
    /// Starts the card's dialogue. False if it has none.
    virtual bool start(ContentsType contentsType, int cardIndex, Speaking& speaking) = 0;
    virtual Routine NextStep(double delay) = 0;
    virtual void SetAvatarState(SpeakingState state) = 0;
    /// The learner's recording is being played back: their avatar talks and the other listens.
    virtual void showLearnerTalking() = 0;
    /// Invites the learner to hear the line again.
    virtual void showRepeatHint() = 0;

    /// Null before the first line.
    virtual const TutoConversationInfo* CurrentInfo() const = 0;
    /// Null if the learner has no line.
    virtual const TutoConversationInfo* firstLearnerLine() const = 0;
    /// Seconds since the dialogue began.
    virtual double elapsedTime() const = 0;
};
