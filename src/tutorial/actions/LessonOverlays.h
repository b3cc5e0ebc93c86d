#pragma once

#include "home/guide/StepGuides.h"

/// The steps' guides, and the tutorial's own elements over a lesson, which its checking step clears away.
class TutorialLessonGuides : public LessonStepGuides {
public:
    void removeTutorialOverlays() override;
};
