#include "core/WallClock.h"
#include "events/quests/Popup_DailyReward.h"
#include "model/MyAccount.h"
#include "protocol/Quest.h"
#include "support/Journey.h"

#include <QTimeZone>

namespace {

constexpr int ReviewQuest = 1002; // three reviews a day, for ten rubies

class QuestList : public Journey {
protected:
    QuestList() {
        const QDateTime noon(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC);
        WallClock::set(noon);
        app.server.setClock(noon);
        app.signIn();
    }

    /// The learner has reviewed three cards today and holds a hundred rubies.
    void reviewThreeCards() {
        const qint64 today = WallClock::toServiceTime(WallClock::utcNow()).date().toJulianDay();
        app.server.db().run("INSERT INTO quest_counts SELECT id, ?, ?, 3 FROM learners WHERE guid = ?",
                            QuestCompleteType::Daily_ReviewCard1, today, MyAccount::UserGUID());
        app.server.db().run("UPDATE learners SET rubies = 100 WHERE guid = ?", MyAccount::UserGUID());
        app.quit();
        app.signIn();
    }

    void openQuests() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Quest");
        app.waitFor("Popup_UGUI_QuestList");
    }

    static QString row(int quest, const char* part) { return "QuestItem_" + QString::number(quest) + "/" + part; }
};

TEST_F(QuestList, ADailyRewardIsClaimedOnceAndTheRowIsStamped) {
    reviewThreeCards();
    app.tap("bt_FloatingPlusButton");
    EXPECT_EQ(app.waitForText("bt_Quest/NotificationsBadge"), "1");
    app.tap("bt_Quest");
    app.waitFor(row(ReviewQuest, "bt_Get"));
    EXPECT_EQ(app.waitForText("Badge_0"), "1");
    EXPECT_EQ(app.waitForText(row(ReviewQuest, "tmp_Progress")), "3 / 3");
    app.screenshot("QuestList");

    app.server.forgetRequests();
    app.tap(row(ReviewQuest, "bt_Get"));
    if (app.canTap(row(ReviewQuest, "bt_Get")))
        app.tap(row(ReviewQuest, "bt_Get"));
    app.waitFor(row(ReviewQuest, "sp_Complete"));
    app.step(2);
    EXPECT_EQ(app.server.count("QuestRewardReq"), 1);
    EXPECT_EQ(MyAccount::Ruby(), 110);
    EXPECT_FALSE(app.isShown(row(ReviewQuest, "bt_Get")));
    EXPECT_FALSE(app.isShown("Badge_0"));
    app.screenshot("QuestClaimed");

    app.tap("Popup_UGUI_QuestList/bt_Close");
    app.waitUntilGone("Popup_UGUI_QuestList");
    EXPECT_EQ(app.waitForText("TopUI/t_Ruby"), "110");
    app.tap("bt_FloatingPlusButton");
    EXPECT_FALSE(app.isShown("bt_Quest/NotificationsBadge"));
}

TEST_F(QuestList, GoLeadsToWhereTheQuestIsDone) {
    openQuests();
    app.tap(row(1001, "bt_Go")); // experience, earned in the classroom
    app.waitUntilGone("Popup_UGUI_QuestList");
    app.waitFor("Popup_ReadyLearning1");
}

TEST_F(QuestList, TheTabsShowTheMainQuestsAndTheAchievements) {
    openQuests();
    app.tap("tg_Main");
    app.tap(app.waitFor(row(1, "tmp_Title")));
    app.waitFor("Popup_UGUI_Quest");
    EXPECT_EQ(app.waitForText("Popup_UGUI_Quest/tmp_Progress"), "0 / 3");
    app.screenshot("GuideQuest");
    app.tap("Popup_UGUI_Quest/bt_Ok");
    app.waitUntilGone("Popup_UGUI_Quest");
    app.tap("tg_Achievements");
    app.waitFor(row(3001, "tmp_Title"));
    EXPECT_TRUE(app.isShown(row(3001, "go_StarGroup"))) << "an achievement of three steps";
    app.screenshot("QuestAchievements");
}

TEST_F(QuestList, AMissionOfTheSevenDayPlanDoneLeadsToThePlan) {
    auto done = std::make_shared<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>();
    done->questInfo = std::make_shared<QuestInfo>(
        QuestInfo{.questIndex = 5011, .state = QuestState::Closed, .progressValue = 1, .repeatCount = 1});
    Popup_DailyReward::Create(done);
    app.waitFor("Popup_DailyReward/QuestItem_5011");
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011/sp_Complete")) << "it tells what was done";
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011/bt_Get"));
    app.screenshot("DailyReward");
    app.tap("Popup_DailyReward/bt_GoToPlan");
    app.waitUntilGone("Popup_DailyReward");
    app.waitFor("Popup_DailyPlan");
}

} // namespace
