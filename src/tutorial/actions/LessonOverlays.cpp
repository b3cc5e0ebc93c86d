#include "tutorial/actions/LessonOverlays.h"

#include "model/TutorialController.h"
#include "tutorial/actions/TalkActions.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideAction.h"

void TutorialLessonGuides::removeTutorialOverlays() {
    TutorialDeleteUIAction::DeleteUI();
}

void TutorialConversationDoors::advanceTutorial() {
    TutorialPlayMaker::Send("NEXT");
}

bool FirstLessonRoadHome::next() {
    if (!FirstLearningPlayMaker::IsRunning()) {
        // A guide that has ended without clearing its flag leads nowhere.
        TutorialController::Instance().playFirstLearning = false;
        return false;
    }
    // Only the guide's step that waits for the lesson's end leads on; in any other the learner goes home.
    const auto actions = FirstLearningPlayMaker::Instance().machine().actions();
    const bool waitsForTheLesson = std::ranges::any_of(
        actions, [](const GuideAction* action) { return action->type() == "FirstLearnCompleteLearningAction"; });
    if (waitsForTheLesson)
        FirstLearningPlayMaker::Send("NEXT");
    return waitsForTheLesson;
}
