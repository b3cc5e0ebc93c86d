#include "core/WallClock.h"
#include "events/attendance/Popup_UGUI_Attendance.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "model/MyAccount.h"
#include "server/Database.h"
#include "services/ads/AppLovinMaxManager.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "support/JourneyAttendance.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "tables/StringTable.h"
#include "ui/theme/ColorManager.h"

#include <QQuickItem>

namespace {

class DailyAttendance : public AttendanceJourney {
protected:
    DailyAttendance() : AttendanceJourney(Noon) {}

    /// Comes back the next day, after `attended` days of the cycle.
    void returnAfter(int attended, std::optional<CountryType> country = {}, int points = 0) {
        comeBack(Noon.addDays(1), [&] {
            const qint64 yesterday = WallClock::toServiceTime(Noon).date().toJulianDay();
            app.server.db().run("UPDATE attendance_cycles SET day = ?, last_day = ? WHERE learner_id = ?", attended,
                                yesterday, m_learner);
            if (country)
                app.server.db().run("UPDATE learners SET country = ?, vip_points = ? WHERE id = ?", *country, points,
                                    m_learner);
        });
    }

    bool isStamped(int day) const {
        return app.isShown("Popup_UGUI_Attendance/AttendanceItem_" + QString::number(day) + "/sp_Check");
    }

    static inline const QDateTime Noon{QDate(2026, 5, 4), QTime(12, 0), Qt::UTC};
};

TEST_F(DailyAttendance, TheThirdDayStampsTheFirstTwoClosesAfterItsStampAndShowsOnce) {
    returnAfter(2);
    EXPECT_TRUE(isStamped(1));
    EXPECT_TRUE(isStamped(2));
    EXPECT_TRUE(app.isShown("Popup_UGUI_Attendance/AttendanceItem_1/sp_Reward")) << "the reward stays under the check";
    EXPECT_FALSE(isStamped(3)) << "today's stamp comes down after a second";
    EXPECT_FALSE(app.isShown("Popup_UGUI_Attendance/bt_Close"));
    app.back();
    app.step(Popup_UGUI_Attendance::StampDelay + 0.5);
    EXPECT_TRUE(isStamped(3));
    EXPECT_TRUE(app.isShown("Popup_UGUI_Attendance")) << "the back key waits for the stamp too";
    EXPECT_FALSE(app.isShown("Popup_UGUI_Attendance/bt_Close"));
    app.screenshot("Attendance");
    app.step(Popup_UGUI_Attendance::StampSeconds);
    app.tap("Popup_UGUI_Attendance/bt_Close");
    app.waitUntilGone("Popup_UGUI_Attendance");

    // The friends' news waited behind the attendance.
    app.step(0.5);
    app.closeFriendsNews();

    // The first cycle is the welcome week's.
    app.tap("bt_AttendanceEvent");
    app.waitFor("Popup_UGUI_AttendanceEvent");
    EXPECT_TRUE(app.isShown("Popup_UGUI_AttendanceEvent/AttendanceItem_2/sp_Check"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_AttendanceEvent/AttendanceItem_3/sp_Check")) << "today is marked apart";
    // A day done before today keeps its reward under the check, greyed.
    const auto tintOf = [&](int day) {
        const QString reward = "Popup_UGUI_AttendanceEvent/AttendanceItem_" + QString::number(day) + "/sp_Reward";
        EXPECT_TRUE(app.isShown(reward)) << day;
        return app.waitFor(reward)->property("tint").value<QColor>();
    };
    EXPECT_EQ(tintOf(2), ColorManager::Color(ColorType::Col_LightGrey));
    EXPECT_EQ(tintOf(3), QColor(Qt::white));
    EXPECT_EQ(tintOf(4), QColor(Qt::white));
    // The fifth day gives an item of the shop's other goods, which has its own picture.
    app.waitUntil(
        [this] {
            return app.waitFor("Popup_UGUI_AttendanceEvent/AttendanceItem_5/tt_Reward")->property("ready").toBool();
        },
        "the fifth day's picture");
    app.screenshot("AttendanceEvent");
    app.tap("Popup_UGUI_AttendanceEvent/bt_Confirm");
    app.waitUntilGone("Popup_UGUI_AttendanceEvent");

    // Home again after a lesson: the day has been shown.
    startLesson(app);
    playToResult(app);
    returnHome(app);
    app.waitForHome();
    app.step(1);
    EXPECT_FALSE(Popup_UGUI_Attendance::Exists());
}

TEST_F(DailyAttendance, TheLastDayOpensAChestOfTwoItemsBeforeItMayClose) {
    const int rubies = MyAccount::Ruby();
    returnAfter(6);
    app.step(Popup_UGUI_Attendance::StampDelay + Popup_UGUI_Attendance::StampSeconds);
    app.waitFor("Popup_UGUI_TreasureChest");
    app.step(Popup_UGUI_TreasureChest::OpenSeconds);
    app.screenshot("AttendanceChest");
    EXPECT_EQ(Popup_UGUI_TreasureChest::Instance()->remaining(), 2);
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.step(Popup_UGUI_TreasureChest::OpenSeconds);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Attendance/bt_Close"));
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.waitUntilGone("Popup_UGUI_TreasureChest");
    app.tap("Popup_UGUI_Attendance/bt_Close");
    app.waitUntilGone("Popup_UGUI_Attendance");
    EXPECT_GT(MyAccount::Ruby(), rubies + 50) << "the seventh day's rubies and the chest's";

    // The welcome week is done but for today: the fifth day's picture is greyed under its check.
    app.step(0.5);
    app.closeFriendsNews();
    app.tap("bt_AttendanceEvent");
    const QString fifth = "Popup_UGUI_AttendanceEvent/AttendanceItem_5/tt_Reward";
    app.waitUntil([&] { return app.waitFor(fifth)->property("ready").toBool(); }, "the fifth day's picture");
    EXPECT_EQ(app.waitFor(fifth)->property("color").value<QColor>(), ColorManager::Color(ColorType::Col_LightGrey));
    EXPECT_TRUE(app.isShown("Popup_UGUI_AttendanceEvent/AttendanceItem_5/sp_Check"));
    app.screenshot("AttendanceEventWeekDone");
}

// The back key waits while the stamp comes down and while the chest shakes: pressed meanwhile, it still closes them
// later, and goes through the chest's items as OK does, none passed over unseen.
TEST_F(DailyAttendance, TheBackKeyPressedWhileTheStampOrTheChestPlaysStillClosesThemInTurn) {
    returnAfter(6);
    app.step(Popup_UGUI_Attendance::StampDelay);
    app.backAtOnce();
    app.step(Popup_UGUI_Attendance::StampSeconds);
    app.waitFor("Popup_UGUI_TreasureChest");
    app.step(1);
    app.backAtOnce();
    app.step(1);
    ASSERT_TRUE(app.isShown("Popup_UGUI_TreasureChest")) << "the back key while it shakes";
    app.step(Popup_UGUI_TreasureChest::OpenSeconds);
    EXPECT_EQ(Popup_UGUI_TreasureChest::Instance()->remaining(), 2);
    app.back();
    app.step(1);
    ASSERT_TRUE(app.isShown("Popup_UGUI_TreasureChest"));
    EXPECT_EQ(Popup_UGUI_TreasureChest::Instance()->remaining(), 1) << "the next item";
    app.step(Popup_UGUI_TreasureChest::OpenSeconds);
    app.back();
    app.waitUntilGone("Popup_UGUI_TreasureChest");
    app.back();
    app.waitUntilGone("Popup_UGUI_Attendance");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no question whether to quit";
}

// The game closes as the last day's attendance opens, before its chest. The learner comes back a week later: a new
// cycle begins, and the chest that was never opened waits in the mailbox.
TEST_F(DailyAttendance, ALastDaysChestLeftUnopenedWaitsInTheMailboxAtTheNextAttendance) {
    returnAfter(6);
    ASSERT_FALSE(app.isShown("Popup_UGUI_TreasureChest"));
    comeBack(Noon.addDays(8));
    app.closeAttendance();
    app.closeFriendsNews();
    app.closeWeeklyReport();
    openMailbox(app);
    app.waitForShowing("MailListItem", "Your unopened chest from the last attendance day");
    app.screenshot("MailAttendanceChest");
    QStringList chest;
    for (const QQuickItem* mail : app.findAll("MailListItem")) {
        if (const QString text = JourneyDriver::textOf(mail);
            text.contains("Your unopened chest from the last attendance day"))
            chest.append(text);
    }
    ASSERT_EQ(chest.size(), 2) << chest.join(" / ").toStdString();
    EXPECT_EQ(std::ranges::count_if(chest, [](const QString& text) { return text.endsWith("X 5"); }), 1)
        << "its gold keys, beside its rubies";
    // It comes from nobody: the row shows the game's own picture, not a blank ring, and a tap on it claims the mail.
    for (const QQuickItem* mail : app.findAll("MailListItem")) {
        const auto* portrait = mail->findChild<QQuickItem*>("portrait");
        ASSERT_NE(portrait, nullptr);
        app.waitUntil([&] { return portrait->property("hasTexture").toBool(); }, "a picture on each mail row");
    }
    const auto unclaimedChests = [&] {
        return *app.server.db().value<int>("SELECT count(*) FROM mails m JOIN learners l ON l.id = m.learner_id "
                                           "WHERE l.guid = ? AND m.str_index = 'mail_attendance_chest' AND claimed = 0",
                                           MyAccount::UserGUID());
    };
    ASSERT_EQ(unclaimedChests(), 2);
    const QQuickItem* keys = app.waitForFound(
        [&]() -> QQuickItem* {
            for (QQuickItem* mail : app.findAll("MailListItem"))
                if (const QString text = JourneyDriver::textOf(mail); text.contains("chest") && text.endsWith("X 5"))
                    return mail;
            return nullptr;
        },
        "the chest's gold keys");
    app.tapAtCentreOf(keys->findChild<QQuickItem*>("portrait"));
    app.waitUntil([&] { return unclaimedChests() == 1; }, "the chest's gold keys claimed by a tap on its picture");
}

TEST_F(DailyAttendance, ALoyaltyLevelIsCelebratedOnceAndTheLevelsListTheirRewards) {
    returnAfter(1, CountryType::Korea, 25);
    EXPECT_EQ(app.waitForText("Popup_UGUI_Attendance/t_Exp"), "35/100");
    app.step(Popup_UGUI_Attendance::StampDelay + Popup_UGUI_Attendance::StampSeconds);
    app.waitFor("Popup_VIPLevelUp");
    EXPECT_EQ(app.waitForText("Popup_VIPLevelUp/tmp_Level"), "VIP 1");
    app.screenshot("LoyaltyLevelUp");
    app.tap("Popup_VIPLevelUp/bt_Ok");
    app.waitUntilGone("Popup_VIPLevelUp");
    app.tap("Popup_UGUI_Attendance/bt_Close");
    app.waitUntilGone("Popup_UGUI_Attendance");

    app.quit();
    app.launch();
    app.waitForHome();
    app.step(4);
    EXPECT_FALSE(app.isShown("Popup_VIPLevelUp")) << "celebrated once";
    app.tap("bt_Vip");
    app.waitFor("Popup_VIP");
    EXPECT_EQ(app.waitForText("Popup_VIP/tmp_Level"), "VIP 2") << "the next level's rewards first";
    EXPECT_TRUE(app.isShown("Popup_VIP/VIPRewardInfo_2/go_RewardItems"));
    app.screenshot("LoyaltyLevels");
    app.back();
    app.waitUntilGone("Popup_VIP");

    // The profile shows the level too, and opens the same levels.
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Info);
    app.tap(app.waitFor("MyInfoPage/bt_Vip"));
    app.waitFor("Popup_VIP");
}

/// The Korean edition, whose attendance offers a bonus for watching an ad. The server pays that bonus once for each
/// attendance.
class AttendanceBonusAd : public AttendanceJourney {
protected:
    AttendanceBonusAd() : AttendanceJourney(Evening, Edition::Korean) {}

    /// Comes back at that time, as the game asks the server for the day, and waits until the attendance may close.
    void comeBack(const QDateTime& time) {
        AttendanceJourney::comeBack(time);
        app.step(Popup_UGUI_Attendance::StampDelay + Popup_UGUI_Attendance::StampSeconds);
        app.waitFor("Popup_UGUI_Attendance/bt_Close");
    }

    /// Taps the attendance's bonus, watches the ad to its end and waits for what the game says of it.
    void watchTheBonusAd() {
        app.waitUntil([] { return AppLovinMaxManager::Instance().isAdReady(); }, "an ad");
        const int claims = app.server.count("AdRewardAttendanceReq");
        app.tap("Popup_UGUI_Attendance/bt_Ads");
        if (app.isShown("Popup_GDPR"))
            app.tap("Popup_GDPR/bt_Disagree"); // asked once, before the first ad
        app.waitFor("Popup_RewardedAd");
        app.waitUntil([&] { return app.server.count("AdRewardAttendanceReq") > claims; }, "the bonus claimed", 15);
        app.waitFor("Popup_ToastMessage");
    }

    /// The rubies and gold keys that the server holds.
    std::tuple<int, int> heldByTheServer() {
        return *app.server.db().row<int, int>("SELECT rubies, gold_keys FROM learners WHERE id = ?", m_learner);
    }

    /// The rubies and gold keys that the game shows.
    static std::tuple<int, int> purse() { return {MyAccount::Ruby(), MyAccount::GoldKey()}; }

    /// Half past eleven at night in the service's days, which begin at midnight in UTC+9.
    static inline const QDateTime Evening{QDate(2026, 5, 4), QTime(14, 30), Qt::UTC};
};

// The day's attendance, shown just before midnight, whose ad is watched just after, pays its bonus; the new day's
// attendance offers its own, which pays too. The purse shows what the server holds after each.
TEST_F(AttendanceBonusAd, AnAttendanceShownBeforeMidnightAndTheNextDaysEachPayTheirBonus) {
    const QDateTime beforeMidnight = Evening.addDays(1).addSecs(29 * 60 + 30);
    comeBack(beforeMidnight);
    const auto attended = heldByTheServer();
    setClocks(beforeMidnight.addSecs(60)); // the learner looked at the stamps a while
    watchTheBonusAd();
    EXPECT_TRUE(app.showsText(StringTable::GetString("ui_text_get_reward")));
    const auto paid = heldByTheServer();
    EXPECT_GT(std::get<0>(paid), std::get<0>(attended)) << "the evening's bonus, watched after midnight";
    EXPECT_EQ(purse(), paid);

    comeBack(beforeMidnight.addSecs(3600));
    const auto nextDay = heldByTheServer();
    EXPECT_EQ(purse(), nextDay);
    watchTheBonusAd();
    app.screenshot("AttendanceBonusAd_NextDay");
    EXPECT_TRUE(app.showsText(StringTable::GetString("ui_text_get_reward")));
    EXPECT_EQ(std::get<0>(heldByTheServer()) - std::get<0>(nextDay), std::get<0>(paid) - std::get<0>(attended))
        << "the new day's attendance pays its own bonus";
    EXPECT_EQ(purse(), heldByTheServer()) << "the purse shows what the server holds";
}

} // namespace
