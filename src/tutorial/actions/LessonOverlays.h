#pragma once

#include "home/guide/StepGuides.h"
#include "lab/LabDoors.h"
#include "navigation/LoadLevelController.h"

/// The steps' guides, and the tutorial's own elements over a lesson, which its checking step clears away.
class TutorialLessonGuides : public LessonStepGuides {
public:
    void removeTutorialOverlays() override;
};

/// The conversation popups that the tutorial waits for move it on as they open or are done with.
class TutorialConversationDoors : public BetaSurveyDoors {
public:
    void advanceTutorial() override;
};

/// While the first lessons' guide runs, it leads the way home from a lesson.
class FirstLessonRoadHome : public FirstLessonGuide {
public:
    bool next() override;
};
