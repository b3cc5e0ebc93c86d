#pragma once

#include "core/Singleton.h"
#include "protocol/Forward.h"

/// What the classroom row has yet to show.
struct CardRoom {
    struct Card {
        int CardIndex = 0;
        bool IsObtain = false;
    };

    bool NeedAction = false; ///< The row must show its next-action view.
    bool QuizPass = false;   ///< A quiz was just passed; the row says so once.
    bool ObtainCardAllLevel = false;
    Card CardInfo;
};

/// What home and the screens that it leads to tell each other across scenes.
struct BuildingInfo : NonMonoSingletonBase<BuildingInfo> {
    int AnswerComboCount = 0;
    qint32 BuildingInfoExFlag = 0;
    ::CardRoom CardRoom;
    /// The kind of room that the learner entered last; a lesson runs in it.
    RoomType LastEnterRoomType{};
    RoomInfoPtr LastEnterFriendRoomInfo;
};

/// The games that a row of home can lead to.
enum class QuizFeedType { OX, Jump, Battle, Exam, King, Challenge };

/// Work that other screens leave for home's next start.
struct HomeFlags : NonMonoSingletonBase<HomeFlags> {
    void SetUnlockAction(bool inUnlockAction, QuizFeedType type) {
        IsUnlockAction = inUnlockAction;
        IsUnlockActionRoomType = type;
    }

    /// The guest reminder has not been shown in this run.
    bool s_FirstLoadBuildingScene = true;
    /// The learner left the last lesson saying that it was too hard or too easy; home holds its popups back.
    bool isDifficultyReported = false;
    bool s_ShowDailyPlanPopup = false;
    /// Home is to press the classroom's button by itself.
    bool s_DirectStudy = false;
    /// Home has not finished starting; links and push messages wait for that.
    bool s_WaitForNextInit = true;
    /// The lesson was started from the card collection, to which home returns.
    bool IsFromMyCard = false;
    /// A lesson has just unlocked a game's room.
    bool IsUnlockAction = false;
    QuizFeedType IsUnlockActionRoomType{};
    /// What the next arrival at home tells the learner once, when the last one was left for a fresh home at once.
    QString arrivalNote;
};

struct Street : NonMonoSingletonBase<Street> {
    /// The learner's cards in all courses.
    int TotalObtainCardCount = 0;
};

/// An attendance bonus that waits until home has shown it.
struct PendingAttendance : NonMonoSingletonBase<PendingAttendance> {
    bool s_EnableAttendance = false;
    int s_AttendanceCount = 0;
};
