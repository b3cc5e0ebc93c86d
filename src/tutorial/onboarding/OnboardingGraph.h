#pragma once

#include <QString>

/// The graphs that the onboarding speaks to: the first-run tutorial's, and the recommendation guide's, which borrows
/// the onboarding's first two buttons.
namespace OnboardingGraph {

bool tutorialRuns();
void toTutorial(const QString& event);
bool recommendGuideRuns();
void toRecommendGuide(const QString& event);
/// The graphs' shared "ClickedButtonIndex".
void setClickedButtonIndex(int index);
/// The tutorial graph's "Version".
int version();
/// The state of the graph that the onboarding's taps go to, the tutorial's before the guide's; empty when neither
/// runs.
QString activeState();

} // namespace OnboardingGraph
