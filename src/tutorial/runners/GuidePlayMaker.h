#pragma once

#include "tutorial/runtime/GuideRunner.h"

/// Plays one of the small guides, each a graph of its own by the name of its type, one at a time.
class GuidePlayMaker : public GuideRunnerOf<GuidePlayMaker> {
    Q_OBJECT
public:
    // The names are those of the graphs: never rename one.
    enum class GuideType {
        StudyRoom,
        InviteFriends,
        FriendTurn,
        ReviewRoom,
        CardPlayer,
        RankingButton,
        BattleRoom,
        ZentorRoom,
        QELPTRoom,
        VisitFAQ,
        VisitCourseList,
        TryQuiz,
        ReviewPlay,
        VRRoom,
        VisitStudyGroup,
        DailyPlanCloseButton,
        DailyPlanAttendance,
        VisitCourseInprogress,
        None,
    };
    Q_ENUM(GuideType)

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
