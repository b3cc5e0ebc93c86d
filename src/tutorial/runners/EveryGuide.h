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

/// The guides that the learner's progress names, which home starts, handed to `List` after `Others`.
template <template <class...> class List, class... Others>
using NamedGuides =
    List<FirstLearningPlayMaker, QuestGuidePlayMaker, MyInfoGuidePlayMaker, LibraryGuidePlayMaker, BattleGuidePlayMaker,
         MyCardGuidePlayMaker, CourseGuidePlayMaker, RecommendGuidePlayMaker, Others...>;

/// What can be asked of a set of runners as a whole.
template <class... Runners>
struct RunnerSet {
    static bool isAnyRunning() { return (Runners::IsRunning() || ...); }

    /// Whether one of them plays short of its last step, in a step begun in the scene that shows. At its last step it
    /// only waits to be ended, as the general guide waits for the server's word on the seven-day plan; a runner that
    /// plays no graph, as the recommendation's while it asks for the learner's answer rate, says nothing yet; and a
    /// step that a change of scene has passed, as the game begun again or signing in again, has lost its talk for
    /// good.
    static bool isAnyShortOfItsEnd() {
        return ((Runners::IsRunning() && Runners::Instance().isPlayingInItsScene() &&
                 !Runners::Instance().isAtItsLastStep()) ||
                ...);
    }
};

/// Whether the first-run tutorial, the lesson's tutorial or any of the guides runs.
inline bool isAnyTutorialOrGuideRunning() {
    return EveryGuide<RunnerSet>::isAnyRunning();
}
