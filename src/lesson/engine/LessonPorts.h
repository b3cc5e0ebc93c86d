#pragma once

#include "core/Port.h"
#include "lesson/engine/UILearningBase.h"

class LearningManager;

/// The speaking screen, as the other steps know it.
class SpeakingScreen : public UILearningBase {
    Q_OBJECT
public:
    using UILearningBase::UILearningBase;

    /// Hides its pronunciation bubbles for a new card.
    virtual void InitTooltip() {}
    virtual void OnClickNativeSound() {}
    /// Changes between speaking a word and spelling it.
    virtual void OnClickSwitching() {}
};

/// What the tutorial and the guides have to say in a lesson.
class LessonGuides : public Port<LessonGuides> {
public:
    /// Opens a step's guide, such as "Guide_Listening".
    virtual void showStepGuide(const QString& /*name*/) { notAvailable(); }
};
