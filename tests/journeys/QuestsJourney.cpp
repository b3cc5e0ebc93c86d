#include "core/WallClock.h"
#include "engine/BackgroundWork.h"
#include "engine/GameClock.h"
#include "events/quests/Popup_DailyReward.h"
#include "model/MyAccount.h"
#include "net/NormalPacket.h"
#include "operations/Quest.h"
#include "protocol/Quest.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyItems.h"
#include "support/JourneyLesson.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/Stillness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int ReviewQuest = 1002; // three reviews a day, for ten rubies
constexpr int WordJump = 3009;
constexpr int TrueOrFalse = 3010;
constexpr int DailyQuiz = 1005; // a quiz of either game, once a day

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

    /// The lesson meets the day's goal, after a visit to the learner's own profile earlier today: the first mission is
    /// told during the lesson, and its "Go to plan" leads home, where the second is told.
    void goToThePlanFromALessonThatClosesBothOfTheDaysMissions() {
        joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
        startLesson(app);
        // The plan's days are the learner's, by the phone's zone.
        const qint64 today = MyAccount::ServersToday().toJulianDay();
        app.server.db().run("INSERT INTO study_days SELECT id, ?, 600, 1 FROM learners WHERE guid = ?", today,
                            MyAccount::UserGUID());
        app.server.db().run("INSERT INTO own_profile_days SELECT id, ? FROM learners WHERE guid = ?", today,
                            MyAccount::UserGUID());
        Packet::Quest::CheckSevenDaysPlanQuestCompleteReq();
        app.waitFor("Popup_DailyReward/QuestItem_5011");
        app.tap("Popup_DailyReward/bt_GoToPlan");
        app.waitForHome();
        app.waitFor("Popup_DailyReward/QuestItem_5012", 10);
    }

    static QString row(int quest, const char* part) { return "QuestItem_" + QString::number(quest) + "/" + part; }

    /// Scrolls the list down until that part of a row can be tapped.
    void scrollTo(const QString& part) {
        for (int drag = 0; drag < 12 && !app.canTap(part); ++drag)
            app.drag("Popup_UGUI_QuestList/sc_Scrollers", QPointF(0, -250));
        app.waitFor(part);
    }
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

// Whichever button a row shows, and however long its label is in the learner's language, the rewards stand in one
// column and the buttons are of one width, each label whole: on the daily tab, and on the achievements tab, where a
// hidden achievement due its reward shows the reveal button.
TEST_F(QuestList, TheRewardsAndButtonsOfAllRowsLineUpInEachLanguage) {
    app.server.db().run("INSERT INTO quest_counts SELECT id, ?, 0, 1 FROM learners WHERE guid = ?",
                        QuestCompleteType::Achieve_Hidden_ChangeNickname, MyAccount::UserGUID());
    reviewThreeCards();
    // The rows from first to last on the tab shown: their rewards share a centre and their buttons one box.
    const auto checkRows = [&](int first, int last, const QStringList& expected) {
        std::optional<double> rewardCentre;
        std::optional<QRectF> firstButton;
        QStringList kinds;
        for (int quest = first; quest <= last; ++quest) {
            if (!app.isShown(row(quest, "CG_Reward")))
                continue;
            const QQuickItem* reward = app.find(row(quest, "CG_Reward"));
            const double centre = reward->mapToScene({reward->width() / 2, 0}).x();
            if (!rewardCentre)
                rewardCentre = centre;
            EXPECT_NEAR(centre, *rewardCentre, 0.5) << "the reward of quest " << quest;
            for (const char* kind : {"bt_Get", "bt_Go", "bt_Lock"}) {
                const QQuickItem* button = app.isShown(row(quest, kind)) ? app.find(row(quest, kind)) : nullptr;
                if (!button)
                    continue;
                kinds << kind;
                const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                if (!firstButton)
                    firstButton = box;
                EXPECT_NEAR(box.left(), firstButton->left(), 0.5) << kind << " of quest " << quest;
                EXPECT_NEAR(box.right(), firstButton->right(), 0.5) << kind << " of quest " << quest;
                EXPECT_LE(button->implicitWidth(), button->width() + 0.5) << "the label of " << kind << " is whole";
            }
        }
        for (const QString& kind : expected)
            EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString() << " among " << kinds.join(", ").toStdString();
    };
    for (const auto& [language, name] :
         {std::pair{LanguageType::English, "English"}, std::pair{LanguageType::Korean, "Korean"},
          std::pair{LanguageType::Japanese, "Japanese"}}) {
        SCOPED_TRACE(name);
        app.relaunchIn(language);
        openQuests();
        app.waitFor(row(ReviewQuest, "bt_Get"));
        app.screenshot(QString("QuestList") + name);
        checkRows(1001, 1019, {"bt_Get", "bt_Go"});

        app.tap("tg_Achievements");
        JourneyItems::scrollTo(app.waitFor(row(3022, "bt_Lock")));
        app.screenshot(QString("QuestAchievements") + name);
        checkRows(3001, 3030, {"bt_Go", "bt_Lock"});
        const QQuickItem* hidden = app.find(row(3022, "sp_Hidden"));
        const QQuickItem* reveal = app.find(row(3022, "bt_Lock"));
        EXPECT_LE(hidden->mapToScene({hidden->width(), 0}).x(), reveal->mapToScene({0, 0}).x())
            << "the hidden achievement's words end before its button";
        EXPECT_FALSE(hidden->property("truncated").toBool()) << "and are whole";
        app.tap("Popup_UGUI_QuestList/bt_Close");
        app.waitUntilGone("Popup_UGUI_QuestList");
    }
}

TEST_F(QuestList, AClaimWhoseFirstTryFailsWaitsForTheServerAndShowsTheRubiesItPaid) {
    reviewThreeCards();
    openQuests();
    app.server.inject("QuestRewardReq", {.refuses = true});
    app.tap(row(ReviewQuest, "bt_Get"));
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    EXPECT_FALSE(app.canTap("Popup_UGUI_QuestList/bt_Close")) << "the learner may leave before the answer";
    app.back();
    app.waitUntil([&] { return app.server.count("QuestRewardReq") == 2; }, "the claim sent again", 15);
    app.step(2);
    EXPECT_EQ(*app.server.db().value<int>("SELECT rubies FROM learners WHERE guid = ?", MyAccount::UserGUID()), 110);
    EXPECT_EQ(MyAccount::Ruby(), 110) << "the rubies that the server paid";
    app.closeByBack("Popup_UGUI_QuestList");
    EXPECT_EQ(app.waitForText("TopUI/t_Ruby"), "110");
}

// The list asks what has changed as it opens, and again after a claim: the first answer, slow to come, tells of the
// quests as they stood before the claim, and does not offer the reward claimed since.
TEST_F(QuestList, ChangesAnsweredAfterALaterClaimsDoNotOfferTheClaimedRewardAgain) {
    reviewThreeCards();
    const int asked = app.server.count("ChangedInfoReq");
    QSignalSpy settled(&NormalPacket::Instance(), &NormalPacket::settled);
    app.whileHeld(
        "ChangedInfoReq",
        [&] {
            openQuests();
            app.waitUntil([&] { return app.server.count("ChangedInfoReq") > asked; }, "the changes asked for");
            app.tap(row(ReviewQuest, "bt_Get"));
            app.waitFor(row(ReviewQuest, "sp_Complete"));
            app.waitUntil([&] { return app.server.count("ChangedInfoReq") > asked + 1; },
                          "the changes after the claim");
            app.step(1);
            ASSERT_FALSE(app.isShown(row(ReviewQuest, "bt_Get")));
        },
        JourneyDriver::Held::Answer);
    const QByteArray held = app.server.requestIds("ChangedInfoReq").at(asked);
    app.waitUntil([&] { return std::ranges::any_of(settled, [&](const auto& args) { return args[0] == held; }); },
                  "the changes asked for first");
    app.step();
    EXPECT_FALSE(app.isShown(row(ReviewQuest, "bt_Get"))) << "the changes asked for first came last";
    EXPECT_FALSE(app.isShown("Badge_0"));
    app.closeByBack("Popup_UGUI_QuestList");
    app.tap("bt_FloatingPlusButton");
    EXPECT_FALSE(app.isShown("bt_Quest/NotificationsBadge"));
}

/// A claim counts towards the quest of claiming five a day and the achievement of claiming ten: both come to their
/// reward with it, and their tabs count them at once, as home does.
TEST_F(QuestList, AClaimThatBringsOtherQuestsToTheirRewardCountsThemOnTheirTabs) {
    const qint64 today = WallClock::toServiceTime(WallClock::utcNow()).date().toJulianDay();
    // Four of today's daily quests claimed, and five of yesterday's: one short of each goal.
    app.server.db().run("INSERT INTO quest_claims SELECT id, 1001, ?1, 5 FROM learners WHERE guid = ?2 UNION ALL "
                        "SELECT id, q.i, ?1 + 1, 1 FROM learners, (SELECT 1001 AS i UNION SELECT 1003 UNION "
                        "SELECT 1004 UNION SELECT 1005) q WHERE guid = ?2",
                        today - 1, MyAccount::UserGUID());
    reviewThreeCards();
    openQuests();
    app.waitFor(row(ReviewQuest, "bt_Get"));
    EXPECT_EQ(app.waitForText("Badge_0"), "1");
    EXPECT_FALSE(app.isShown("Badge_2"));

    app.tap(row(ReviewQuest, "bt_Get"));
    app.waitFor(row(1008, "bt_Get"));
    app.waitUntil([&] { return app.isShown("Badge_0") && app.isShown("Badge_2"); }, "the daily and achievement badges");
    EXPECT_EQ(app.waitForText("Badge_0"), "1") << "the claim's own reward gone, the five-a-day's come";
    EXPECT_EQ(app.waitForText("Badge_2"), "1");
    app.screenshot("QuestClaimCounted");
    app.tap("tg_Achievements");
    app.waitFor(row(3015, "bt_Get"));

    // Opened again, the list counts what the server says, whenever its answer comes.
    app.tap("Popup_UGUI_QuestList/bt_Close");
    app.waitUntilGone("Popup_UGUI_QuestList");
    app.server.db().run("DELETE FROM quest_claims WHERE quest_index = 1001 AND day = ?", today - 1);
    openQuests();
    app.waitUntil([&] { return !app.isShown("Badge_2"); }, "the achievement's badge gone with its claims");
}

/// Looking at the study record and at the rankings is what the quests of those names ask: each comes to its reward on
/// the first look, the day's quest and the main ones alike.
TEST_F(QuestList, ALookAtTheStudyRecordAndTheRankingsBringsTheirQuestsToTheirReward) {
    app.tap("bt_Cards");
    app.tap("tg_MyStudy");
    app.waitFor("myStudyRecordGroup");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardView");
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking");
    app.closeByBack("Popup_UGUI_Ranking");

    openQuests();
    EXPECT_EQ(app.waitForText(row(1007, "tmp_Progress")), "1 / 1");
    app.waitFor(row(1007, "bt_Get"));
    app.tap("tg_Main");
    for (const int quest : {5, 6})
        app.waitFor(row(quest, "bt_Get"));
    // The two rows lie one after the other near the list's end: the lower one, scrolled to, shows both whole.
    JourneyItems::scrollTo(app.waitFor("QuestItem_6"));
    app.step(1);
    app.screenshot("QuestsOfALook");
}

/// Home's quest row shows the main quest that is due: one claimed in the list leaves it for the next as the list
/// closes, not only at home's next look for changes.
TEST_F(QuestList, AMainQuestClaimedInTheListLeavesHomesRowForTheNextQuest) {
    app.server.db().run("INSERT INTO user_cards (learner_id, course, card) SELECT id, 0, c.i FROM learners, "
                        "(SELECT 1 AS i UNION SELECT 2 UNION SELECT 3) c WHERE guid = ?",
                        MyAccount::UserGUID());
    app.quit();
    app.signIn();
    EXPECT_EQ(app.waitForText("Feed_Quest/tmp_QuestTitle"), "Collect 3 cards");
    ASSERT_TRUE(app.isShown("Feed_Quest/bt_CompleteQuest"));

    // No look for changes is answered meanwhile: the row has only the claim to go by.
    app.whileHeld(
        "ChangedInfoReq",
        [&] {
            openQuests();
            app.tap("tg_Main");
            app.tap(app.waitFor(row(1, "bt_Get")));
            app.waitFor(row(1, "sp_Complete"));
            app.closeByBack("Popup_UGUI_QuestList");
            app.waitForShowing("Feed_Quest/tmp_QuestTitle", "Look through your card collection", 2);
            EXPECT_FALSE(app.isShown("Feed_Quest/bt_CompleteQuest"));
            app.screenshot("HomeQuestAfterAClaimInTheList");
        },
        JourneyDriver::Held::Request, TestServer::Always);
}

TEST_F(QuestList, GoLeadsToWhereTheQuestIsDone) {
    openQuests();
    app.tap(row(1001, "bt_Go")); // experience, earned in the classroom
    app.waitUntilGone("Popup_UGUI_QuestList");
    app.waitFor("Popup_ReadyLearning1");
}

// Home's game room plays true or false in a sentence course and word jump in a vocabulary course: the quest of each
// game leads there only in a course whose room plays it, and offers no Go in the other. The day's quiz leads to either,
// and each Go enters the room as its own tap does.
TEST_F(QuestList, AGamesGoLeadsOnlyToARoomThatPlaysIt) {
    struct Case {
        ContentsType course;
        int played;
        int elsewhere;
        const char* room;
    };
    for (const auto& [course, played, elsewhere, room] :
         {Case{ContentsType::EverydayLife, TrueOrFalse, WordJump, "True or false"},
          Case{ContentsType::TravelWords, WordJump, TrueOrFalse, "Falling words"}}) {
        signInAs(app, {.course = course, .studied = 13});
        passTheGreetingNotice(app);
        const auto goesToTheRoom = [this, title = QString(room)](int quest) {
            MyAccount::LastMainFeature() = FunctionType::PlayStudy;
            scrollTo(row(quest, "bt_Go"));
            app.tap(row(quest, "bt_Go"));
            app.waitUntilGone("Popup_UGUI_QuestList");
            EXPECT_EQ(app.waitForText("Popup_UGUI_QuizMain/t_Title"), title) << quest;
            EXPECT_EQ(MyAccount::LastMainFeature(), FunctionType::PlayQuiz) << quest;
            app.closeByBack("Popup_UGUI_QuizMain");
            app.waitForHome();
        };
        openQuests();
        goesToTheRoom(DailyQuiz);
        openQuests();
        app.tap("tg_Achievements");
        scrollTo(row(elsewhere, "tmp_Title"));
        EXPECT_FALSE(app.isShown(row(elsewhere, "bt_Go"))) << room;
        goesToTheRoom(played);
    }
}

// Home opens its game room once the learner has studied enough of the course: before, neither game's quest nor the
// day's quiz offers a Go.
TEST_F(QuestList, NoGamesGoBeforeHomeHasAGameRoom) {
    signInAs(app, {.course = ContentsType::EverydayLife, .studied = 1});
    passTheGreetingNotice(app);
    ASSERT_FALSE(app.isShown("Feed_Quiz"));
    openQuests();
    scrollTo(row(DailyQuiz, "tmp_Title"));
    EXPECT_FALSE(app.isShown(row(DailyQuiz, "bt_Go")));
    app.tap("tg_Achievements");
    for (const int quest : {WordJump, TrueOrFalse}) {
        scrollTo(row(quest, "tmp_Title"));
        EXPECT_FALSE(app.isShown(row(quest, "bt_Go"))) << quest;
    }
}

// The shop opens on the tab of what the quest asks the learner to collect.
TEST_F(QuestList, ACollectorsGoOpensTheShopOnTheTabOfWhatItCollects) {
    for (const auto& [quest, list] : {std::pair{3018, "sc_Avatar"}, std::pair{3019, "sc_Wallpaper"}}) {
        openQuests();
        app.tap("tg_Achievements");
        scrollTo(row(quest, "bt_Go"));
        app.tap(row(quest, "bt_Go"));
        app.waitFor("Popup_UGUI_Shop");
        EXPECT_TRUE(app.waitFor(list)->isVisible()) << quest;
        app.screenshot("QuestGoShop_" + QString::number(quest));
        app.closeByBack("Popup_UGUI_Shop");
        app.waitForHome();
    }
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

std::shared_ptr<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck> missionDone() {
    auto done = std::make_shared<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>();
    done->questInfo = std::make_shared<QuestInfo>(
        QuestInfo{.questIndex = 5011, .state = QuestState::Closed, .progressValue = 1, .repeatCount = 1});
    return done;
}

TEST_F(QuestList, AMissionOfTheSevenDayPlanDoneLeadsToThePlan) {
    Popup_DailyReward::Create(missionDone());
    app.waitFor("Popup_DailyReward/QuestItem_5011");
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011/sp_Complete")) << "it tells what was done";
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011/bt_Get"));
    app.screenshot("DailyReward");
    app.tap("Popup_DailyReward/bt_GoToPlan");
    app.waitUntilGone("Popup_DailyReward");
    app.waitFor("Popup_DailyPlan");
}

// Told of during a lesson, the mission leads home, where the plan opens once home is quiet.
TEST_F(QuestList, AMissionOfTheSevenDayPlanToldDuringALessonLeadsToThePlanAtHome) {
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
    startLesson(app);
    Popup_DailyReward::Queue(missionDone());
    app.tap(app.waitFor("Popup_DailyReward/bt_GoToPlan"));
    app.waitForHome();
    app.waitFor("Popup_DailyPlan", 10);
    app.screenshot("DailyPlanAfterALesson");
}

// A lesson that closes both of the day's missions: the first is told during the lesson, the second at home, and the
// plan that each leads to opens once.
TEST_F(QuestList, TwoMissionsOfTheSevenDayPlanDoneInALessonLeadToThePlanOnce) {
    goToThePlanFromALessonThatClosesBothOfTheDaysMissions();
    app.server.forgetRequests();
    app.tap("Popup_DailyReward/bt_GoToPlan");
    app.waitFor("Popup_DailyPlan");
    app.step(2);
    EXPECT_TRUE(app.isShown("Popup_DailyPlan"));
    EXPECT_EQ(app.server.received<ThPacket::Quest::SevenDaysPlanInfoReq>().size(), 1) << "the plan opens once";
}

/// Goes to the plan from a mission told during a lesson, and does `meanwhile` at home while the answer of the plan
/// that home asks for then is held back. The steps after it wait until the game has taken the answer.
void goToThePlanFromALessonWhile(JourneyDriver& app, const std::function<void()>& meanwhile) {
    startLesson(app);
    Popup_DailyReward::Queue(missionDone());
    app.tap(app.waitFor("Popup_DailyReward/bt_GoToPlan"));
    const int held = app.server.heldAnswers();
    app.whileHeld(
        "SevenDaysPlanInfoReq",
        [&] {
            app.waitUntil([&] { return app.server.heldAnswers() == held + 1; }, "the plan to be asked for at home");
            meanwhile();
        },
        JourneyDriver::Held::Answer);
}

// The plan that opens by itself at home stands back for what has come over home while it was being asked for.
TEST_F(QuestList, ThePlanAskedForDuringALessonOpensNothingOverWhatCameAtHomeMeanwhile) {
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
    goToThePlanFromALessonWhile(app, [&] {
        Popup_DailyReward::Queue(missionDone());
        app.waitFor("Popup_DailyReward/bt_GoToPlan");
    });
    app.step(2);
    ASSERT_FALSE(BackgroundWork::isPending()) << "the plan's answer has been taken";
    EXPECT_FALSE(app.isShown("Popup_DailyPlan"));
    EXPECT_TRUE(app.isShown("Popup_DailyReward"));
}

// A plan that waits for home to be quiet runs no frames while the learner leaves what stands over home alone, and
// opens once they have closed it.
TEST_F(QuestList, ThePlanThatWaitsForAQuietHomeCostsNothingWhileHomeStandsStill) {
    app.runsInRealTime = true;
    app.quit();
    WallClock::set(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC));
    app.signIn();
    goToThePlanFromALessonThatClosesBothOfTheDaysMissions();
    app.step(Stillness::RestAfterSeconds + 1);
    const qint64 before = GameClock::frameCount();
    app.step(2);
    // Home's own look for changes every ten seconds may fall in the window, with a frame for its wait and one for its
    // answer; a wait that looked again every half second would make four.
    EXPECT_LE(GameClock::frameCount() - before, 2);
    app.tap("Popup_DailyReward/bt_Exit");
    app.waitFor("Popup_DailyPlan");
}

// What comes and goes by itself while the plan is asked for at home leaves the way to it open: a toast, as that of a
// new week, and a tap that the busy sign keeps from home.
TEST_F(QuestList, ThePlanAskedForDuringALessonOpensThoughAToastOrATapOnTheBusySignCameMeanwhile) {
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
    goToThePlanFromALessonWhile(app, [&] {
        Popup_ToastMessage::showString("noti_24002");
        app.waitFor("Popup_ToastMessage");
    });
    app.waitFor("Popup_DailyPlan");
    app.backToHome();

    goToThePlanFromALessonWhile(app, [&] { app.tapAtCentreOf(app.waitFor("Popup_UGUI_Spinner")); });
    app.waitFor("Popup_DailyPlan");
}

} // namespace
