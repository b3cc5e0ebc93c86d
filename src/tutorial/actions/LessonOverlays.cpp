#include "tutorial/actions/LessonOverlays.h"

#include "tutorial/actions/TalkActions.h"

void TutorialLessonGuides::removeTutorialOverlays() {
    TutorialDeleteUIAction::DeleteUI();
}
