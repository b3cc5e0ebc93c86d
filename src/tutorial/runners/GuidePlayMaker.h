#pragma once

#include "model/TutorialController.h"
#include "tutorial/runtime/GuideRunner.h"

/// Plays one of the small guides, each a graph of its own by the name of its type, one at a time.
class GuidePlayMaker : public GuideRunnerOf<GuidePlayMaker> {
    Q_OBJECT
public:
    using GuideType = SmallGuide::GuideType;

    /// Starts the guide unless one plays already. Gives whether it plays; one without its graph starts nothing.
    static bool Init(GuideType type);
    /// Whether this guide plays now.
    static bool IsPlaying(GuideType type);
    /// The end of the guide's graph: most first ask whether a day of the seven-day plan is complete, and end on
    /// the answer.
    void Completed();
    /// Ends the guide now.
    void End();

    GuideType CurrentGuide = GuideType::None;
};
