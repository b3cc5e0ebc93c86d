#include "tutorial/onboarding/OnboardingPorts.h"

#include "tutorial/onboarding/OnboardingGraph.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"

bool TutorialAvatarStep::isRunning() const {
    return OnboardingGraph::tutorialRuns();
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
