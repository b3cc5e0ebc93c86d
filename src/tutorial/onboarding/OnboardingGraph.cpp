#include "tutorial/onboarding/OnboardingGraph.h"

#include "model/TutorialController.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(onboarding, "lumora.onboarding")
int s_clickedButtonIndex = 0;
} // namespace

namespace OnboardingGraph {

bool tutorialRuns() {
    return TutorialController::Instance().playTutorial;
}

void toTutorial(const QString& event) {
    qCInfo(onboarding) << "To the tutorial:" << event;
}

bool recommendGuideRuns() {
    return false;
}

void toRecommendGuide(const QString& event) {
    qCInfo(onboarding) << "To the recommendation guide:" << event;
}

void setClickedButtonIndex(int index) {
    s_clickedButtonIndex = index;
}

int version() {
    return 1;
}

} // namespace OnboardingGraph
