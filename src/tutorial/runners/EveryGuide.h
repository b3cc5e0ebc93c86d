#pragma once

#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "tutorial/runners/TutorialPlayMaker.h"

/// Every runner whose steps say Nilo's lines, from the first-run tutorial to the general guide, handed to `List`.
template <template <class...> class List>
using EveryGuide = List<TutorialPlayMaker, LearningTutorialPlayMaker, FirstLearningPlayMaker, QuestGuidePlayMaker,
                        MyInfoGuidePlayMaker, LibraryGuidePlayMaker, MyCardGuidePlayMaker, CourseGuidePlayMaker,
                        ChangeContentsPlayMaker, RecommendGuidePlayMaker, DailyMissionGuidePlayMaker,
                        DailyPlanGuidePlayMaker, BattleGuidePlayMaker, NewChallengeGuidePlayMaker, GuidePlayMaker>;

template <class... Runners>
struct AnyOfRunners {
    static bool isRunning() { return (Runners::IsRunning() || ...); }
};

/// Whether the first-run tutorial, the lesson's tutorial or any of the guides runs.
inline bool isAnyTutorialOrGuideRunning() {
    return EveryGuide<AnyOfRunners>::isRunning();
}
