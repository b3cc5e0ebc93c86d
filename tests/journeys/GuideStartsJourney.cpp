/*
 * Starts the small guides the way a learner does, from the quests of the seven-day plan, and plays
 * them by touch until home is usable again. A test opens a day with openPlanOn(), presses a
 * quest's Go with goFrom(), then hands over to playToItsEnd(), which leaves home clear for the
 * next quest. These calls depend on that order, since goFrom() looks only at the rows on screen
 * and playToItsEnd() expects the plan to have closed. The last test stands apart and measures the
 * frame drawn over a conversation.
 */
#include "core/Format.h"
#include "core/WallClock.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/MyAccount.h"
#include "protocol/Enum.h"
#include "speech/conversation/ConversationItemControl.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/TutorialStepActions.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>

namespace {

using GuideType = GuidePlayMaker::GuideType;

/// The ring that a guide lays over the button that it points at.
constexpr auto PointedRing = "Guide_StudyRoom";

// Searches depth first below the item, which is not tested itself, and gives null when nothing
// matches. Looking inside one row matters because every quest row may hold a label and a button of
// the same names.
QQuickItem* childNamed(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = childNamed(child, name))
            return found;
    }
    return nullptr;
}

// A popup that is still closing doesn't count, so playToItsEnd() sends no further back press for
// one that is already on its way out.
bool anyPopupShown() {
    const QList<PopupBaseImpl*> popups = PopupBaseManager::PopupList();
    return std::ranges::any_of(popups,
                               [](const PopupBaseImpl* popup) { return popup->isActive() && !popup->isClosing(); });
}

class GuideStarts : public Journey {
protected:
    /// Both clocks at ten in the morning of that day.
    void setDay(QDate day) {
        // The server and the app get the same instant, so that both agree on which day of the plan
        // it is.
        const QDateTime time(day, QTime(10, 0), Qt::UTC);
        app.server.setClock(time);
        WallClock::set(time);
    }

    void openPlanOn(int day) {
        app.tap("go_7Plan");
        app.waitFor("Popup_DailyPlan");
        app.step(1.5);
        app.tap("DailyItem_" + QString::number(day));
    }

    /// Taps the Go of the plan's quest of that title.
    void goFrom(const QString& titleKey, int goal = 1) {
        // Rows are told apart by the title they show, so the text is built as the learner sees it,
        // with the goal filled in: "quest_goal_turns" with 3 finds the quest for three turns.
        const QString title = format(StringTable::GetString(titleKey), goal);
        for (QQuickItem* row : app.findAll("QuestItem")) {
            QQuickItem* label = childNamed(row, "tmp_Title");
            if (label && JourneyDriver::textOf(label) == title) {
                QQuickItem* go = childNamed(row, "bt_Go");
                ASSERT_TRUE(go) << title.toStdString();
                app.screenshot("GuideStart_" + titleKey, 0.3);
                app.tap(go);
                return;
            }
        }
        FAIL() << "no quest " << title.toStdString();
    }

    /// Plays the small guide by touch, Nilo's lines and the rings, until it lets go; then closes what it opened.
    void playToItsEnd(GuideType guide) {
        const QString name = enumName(guide);
        app.waitUntil([&] { return GuidePlayMaker::IsPlaying(guide); }, name + " to start", 5);
        EXPECT_FALSE(app.isShown("Popup_DailyPlan")) << "the plan closes for the guide";
        // Ten taps are the limit, so a guide that never lets go fails at the wait after the loop
        // instead of looping forever.
        for (int tap = 0; tap < 10 && GuidePlayMaker::Exists(); ++tap) {
            app.waitUntil(
                [&] {
                    // The guide may also end by itself while this waits, which is why its absence
                    // is enough to go on and why it is asked for again before Nilo's button is
                    // tapped.
                    return !GuidePlayMaker::Exists() || (isLineSaid() && app.canTap("bt_Next")) ||
                           app.canTap(PointedRing);
                },
                name + "'s next line");
            if (app.canTap(PointedRing))
                app.tap(PointedRing);
            else if (GuidePlayMaker::Exists())
                app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
        }
        app.waitUntil([] { return !GuidePlayMaker::Exists(); }, name + " to end");
        // A guide may leave several popups open on top of each other. Each back press gets half a
        // second to take effect, and after five the wait for home decides.
        for (int popup = 0; popup < 5 && anyPopupShown(); ++popup) {
            app.back();
            app.step(0.5);
        }
        app.waitUntil([&] { return app.isHomeUsable(); }, "home after " + name);
    }
};

// The plan stays the one of the course that it began in. In a challenge course, which has no friend rooms, a friend
// turn's Go offers to switch back to that course, and the switch leads there.
TEST_F(GuideStarts, APlanQuestThatAChallengeCourseCannotHoldSwitchesBackToThePlansCourse) {
    app.signIn();
    app.closeAttendance();
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
    // Both halves are needed: the account may already name the new course while home can't be used
    // yet.
    const auto switchedTo = [this](ContentsType course) {
        return MyAccount::CurrentContentsType() == course && app.isHomeUsable();
    };
    app.tap("bt_Course");
    app.tap("tg_Challenge");
    app.tap(app.waitFor("Course_SmallTalk"));
    app.waitUntil([&] { return switchedTo(ContentsType::SmallTalk); }, "home of the challenge course");

    openPlanOn(1);
    goFrom("quest_goal_turns", 3);
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_TRUE(app.showsText(StringTable::GetString("7days_mission_notice_friendturncount")));
    app.screenshot("GuideStart_SwitchCourse");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    waitForCourseName(app, UtilContents::GetContentsShortName(ContentsType::EverydayLife));
    app.waitUntil([&] { return switchedTo(ContentsType::EverydayLife); }, "home of the plan's course");
}

TEST_F(GuideStarts, TheDaysQuestsAndThePlansExitStartTheirGuidesByTouch) {
    app.signIn();
    app.closeAttendance();
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);

    openPlanOn(1);
    goFrom("quest_goal_goal");
    playToItsEnd(GuideType::StudyRoom);

    // A friend turn needs a friend room; without one showing, the plan offers to open one first.
    openPlanOn(1);
    goFrom("quest_goal_turns", 3);
    // Which guide follows depends on the rooms that home shows: with the message box, Yes leads to
    // InviteFriends; without it, Go leads straight to FriendTurn.
    if (app.isShown("Popup_UGUI_MessageBox")) {
        app.screenshot("GuideStart_NoFriendRoom");
        app.tap("bt_Yes");
        playToItsEnd(GuideType::InviteFriends);
    } else {
        playToItsEnd(GuideType::FriendTurn);
    }

    // Leaving the plan the first time shows the way back to it.
    openPlanOn(1);
    app.tap("bt_Exit");
    app.waitUntilGone("Popup_DailyPlan");
    app.waitUntil([] { return GuidePlayMaker::IsPlaying(GuideType::DailyPlanCloseButton); }, "the exit's guide");
    app.listenToGuide();
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the exit's guide to end");
}

TEST_F(GuideStarts, EveryDayOfThePlanLeadsToItsOwnGuide) {
    WallClock::setTimeZone(QTimeZone(0));
    // The first sign-in falls on 1 March and the second on 7 March, the seventh day when the first
    // is counted as day one. Zone offset zero keeps ten o'clock UTC at ten for the app as well.
    setDay({2027, 3, 1});
    app.signIn();
    app.quit();
    // The new run has forgotten the phone's zone. The plan's last day, when every day may be chosen:
    WallClock::setTimeZone(QTimeZone(0));
    setDay({2027, 3, 7});
    app.signIn();
    app.closeAttendance();
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
    // Each entry holds the day to open, the key of the quest's title and the guide that its Go
    // must start. All of them use goFrom()'s default goal of 1.
    const std::vector<std::tuple<int, const char*, GuideType>> quests{
        {2, "quest_goal_quiz_once", GuideType::TryQuiz},     {3, "quest_goal_faq", GuideType::VisitFAQ},
        {5, "quest_goal_ranking", GuideType::RankingButton}, {6, "quest_goal_courses", GuideType::VisitCourseList},
        {7, "quest_goal_group", GuideType::VisitStudyGroup},
    };
    for (const auto& [day, title, guide] : quests) {
        SCOPED_TRACE(title);
        openPlanOn(day);
        goFrom(title);
        playToItsEnd(guide);
    }
}

TEST_F(GuideStarts, TheFrameOverAConversationGoesRoundTheLearnersOwnLineAlone) {
    using Talk = Popup_UGUI_TutorialTemplate;
    signInAs(app, {.course = ContentsType::SmallTalk, .studied = 12});
    Popup_UGUI_Challenge::Create(ContentsType::SmallTalk, 12, {.isTest = true, .isStart = true, .tryQuiz = true});
    app.waitFor("Line0");
    const auto& lines = Popup_UGUI_Challenge::Instance()->lines()->items();
    // The position in the list gives the item's name on screen: if the learner's first line is the
    // third entry, its index is 2 and the item is "Line2".
    const auto mine = std::ranges::find_if(lines, &ConversationItemControl::isMine);
    ASSERT_NE(mine, lines.end());
    const QString line = "Line" + QString::number(mine - lines.begin());

    auto* talk = PopupCreator::CreatePopup<Talk>();
    talk->SetHighlight(Talk::Highlight::ChallengeMyTurn, StringTable::GetString("home_guide_next"));
    // The action is entered directly, without a graph or a runner, so the talk must exist and have
    // its highlight kind set beforehand.
    TutorialChangeHighlightAction().enter();
    app.step(1);
    const QQuickItem* bubble = app.find(line + "/go_My");
    const QQuickItem* hole = app.find("Popup_UGUI_TutorialTemplate/Hole");
    ASSERT_TRUE(bubble && hole);
    // The frame is 50 larger than the bubble in each direction, give or take 1: a bubble 300 wide
    // needs a hole of about 350. A frame round the whole line would be that line's width plus 50,
    // which the last comparison rules out.
    EXPECT_NEAR(hole->width(), bubble->width() + 50, 1);
    EXPECT_NEAR(hole->height(), bubble->height() + 50, 1);
    EXPECT_LT(hole->width(), app.find(line)->width() + 50) << "not round the whole line with its portrait";
    app.screenshot("GuideFrame_ChallengeMyTurn", 0.5);
}

} // namespace
