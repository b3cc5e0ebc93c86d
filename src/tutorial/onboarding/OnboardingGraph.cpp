/*
 * Passes the onboarding's questions and events on to the two graph runners and the shared globals.
 * It holds no state of its own, so each answer reflects the singletons at the moment of the call.
 */
#include "tutorial/onboarding/OnboardingGraph.h"

#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"

namespace OnboardingGraph {

bool tutorialRuns() {
    return TutorialPlayMaker::IsRunning();
}

void toTutorial(const QString& event) {
    TutorialPlayMaker::Send(event);
}

bool recommendGuideRuns() {
    return RecommendGuidePlayMaker::IsRunning();
}

void toRecommendGuide(const QString& event) {
    RecommendGuidePlayMaker::Send(event);
}

void setClickedButtonIndex(int index) {
    GuideGlobals::Instance().set("ClickedButtonIndex", index);
}

int version() {
    return GuideGlobals::Instance().integer("Version", 1);
}

// Asks in the same order as the tap handlers in the panels, so both agree on which graph is in
// charge.
QString activeState() {
    if (tutorialRuns())
        return TutorialPlayMaker::Instance().machine().activeStateName();
    if (recommendGuideRuns())
        return RecommendGuidePlayMaker::Instance().machine().activeStateName();
    return {};
}

} // namespace OnboardingGraph
