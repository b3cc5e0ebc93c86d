#include "core/WallClock.h"
#include "events/attendance/Popup_UGUI_Attendance.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Common.h"
#include "support/JourneyAttendance.h"
#include "support/JourneyHome.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <QPointer>

namespace {

/// Counts how often a popup opens, whenever and in whatever order it comes: one that closes and opens again counts
/// twice.
class Openings {
public:
    explicit Openings(QString name) : m_name(std::move(name)) {
        QObject::connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, &m_watch, [this] { look(); });
        look();
    }

    int count() const { return m_count; }

private:
    void look() {
        QList<QPointer<PopupBaseImpl>> open;
        for (PopupBaseImpl* popup : PopupBaseManager::PopupList()) {
            if (popup->name() != m_name)
                continue;
            // A pointer to one that has gone is null, so that another made at its address counts as new.
            if (!m_open.contains(popup))
                ++m_count;
            open.append(popup);
        }
        m_open = open;
    }

    QString m_name;
    QObject m_watch;
    QList<QPointer<PopupBaseImpl>> m_open;
    int m_count = 0;
};

/// A learner who studied on the Monday of one week comes back on the Monday of the next.
class NewWeek : public AttendanceJourney {
protected:
    NewWeek() : AttendanceJourney(Monday), m_firstDay(MyAccount::ServersToday().toJulianDay()) {}

    static inline const QDateTime Monday{QDate(2026, 5, 4), QTime(12, 0), Qt::UTC};
    /// The day of that first sign-in as the server counts the learner's days, by the phone's zone.
    const qint64 m_firstDay;

    void comeBackNextWeek(const std::function<void()>& meanwhile = {}) {
        comeBack(Monday.addDays(7), [&] {
            app.server.db().run("REPLACE INTO study_days VALUES (?, ?, 900, 0)", m_learner, m_firstDay);
            if (meanwhile)
                meanwhile();
        });
    }

    void closeAttendance() {
        app.step(Popup_UGUI_Attendance::StampDelay + Popup_UGUI_Attendance::StampSeconds);
        app.tap("Popup_UGUI_Attendance/bt_Close");
        app.waitUntilGone("Popup_UGUI_Attendance");
        app.step(0.5);
        app.closeFriendsNews(); // if it came after the attendance, before the card
    }
};

TEST_F(NewWeek, TheFirstArrivalOfANewWeekSaysSoAndShowsTheWeekJustPast) {
    comeBackNextWeek([&] {
        // A card reviewed last Monday was reviewed again this morning, its last study.
        app.server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes, last_studied) "
                            "SELECT id, course, 1, 3, ? FROM learners WHERE id = ?",
                            Monday.addDays(7).addSecs(-3600), m_learner);
        app.server.db().run("INSERT INTO card_review_days SELECT learner_id, course, card, ? FROM user_cards "
                            "WHERE learner_id = ?",
                            m_firstDay, m_learner);
    });
    EXPECT_TRUE(app.showsText("A new week has begun!"));
    closeAttendance();

    app.waitFor("Popup_UGUI_ReportCard");
    app.screenshot("NewWeekReportCard");
    EXPECT_EQ(app.waitForText("tmp_Title"), "Weekly report");
    EXPECT_EQ(app.textOf("tmp_Value", 1), "1") << "last week's reviewed card, reviewed again since";
    EXPECT_EQ(app.textOf("tmp_Value", 2), "15:00") << "last week's study time";
    EXPECT_EQ(app.textOf("tmp_Value", 3), "1") << "last week's day";
    EXPECT_EQ(app.textOf("tmp_Comparison", 3), "(+1)") << "against the week before, when the learner had not come";
    app.tap("Popup_UGUI_ReportCard/bt_Close");
    app.waitUntilGone("Popup_UGUI_ReportCard");
    EXPECT_EQ(app.server.count("LMSLogDataReq"), 1);

    // The week has been told: coming back later that day, home shows no toast and no card.
    app.quit();
    setClocks(Monday.addDays(7).addSecs(3600));
    app.launch();
    app.waitForHome();
    app.step(1);
    EXPECT_FALSE(app.showsText("A new week has begun!"));
    EXPECT_EQ(app.server.count("LMSLogDataReq"), 1);
}

// A guide that ends runs home's notices again while the week's card still waits behind the attendance: the new week is
// told once, and its card comes once.
TEST_F(NewWeek, ANewWeekIsToldOnceThoughHomesNoticesRunAgainBeforeItsCard) {
    comeBackNextWeek();
    EXPECT_TRUE(app.showsText("A new week has begun!"));
    app.waitUntil([&] { return !app.showsText("A new week has begun!"); }, "the toast gone", 5);
    emit TutorialController::Instance().homeNoticesReleased();
    app.step(0.5);
    EXPECT_FALSE(app.showsText("A new week has begun!")) << "told again";
    closeAttendance();
    app.tap(app.waitFor("Popup_UGUI_ReportCard/bt_Close"));
    app.waitUntilGone("Popup_UGUI_ReportCard");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_ReportCard")) << "a second card";
}

// Home's notices run again while the week's card is on its way a second time: an answer that comes once the learner
// has seen the card and closed it opens no second one.
TEST_F(NewWeek, TheWeeksCardAskedForTwiceComesOnceThoughTheSecondAnswerComesAfterItClosed) {
    comeBackNextWeek();
    const Openings cards("Popup_UGUI_ReportCard");
    // The arrival's own ask is answered, and its card waits behind the attendance.
    app.waitUntil([&] { return app.server.count("LMSLogDataReq") == 1; }, "the card asked for");
    app.step(1);
    app.server.inject("LMSLogDataReq", {.times = 2, .refuses = true});
    emit TutorialController::Instance().homeNoticesReleased();
    closeAttendance();
    app.closeWeeklyReport(); // and the news, which may come before the card or after it
    ASSERT_LT(app.server.count("LMSLogDataReq"), 4) << "the second answer came before the card had closed";
    app.waitUntil([&] { return app.server.count("LMSLogDataReq") == 4; }, "the card answered again", 20);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_ReportCard")) << "a second card";
    EXPECT_EQ(cards.count(), 1);
}

// The same for the friends' news, which waits behind the attendance while home's notices ask for it again.
TEST_F(NewWeek, TheFriendsNewsAskedForTwiceComesOnceThoughTheSecondAnswerComesAfterItClosed) {
    const int before = app.server.count("FriendNewsReq_V2") + 1;
    comeBackNextWeek();
    const Openings news("Popup_UGUI_FriendsNews");
    // The arrival's own ask is answered, and its news waits behind the attendance, before the card or after it as
    // their answers came.
    app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == before; }, "the news asked for");
    app.step(1);
    app.server.inject("FriendNewsReq_V2", {.times = 2, .refuses = true});
    emit TutorialController::Instance().homeNoticesReleased();
    app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == before + 1; }, "the news asked again");
    closeAttendance();
    app.closeWeeklyReport(); // and the news, wherever it came
    ASSERT_EQ(news.count(), 1) << "the arrival's news, once the attendance had closed";
    ASSERT_LT(app.server.count("FriendNewsReq_V2"), before + 3) << "the second answer came before the news had closed";
    app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == before + 3; }, "the news answered again", 20);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "a second time";
    EXPECT_EQ(news.count(), 1);
}

// The week's card fails to come, and the learner switches course meanwhile. The other course's info comes without the
// new week's bit, which the server sets in the week's first info only; the card is still owed, the other course's
// home asks for it too, and it opens there once the connection holds, without a second word of the new week.
TEST_F(NewWeek, TheWeeksCardThatFailedToComeBeforeACourseSwitchComesAtTheNextHome) {
    comeBackNextWeek([&] { app.server.inject("LMSLogDataReq", {.times = TestServer::Always, .refuses = true}); });
    closeAttendance();
    app.waitUntil([&] { return !app.isWaiting(); }, "touches let through");
    switchCourse(app, ContentsType::FirstWords);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_ReportCard")) << "a card the server never gave";

    app.server.heal();
    app.waitFor("Popup_UGUI_ReportCard", 15);
    EXPECT_FALSE(app.showsText("A new week has begun!")) << "told again";
    app.screenshot("NewWeekReportCardAfterACourseSwitch");
    EXPECT_EQ(app.waitForText("tmp_Title"), "Weekly report");
    app.tap("Popup_UGUI_ReportCard/bt_Close");
    app.waitUntilGone("Popup_UGUI_ReportCard");
    EXPECT_FALSE(MyAccount::HasFlag(ContentsNoticeFlag::NewWeeklyStart)) << "the card still owed once it has opened";
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_ReportCard")) << "a second card";
}

} // namespace
