/*
 * Answers the avatar popup's questions from the tutorial's graph and globals, and turns its moves
 * forward and back into the graph's NEXT and BACK events. Chosen parts are only stored in the
 * survey manager, replacing the earlier ones.
 */
#include "tutorial/onboarding/OnboardingPorts.h"

#include "tutorial/onboarding/OnboardingGraph.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runtime/GuideGlobals.h"

bool TutorialAvatarStep::isRunning() const {
    return OnboardingGraph::tutorialRuns();
}

int TutorialAvatarStep::totalStepCount() const {
    return GuideGlobals::Instance().integer("TotalStepCount", StepCount);
}

void TutorialAvatarStep::keepParts(const QList<int>& avatarPartsItems) {
    TutorialSurveyManager::Instance().AvatarPartsItems = avatarPartsItems;
}

void TutorialAvatarStep::next() {
    OnboardingGraph::toTutorial("NEXT");
}

void TutorialAvatarStep::back() {
    OnboardingGraph::toTutorial("BACK");
}
