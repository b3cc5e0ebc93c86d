#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "model/MyAccount.h"
#include "protocol/Answering.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"

#include <QQuickItem>

namespace {

/// A learner five hours behind UTC, whose day the server counts study time in: it turns at 05:00 UTC, while the
/// service's day is half way through.
constexpr int HoursBehindUtc = 5;
constexpr int GoalSeconds = 600;

class DailyGoal : public Journey {
protected:
    DailyGoal() {
        app.signIn();
        m_learner = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
        app.quit();
        // The game's clock and zone last until it quits.
        WallClock::setTimeZone(QTimeZone(-HoursBehindUtc * 3600));
        setClock(LateEvening);
        app.server.db().run("UPDATE learners SET daily_goal_seconds = ? WHERE id = ?", GoalSeconds, m_learner);
    }

    void setClock(const QDateTime& time) {
        WallClock::set(time);
        app.server.setClock(time);
    }

    /// What the server holds of the learner's day that LateEvening falls in, before the sign-in.
    void studiedToday(int seconds, bool isRewarded) {
        const qint64 day = WallClock::toLocal(LateEvening).date().toJulianDay();
        app.server.db().run("INSERT INTO study_days VALUES (?, ?, ?, ?)", m_learner, day, seconds, isRewarded);
        if (isRewarded)
            app.server.db().run("INSERT INTO daily_goal_rewards VALUES (?, ?)", m_learner, day);
    }

    /// One lesson, from home's start button back to home.
    void studyALesson() {
        app.tap("Building/bt_Start");
        passTheReadyPopupsPreview(app);
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
        playToResult(app);
        returnHome(app);
        app.step(1);
    }

    int serverSeconds() {
        return app.server.db()
            .value<int>("SELECT seconds FROM study_days WHERE learner_id = ? ORDER BY day DESC LIMIT 1", m_learner)
            .value_or(0);
    }
    int goldKeys() { return *app.server.db().value<int>("SELECT gold_keys FROM learners WHERE id = ?", m_learner); }
    QString topBarMinutes() { return app.waitForText("Building/t_DailyLearningGoal"); }
    double gauge() { return app.waitFor("Building/pb_DailyLearningGoal")->property("value").toDouble(); }

    /// 23:50 where the learner is.
    static inline const QDateTime LateEvening{QDate(2026, 5, 5), QTime(4, 50), Qt::UTC};
    qint64 m_learner = 0;
};

TEST_F(DailyGoal, IsCelebratedOnTheLessonThatReachesItAndNotAgainThatDay) {
    studiedToday(GoalSeconds - 1, false);
    app.signIn();
    const int keys = goldKeys();
    EXPECT_EQ(topBarMinutes(), "9m");

    studyALesson();
    app.waitFor("Popup_UGUI_Reward");
    const int reward = CalcUtil::GetDailyGoalLearningReward(GoalSeconds);
    EXPECT_EQ(goldKeys(), keys + reward);
    EXPECT_EQ(app.waitForText("Popup_UGUI_Reward/rewardDesc"), QString("+%1").arg(reward));
    app.step(3.5);
    app.tapAt({540, 1500});
    app.waitUntilGone("Popup_UGUI_Reward");
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey"), QString::number(keys + reward)) << "the purse holds the reward";

    studyALesson();
    EXPECT_FALSE(app.isShown("Popup_UGUI_Reward")) << "the next lesson's answer keeps the reward taken";
    EXPECT_EQ(MyAccount::DailyLearningTime(), serverSeconds());
    EXPECT_EQ(gauge(), 1);
    EXPECT_EQ(goldKeys(), keys + CalcUtil::GetDailyGoalLearningReward(GoalSeconds));
}

// The result leads on into the next card without home, whose answers send the whole balance of keys, the goal's
// among them.
TEST_F(DailyGoal, ItsKeysReachThePurseOnceWhenTheLearnerGoesOnWithoutHome) {
    constexpr int Level3Exp = 130; // from which a hint costs keys
    app.server.db().run("UPDATE learners SET exp = ?, gold_keys = 100 WHERE id = ?", Level3Exp, m_learner);
    for (int card = 1; card <= 6; ++card)
        app.server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes) VALUES (?, ?, ?, ?)",
                            m_learner, ContentsType::EverydayLife, card, card <= 4 ? 0b11 : 0b01);
    studiedToday(GoalSeconds - 1, false);
    app.signIn();
    const int keys = goldKeys();

    app.tap("bt_StartReview");
    passTheReadyPopupsPreview(app);
    app.tap("Popup_ReadyLearning1/bt_Start");
    waitForQuestion(app);
    playToResult(app);
    ASSERT_EQ(goldKeys(), keys + CalcUtil::GetDailyGoalLearningReward(GoalSeconds)) << "the server paid the goal";
    app.tap("UIResult/bt_Continue");
    waitForQuestion(app);
    app.tap("bt_Hint");
    app.waitUntil([&] { return goldKeys() < keys + CalcUtil::GetDailyGoalLearningReward(GoalSeconds); }, "the hint");
    playToResult(app);
    returnHome(app);
    app.step(1);
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey"), QString::number(goldKeys()))
        << "the goal's keys once, and the hint's cost";
}

// The learner reached the next day's goal while in a time zone ahead and was paid for it then; back here, reaching
// today's goal pays nothing, and home neither celebrates keys nor adds them to the purse.
TEST_F(DailyGoal, AGoalReachedOnADayPaidAheadShowsNoKeys) {
    studiedToday(GoalSeconds - 1, false);
    const qint64 today = WallClock::toLocal(LateEvening).date().toJulianDay();
    app.server.db().run("INSERT INTO daily_goal_rewards VALUES (?, ?)", m_learner, today + 1);
    app.signIn();
    const int keys = goldKeys();

    studyALesson();
    app.step(4);
    ASSERT_GE(serverSeconds(), GoalSeconds);
    EXPECT_EQ(goldKeys(), keys) << "the server paid nothing";
    EXPECT_FALSE(app.isShown("Popup_UGUI_Reward"));
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey"), QString::number(keys));
    EXPECT_EQ(gauge(), 1) << "the goal is reached all the same";
    app.screenshot("DailyGoal_PaidAhead");
}

// Changed on another phone, the goal that the server counts pays fewer keys than this phone's would: the celebration
// shows the keys that the server said it paid, as the purse does.
TEST_F(DailyGoal, ItsCelebrationShowsTheKeysThatTheServerPaid) {
    constexpr int OtherPhonesGoal = 300;
    const int paid = CalcUtil::GetDailyGoalLearningReward(OtherPhonesGoal);
    ASSERT_NE(paid, CalcUtil::GetDailyGoalLearningReward(GoalSeconds));
    studiedToday(GoalSeconds - 1, false);
    app.signIn();
    const int keys = goldKeys();
    app.server.db().run("UPDATE learners SET daily_goal_seconds = ? WHERE id = ?", OtherPhonesGoal, m_learner);

    studyALesson();
    EXPECT_EQ(app.waitForText("Popup_UGUI_Reward/rewardDesc"), QString("+%1").arg(paid));
    EXPECT_EQ(goldKeys(), keys + paid);
    EXPECT_EQ(MyAccount::GoldKey(), keys + paid);
    app.screenshot("DailyGoal_PaidKeys", 3);
}

// A server whose answer names no keys for the goal that it reports paid has paid this phone's goal.
TEST_F(DailyGoal, AServerThatNamesNoKeysHasPaidTheGoal) {
    studiedToday(GoalSeconds - 1, false);
    app.signIn();
    const int keys = MyAccount::GoldKey();
    constexpr int Rewarded = int(UserInfoExFlag::CompletedDailyLearningReward);
    app.server.answer<ThPacket::Answering::AnsweringResultReq>(
        {.success = true, .userExp = MyAccount::Exp(), .userInfoExFlag = UtilApp::SetBitArray(0, Rewarded, true)});

    studyALesson();
    const int reward = CalcUtil::GetDailyGoalLearningReward(GoalSeconds);
    EXPECT_EQ(app.waitForText("Popup_UGUI_Reward/rewardDesc"), QString("+%1").arg(reward));
    EXPECT_EQ(MyAccount::GoldKey(), keys + reward);
}

TEST_F(DailyGoal, StartsAgainWithTheServersDayAndPromisesNoKeysItDidNotPay) {
    studiedToday(30 * 60, true);
    app.signIn();
    const int keys = goldKeys();
    EXPECT_EQ(topBarMinutes(), "30m");

    // Just past the learner's midnight the lesson counts into a new day, on both sides.
    setClock(LateEvening.addSecs(15 * 60));
    studyALesson();
    ASSERT_LT(serverSeconds(), GoalSeconds);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Reward"));
    EXPECT_EQ(MyAccount::DailyLearningTime(), serverSeconds());
    EXPECT_EQ(topBarMinutes(), QString::number(serverSeconds() / 60) + "m");
    EXPECT_NEAR(gauge(), double(serverSeconds()) / GoalSeconds, 0.01) << "the new day's goal is not reached yet";
    app.screenshot("DailyGoal_NewDay");
    EXPECT_EQ(goldKeys(), keys);
}

// Home left open over the learner's midnight, with no lesson after it, shows the new day's study: none yet, and the
// goal still to reach, as the server now counts it.
TEST_F(DailyGoal, HomeLeftOpenOverMidnightStartsTheNewDayOnTheTopBar) {
    studiedToday(30 * 60, true);
    app.signIn();
    ASSERT_EQ(topBarMinutes(), "30m");
    ASSERT_EQ(gauge(), 1);

    setClock(LateEvening.addSecs(15 * 60));
    app.step(15);
    EXPECT_EQ(topBarMinutes(), "0m");
    EXPECT_EQ(gauge(), 0);
    app.screenshot("DailyGoal_HomeOverMidnight");
}

} // namespace
