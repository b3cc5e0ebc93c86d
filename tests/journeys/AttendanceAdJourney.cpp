#include "account/settings/notices/Popup_GDPR.h"
#include "account/signin/LoginManager.h"
#include "events/attendance/Popup_UGUI_Attendance.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Etc.h"
#include "server/Database.h"
#include "services/ads/AppLovinMaxManager.h"
#include "support/JourneyAttendance.h"
#include "tables/progress/AttendanceTable.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

/// The bonus ad of the day's attendance, which opens on arrival at home with the friends' news queued behind it. The
/// ad that the learner asked for comes first, with the question that may go before it, and the news only after it.
class AttendanceAd : public AttendanceJourney {
protected:
    AttendanceAd() : AttendanceJourney(Noon, Edition::Korean) {}

    /// Comes back the next day, when the friends have news, and asks for the ad once the attendance may close.
    void returnAndAskForTheAd() {
        comeBack(Noon.addDays(1));
        askForTheAd();
    }

    void askForTheAd() {
        app.step(Popup_UGUI_Attendance::StampDelay + Popup_UGUI_Attendance::StampSeconds + 0.5);
        app.waitUntil([] { return AppLovinMaxManager::Instance().isAdReady(); }, "an ad");
        app.tap("Popup_UGUI_Attendance/bt_Ads");
        app.waitUntilGone("Popup_UGUI_Attendance");
    }

    /// The front popup, past the toast and the spinner that stand over everything for a moment.
    static QString front() {
        const QList<PopupBaseImpl*> open = PopupBaseManager::PopupList();
        for (auto popup = open.crbegin(); popup != open.crend(); ++popup) {
            if (!QStringList{"Popup_ToastMessage", "Popup_UGUI_Spinner"}.contains((*popup)->name()))
                return (*popup)->name();
        }
        return {};
    }

    /// Watches the ad to its end, with the news still waiting, and sees the news come after the reward.
    void watchTheAdThenTheNews() {
        app.waitFor("Popup_RewardedAd");
        app.step(1);
        EXPECT_EQ(front(), "Popup_RewardedAd");
        EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "the news waits for the ad";
        app.waitUntil([this] { return app.server.count("AdRewardAttendanceReq") > 0; }, "the bonus asked for", 60);
        app.waitFor("Popup_UGUI_FriendsNews/t_News");
        EXPECT_EQ(front(), "Popup_UGUI_FriendsNews");
    }

    static int dayOne() { return AttendanceTable::GetAttendanceRewardItem(1)->itemCount; }

    static inline const QDateTime Noon{QDate(2026, 5, 4), QTime(12, 0), Qt::UTC};
};

TEST_F(AttendanceAd, ALearnerNeverAskedAnswersTheConsentQuestionBeforeTheNewsComes) {
    returnAndAskForTheAd();
    app.waitFor("Popup_GDPR");
    app.step(1);
    EXPECT_EQ(front(), "Popup_GDPR");
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "the news waits for the answer";
    app.screenshot("AttendanceAdConsent");
    app.tap("Popup_GDPR/bt_Agree");
    watchTheAdThenTheNews();
}

TEST_F(AttendanceAd, ALearnerWhoHasAnsweredSeesTheAdBeforeTheNews) {
    Popup_GDPR::setConsent(false);
    returnAndAskForTheAd();
    EXPECT_FALSE(app.isShown("Popup_GDPR"));
    watchTheAdThenTheNews();
}

// The bonus is paid once for each attendance: one that has been claimed already, as on another phone, adds nothing to
// the purse, and no word of a reward comes.
TEST_F(AttendanceAd, ThePurseShowsTheBonusOnlyWhenTheServerPaysIt) {
    Popup_GDPR::setConsent(false);
    for (const bool claimedBefore : {false, true}) {
        SCOPED_TRACE(claimedBefore ? "claimed before" : "first claim");
        comeBack(Noon.addDays(claimedBefore ? 2 : 1));
        if (claimedBefore)
            app.server.db().run("INSERT INTO daily_ad_rewards SELECT learner_id, 'attendance', last_day "
                                "FROM attendance_cycles WHERE learner_id = ?",
                                m_learner);
        const int shown = MyAccount::Ruby();
        const int asked = app.server.count("AdRewardAttendanceReq");
        askForTheAd();
        app.waitFor("Popup_RewardedAd");
        app.waitUntil([&] { return app.server.count("AdRewardAttendanceReq") > asked; }, "the bonus asked for", 60);
        app.step(0.5);
        const int stored = *app.server.db().value<int>("SELECT rubies FROM learners WHERE id = ?", m_learner);
        EXPECT_EQ(MyAccount::Ruby(), stored);
        EXPECT_EQ(MyAccount::Ruby(), claimedBefore ? shown : shown + dayOne()) << "the first day's rubies";
        EXPECT_EQ(app.isShown("Popup_ToastMessage"), !claimedBefore) << "the word of the reward";
    }
}

// A server whose answer names nothing tells not whether it paid: the purse shows the rubies that it holds, and the
// word of the reward comes only if taking them made the purse grow. A purchase's balance that lands while the claim
// is on its way is no bonus.
TEST_F(AttendanceAd, AnAnswerThatNamesNothingLeavesThePurseAtTheServersBalance) {
    Popup_GDPR::setConsent(false);
    app.server.answer<ThPacket::Etc::AdRewardAttendanceReq>({});
    struct Case {
        const char* name;
        bool paid;
        int bought; // the rubies of a purchase that lands meanwhile
    };
    int day = 0;
    for (const auto& [name, paid, bought] : {Case{"claimed before", false, 0}, Case{"paid", true, 0},
                                             Case{"claimed before, a purchase meanwhile", false, 5}}) {
        SCOPED_TRACE(name);
        comeBack(Noon.addDays(++day));
        const int asked = app.server.count("AdRewardAttendanceReq");
        if (bought > 0)
            app.server.inject(
                "AdRewardAttendanceReq",
                {.answerDelayMs = 600000, .body = ThPacket::serialize(ThPacket::Etc::AdRewardAttendanceAck{})});
        askForTheAd();
        const int shown = MyAccount::Ruby(); // with the day's own reward, where that is rubies
        app.waitFor("Popup_RewardedAd");
        if (paid)
            app.server.db().run("UPDATE learners SET rubies = rubies + ? WHERE id = ?", dayOne(), m_learner);
        app.waitUntil([&] { return app.server.count("AdRewardAttendanceReq") > asked; }, "the bonus asked for", 60);
        if (bought > 0) {
            app.server.db().run("UPDATE learners SET rubies = rubies + ? WHERE id = ?", bought, m_learner);
            MyAccount::SetRuby(shown + bought);
            app.server.heal();
        }
        app.step(1);
        EXPECT_EQ(MyAccount::Ruby(), shown + (paid ? dayOne() : 0) + bought);
        EXPECT_EQ(app.waitForText("TopUI/t_Ruby"), QString::number(MyAccount::Ruby()));
        EXPECT_EQ(app.isShown("Popup_ToastMessage"), paid) << "the word of the reward";
    }
}

// The attendance opens once a day: with no ad to be had the offer stays open, with word of why, until one has come.
TEST_F(AttendanceAd, WithNoAdReadyTheOfferStaysUntilOneComes) {
    Popup_GDPR::setConsent(false);
    app.server.inject("services/ads/", {.times = TestServer::Always, .status = 503});
    comeBack(Noon.addDays(1));
    app.step(Popup_UGUI_Attendance::StampDelay + Popup_UGUI_Attendance::StampSeconds + 0.5);
    app.tap("Popup_UGUI_Attendance/bt_Ads");
    app.waitUntilTextShows("No ad is ready yet. Try again in a moment.");
    EXPECT_TRUE(app.isShown("Popup_UGUI_Attendance/bt_Ads"));
    app.screenshot("AttendanceAdNotReady");
    app.server.heal();
    askForTheAd();
    watchTheAdThenTheNews();
}

// A learner who signs out with the consent question open asked for the ad no more: neither the question nor the ad
// comes over the sign-in screen, and nothing is claimed.
TEST_F(AttendanceAd, SigningOutAtTheConsentQuestionDropsTheAd) {
    returnAndAskForTheAd();
    app.waitFor("Popup_GDPR");
    LoginManager::Instance().Logout(false, Callback<>::permanent(&LoadLevelController::LoadLevelStart));
    app.waitFor("Popup_Login");
    app.step(8);
    EXPECT_FALSE(app.isShown("Popup_GDPR"));
    EXPECT_FALSE(app.isShown("Popup_RewardedAd"));
    EXPECT_EQ(app.server.count("AdRewardAttendanceReq"), 0);
}

} // namespace
