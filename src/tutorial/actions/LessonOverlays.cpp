#include "tutorial/actions/LessonOverlays.h"

#include "model/TutorialController.h"
#include "tutorial/actions/TalkActions.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"

void TutorialLessonGuides::removeTutorialOverlays() {
    TutorialDeleteUIAction::DeleteUI();
}

void TutorialConversationDoors::advanceTutorial() {
    TutorialPlayMaker::Send("NEXT");
}

void FirstLessonRoadHome::next() {
    if (FirstLearningPlayMaker::IsRunning()) {
        FirstLearningPlayMaker::Send("NEXT");
        return;
    }
    // A guide that has ended without clearing its flag leaves no one to lead: the learner goes home alone.
    TutorialController::Instance().playFirstLearning = false;
    LoadLevelController::LoadLevelBuilding();
}
