#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "profile/attendance/Popup_UGUI_Calendar.h"
#include "server/Database.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

constexpr int RenameItem = 10800003;

class MyProfile : public Journey {
protected:
    Server::Database& db() { return app.server.db(); }

    int itemsOnServer(int itemIndex) {
        return db()
            .value<int>("SELECT count FROM items i JOIN learners l ON l.id = i.learner_id "
                        "WHERE l.guid = ? AND i.item_index = ?",
                        MyAccount::UserGUID(), itemIndex)
            .value_or(0);
    }

    void giveItem(int itemIndex) {
        db().run("INSERT INTO items (learner_id, item_index, count, is_equipped) SELECT id, ?, 1, 0 FROM learners "
                 "WHERE guid = ?",
                 itemIndex, MyAccount::UserGUID());
        app.quit();
        app.signIn();
    }

    QString seededNickname() {
        return *db().value<QString>("SELECT nickname FROM learners WHERE guid != ? ORDER BY id LIMIT 1",
                                    MyAccount::UserGUID());
    }

    void openAccountSettings() {
        if (!app.isShown("bt_Settings"))
            app.tap("bt_FloatingPlusButton");
        app.tap("bt_Settings");
        app.tap("tg_Account");
    }

    void typeName(const QString& name, const QString& verdict) {
        app.type("i_Name", name);
        app.waitUntil([&] { return app.waitForText("t_Error") == verdict; }, "the verdict on " + name);
    }

    /// Both clocks at ten in the morning of that day.
    void setDay(QDate day) {
        const QDateTime time(day, QTime(10, 0), Qt::UTC);
        app.server.setClock(time);
        WallClock::set(time);
    }

    /// What a test sets of the clock lasts until the game shuts down.
    void comeBackOn(QDate day) {
        app.quit();
        setDay(day);
        app.signIn();
    }
};

TEST_F(MyProfile, OneRenameItemBuysOneFreeNicknameAndTheGameStartsAgainUnderIt) {
    app.signIn();
    giveItem(RenameItem);
    openAccountSettings();
    app.tap("bt_ChangeNickname");
    app.waitFor("Popup_UGUI_ChangeName");
    typeName("A", "A nickname has at least 2 characters.");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName(seededNickname(), "That nickname is taken.");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName("shit", "Not allowed: shit");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName("Mina 7", "Use letters and digits only.");
    typeName("Mina7", "That nickname is free!");
    app.screenshot("ChangeName");
    EXPECT_EQ(itemsOnServer(RenameItem), 1) << "checking spends nothing";

    const int signIns = app.server.count("AccountDataReq");
    app.tap("bt_Item");
    EXPECT_TRUE(app.showsText("Change your nickname from"));
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.server.count("AccountDataReq") > signIns; }, "signing in again");
    app.waitForHome();
    EXPECT_EQ(MyAccount::NickName(), "Mina7");
    EXPECT_FALSE(MyAccount::ItemUtil::IsExistItem(RenameItem));
    EXPECT_EQ(itemsOnServer(RenameItem), 0);
    openAccountSettings();
    EXPECT_EQ(app.waitForText("tmp_Nickname"), "Mina7");
}

TEST_F(MyProfile, WithoutARenameItemANameCanBeCheckedButNotTaken) {
    app.signIn();
    openAccountSettings();
    app.tap("bt_ChangeNickname");
    typeName("Mina7", "That nickname is free!");
    EXPECT_TRUE(app.showsText("You need a rename item to change it."));
    EXPECT_FALSE(app.isShown("bt_Item"));
    app.tap("t_Cancel");
    app.waitUntilGone("Popup_UGUI_ChangeName");
}

TEST_F(MyProfile, TheCalendarMarksTheDaysCameAndTheDayOfTheGoal) {
    WallClock::setTimeZone(QTimeZone(0));
    setDay({2027, 3, 1});
    app.signIn();
    ASSERT_EQ(ObjectIdUtil::GetCreationTime(MyAccount::UserGUID()).toUTC().date(), QDate(2027, 3, 1));
    comeBackOn({2027, 3, 2});
    db().run("INSERT INTO study_days SELECT id, ?, 600, 1 FROM learners WHERE guid = ?",
             QDate(2027, 3, 2).toJulianDay(), MyAccount::UserGUID());
    comeBackOn({2027, 3, 3});

    Popup_UGUI_Calendar::Open();
    app.waitFor("Popup_UGUI_Calendar");
    app.screenshot("Calendar");
    EXPECT_EQ(app.findAll("sp_Attneded").size(), 2);
    EXPECT_EQ(app.findAll("sp_Completed").size(), 1);
    EXPECT_EQ(app.findAll("sp_Today").size(), 1);
    EXPECT_EQ(app.waitForText("t_Record"), "Longest run 3 days · 3 days in all · joined 2027-03-01");
    EXPECT_FALSE(app.canTap("bt_NextMonth"));
    EXPECT_FALSE(app.canTap("bt_PreviousMonth")) << "the account was made this month";
    EXPECT_EQ(app.waitForText("t_Year") + " " + app.waitForText("t_Month"), "2027 / 3");
}

TEST_F(MyProfile, TheStudyPageShowsWhatWasStudiedAndTheCardGoalChanges) {
    app.signIn();
    const qint64 now = WallClock::unixSeconds();
    const qint64 tenDaysAgo = now - 10 * 24 * 3600;
    for (const auto& [card, attributes, studied] : {std::tuple(1, 3, now), {2, 1, now}, {3, 1, tenDaysAgo}}) {
        db().run("INSERT INTO user_cards (learner_id, course, card, attributes, obtained, last_studied) "
                 "SELECT id, ?, ?, ?, ?, ? FROM learners WHERE guid = ?",
                 MyAccount::CurrentContentsType(), card, attributes, studied, studied, MyAccount::UserGUID());
    }
    db().run("INSERT INTO study_days SELECT id, ?, 1500, 1 FROM learners WHERE guid = ?",
             WallClock::utcNow().date().toJulianDay(), MyAccount::UserGUID());
    app.quit();
    app.signIn();

    app.tap("bt_Cards");
    app.tap("tg_MyStudy");
    app.waitFor("myStudyRecordGroup");
    app.screenshot("MyStudy");
    EXPECT_EQ(app.waitForText("t_DailyGoalCardCountProgress"), "2/10") << "two cards were new today";
    EXPECT_EQ(app.waitForText("t_LearnedCardCount"), "3");
    EXPECT_EQ(app.waitForText("t_ReviewCardCount"), "1");
    EXPECT_EQ(app.waitForText("t_LearningTimeCount"), "25") << "minutes";
    EXPECT_EQ(app.waitForText("t_AccumulateDaysCount"), "1");
    EXPECT_EQ(app.waitForText("t_TobeForgottenCount"), "1");
    EXPECT_EQ(app.waitForText("t_ForgottenCount"), "0");
    EXPECT_FALSE(app.isShown("go_Challenge"));

    app.tap("bt_SetDailyCardCount");
    app.waitFor("Popup_DashboardGoal");
    EXPECT_EQ(app.waitForText("tg_FreeSetting"), "10 cards");
    app.tap("bt_Down");
    EXPECT_EQ(app.waitForText("tg_FreeSetting"), "50 cards") << "the free count starts at 50";
    app.tap("bt_Up");
    app.screenshot("DashboardGoal");
    app.tap("t_Ok");
    app.waitUntilGone("Popup_DashboardGoal");
    EXPECT_EQ(app.waitForText("t_DailyGoalCardCountProgress"), "2/55");
    app.waitUntil([&] { return app.server.count("ChangeDailyGoalCardCountNtf") == 1; }, "the goal sent");

    app.tap("bt_Attendance_4");
    app.waitFor("Popup_UGUI_Calendar");
    EXPECT_EQ(app.findAll("sp_Completed").size(), 1) << "the goal was reached today";
    app.back();
    app.waitUntilGone("Popup_UGUI_Calendar");

    app.tap("bt_WeeklyReport");
    app.waitFor("Popup_UGUI_ReportCard");
    app.screenshot("ReportCard");
    EXPECT_EQ(app.waitForText("tmp_Title"), "This week's report");
    const auto valueOf = [&](int row) { return app.textOf(app.findAll("tmp_Value").value(row)); };
    const auto changeOf = [&](int row) { return app.textOf(app.findAll("tmp_Comparison").value(row)); };
    EXPECT_EQ(valueOf(0), "2") << "new cards this week";
    EXPECT_EQ(changeOf(0), "(+2)");
    EXPECT_EQ(valueOf(1), "1") << "cards reviewed";
    EXPECT_EQ(valueOf(2), "25:00") << "study time";
    EXPECT_EQ(valueOf(3), "1") << "days attended";
    app.back();
    app.waitUntilGone("Popup_UGUI_ReportCard");

    app.tap("bt_LearningAnalysis");
    app.waitFor("Popup_LearningAnalysis");
    app.screenshot("LearningAnalysis", 2);
    EXPECT_EQ(app.waitForText("t_LearnedCount"), "3");
    EXPECT_EQ(app.waitForText("t_ReviewedCount"), "1");
    EXPECT_EQ(app.waitForText("t_FailedCount"), "3") << "none was spoken";
    EXPECT_TRUE(app.isShown("go_NotEnough")) << "the server has no speaking scores yet";
    EXPECT_FALSE(app.isShown("t_Accuracy"));
    EXPECT_EQ(app.waitForText("t_Message"), "Few mistakes, and you spoke little. Try speaking each card aloud.");
    app.tap("bt_Diagnostic");
    app.waitFor("Popup_Diagnostics");
    app.screenshot("Diagnostics");
    app.back();
    app.tap("t_Close");
    app.waitUntilGone("Popup_LearningAnalysis");
}

} // namespace
