#include "events/notices/EventChannelController.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"

#include <functional>

// A screen that opens from the server's answer opens only where the learner still stands: an answer that comes once
// they have gone on by their own taps, while nothing held the screen, opens nothing over where they are now.

namespace {

class LateScreens : public Journey {
protected:
    LateScreens() { app.signIn(); }

    /// Refuses the next request to that operation, which goes again a while later, and waits until it has.
    void failOnce(const QString& operation, const std::function<void()>& ask, const std::function<void()>& goOn) {
        const int before = app.server.count(operation);
        app.server.inject(operation, {.refuses = true});
        ask();
        app.waitUntil([&] { return app.server.count(operation) == before + 1; }, "the first try");
        goOn();
        app.waitUntil([&] { return app.server.count(operation) == before + 2; }, "the try again", 15);
        app.step(1);
    }

    /// Makes the learner the leader of a group of their own, through its founding.
    void foundAGroup() {
        app.setGoldKeysOnServer(30);
        app.quit();
        app.signIn();
        app.tap("bt_Group");
        app.tap("bt_Create");
        app.type("Popup_UGUI_GroupCreate/input", "Owls");
        app.tap("Popup_UGUI_GroupCreate/bt_Create");
        app.waitUntilGone("Popup_UGUI_Group");
    }
};

// The group's ranking and its management wait for no busy sign: a tap on back, or on into a lesson, reaches the
// screen before the answer.
TEST_F(LateScreens, AGroupScreenAnsweredAfterTheLearnerLeftTheGroupsOpensNothing) {
    const struct {
        const char* name;
        bool leads;
        const char* page;
        const char* button;
        const char* operation;
        const char* popup;
        std::function<void()> goOn;
    } cases[] = {
        {"the ranking, then back", false, "BeforeJoinUI", "bt_GroupRanking", "StudyGroupRankingReq",
         "Popup_UGUI_GroupRank",
         [&] {
             app.back();
             app.waitUntilGone("Popup_UGUI_Group");
         }},
        {"the management, then into a lesson", true, "JoinedUI", "bt_Manage", "StudyGroupAdminInfoReq",
         "Popup_UGUI_GroupManage", [&] { startLesson(app); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.leads)
            foundAGroup();
        app.tap("bt_Group");
        app.waitFor(QString("Popup_UGUI_Group/") + c.page);
        const int before = app.server.count(c.operation);
        app.whileHeld(c.operation, [&] {
            app.tap(c.button);
            app.waitUntil([&] { return app.server.count(c.operation) == before + 1; }, "the screen asked for");
            c.goOn();
        });
        app.step(3);
        app.screenshot(QString("LateGroupScreen%1").arg(c.leads ? "Lesson" : "Home"));
        EXPECT_FALSE(app.isShown(c.popup)) << "opened over where the learner went";
    }
}

// A group's record, tapped in the list of groups, comes slowly: a learner who has gone on to their friends meanwhile
// is not shown it over them.
TEST_F(LateScreens, AGroupsRecordAnsweredOnceTheLearnerWentOnOpensNothing) {
    app.tap("bt_Group");
    app.waitFor("Popup_UGUI_Group/BeforeJoinUI");
    const int before = app.server.count("OtherStudyGroupInfoReq");
    app.whileHeld("OtherStudyGroupInfoReq", [&] {
        app.tap(JourneyFriends::portraitOf(app, "Travel"));
        app.waitUntil([&] { return app.server.count("OtherStudyGroupInfoReq") == before + 1; }, "the record asked for");
        app.back();
        app.waitUntilGone("Popup_UGUI_Group");
        app.tap("bt_Friends");
        app.waitFor("Popup_UGUI_Friends");
    });
    app.step(3);
    EXPECT_FALSE(app.isShown("Popup_UGUI_GroupInfo")) << "opened over the friends";
    EXPECT_TRUE(app.isShown("Popup_UGUI_Friends"));
}

// A friend's profile whose first try failed opens with the try again only if the learner waited for it.
TEST_F(LateScreens, AProfileRetriedAfterAFailureOpensOnlyIfTheLearnerStayedWhereTheyAskedForIt) {
    const struct {
        const char* since;
        std::function<void()> goOn;
        bool opens;
    } cases[] = {
        {"the learner waited", [] {}, true},
        {"the learner went on to the groups",
         [&] {
             app.back();
             app.waitUntilGone("Popup_UGUI_Friends");
             app.tap("bt_Group");
             app.waitFor("Popup_UGUI_Group");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.since);
        app.tap("bt_Friends");
        app.waitFor("Popup_UGUI_Friends");
        failOnce("OtherUserInfoReq", [&] { app.tap(JourneyFriends::portraitOf(app, "Mateo")); }, c.goOn);
        EXPECT_EQ(app.isShown("Popup_UGUI_MyInfo"), c.opens);
        if (!c.opens)
            EXPECT_TRUE(app.isShown("Popup_UGUI_Group"));
        app.backToHome();
    }
}

// The week's report card, asked for on arrival at home, waits for home: it does not open over a lesson.
TEST_F(LateScreens, TheWeeksReportCardDoesNotOpenOverALessonEnteredBeforeItsAnswer) {
    MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::NewWeeklyStart, true);
    failOnce(
        "LMSLogDataReq", [] { EventChannelController::ProcessEvent(); },
        [&] {
            app.waitUntil([&] { return !app.isWaiting(); }, "touches let through");
            startLesson(app);
        });
    EXPECT_FALSE(app.isShown("Popup_UGUI_ReportCard")) << "opened over the lesson";
    app.screenshot("LateReportCardInLesson");
    // The card is asked for again at the next arrival, and comes then; the new week has been told already.
    playToResult(app);
    returnHome(app);
    app.waitFor("Popup_UGUI_ReportCard");
    EXPECT_FALSE(app.showsText("A new week has begun!")) << "told again";
    app.screenshot("LateReportCardAtHome");
}

// A card that came while the day's attendance stood in front waits behind it; a lesson entered meanwhile drops the
// queue, and the card comes at the next arrival home instead of never.
TEST_F(LateScreens, TheWeeksReportCardQueuedBehindAnotherScreenComesAtTheNextArrivalIfALessonIsEnteredMeanwhile) {
    MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::NewWeeklyStart, true);
    PendingAttendance::Instance().s_EnableAttendance = true;
    PendingAttendance::Instance().s_AttendanceCount = 1;
    const int before = app.server.count("LMSLogDataReq");
    EventChannelController::ProcessEvent();
    app.waitFor("Popup_UGUI_Attendance");
    app.waitUntil([&] { return app.server.count("LMSLogDataReq") == before + 1; }, "the card asked for");
    app.step(3);
    EXPECT_FALSE(app.isShown("Popup_UGUI_ReportCard")) << "opened over the attendance";
    startLesson(app);
    playToResult(app);
    returnHome(app);
    app.waitFor("Popup_UGUI_ReportCard");
    app.screenshot("QueuedReportCardAtHome");
}

// Friends' news, asked for on arrival at home, opens by itself: an answer that comes once the learner has gone into a
// lesson opens nothing over it.
TEST_F(LateScreens, FriendsNewsAnsweredOnceTheLearnerIsInALessonDoesNotOpenOverIt) {
    letAFriendsNewsCome(app);
    app.quit();
    failOnce("FriendNewsReq_V2", [&] { app.signIn(); }, [&] { startLesson(app); });
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "opened over the lesson";
    app.screenshot("LateFriendsNewsInLesson");
    // It comes at the next arrival instead.
    playToResult(app);
    returnHome(app);
    app.waitFor("Popup_UGUI_FriendsNews/t_News");
    EXPECT_TRUE(app.showsText("studied card No."));
}

// Learners to study with are offered by themselves to one without friend rooms, as they arrive at home: an offer
// answered once the learner is in a lesson is not made over it.
TEST_F(LateScreens, LearnersOfferedOnceTheLearnerIsInALessonAreNotOfferedOverIt) {
    app.server.db().run("DELETE FROM friend_rooms");
    app.quit();
    failOnce("TodayRecommendedMemberReq", [&] { app.signIn(); }, [&] { startLesson(app); });
    EXPECT_FALSE(app.isShown("Popup_UGUI_RecommendFriends")) << "offered over the lesson";
}

} // namespace
