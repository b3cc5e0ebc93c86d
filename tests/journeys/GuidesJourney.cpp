#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/RunningGame.h"
#include "home/BuildingManager.h"
#include "home/building/BuildingControls.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Enum.h"
#include "protocol/StudyBuilding.h"
#include "server/Database.h"
#include "server/progress/UserCards.h"
#include "services/links/LandingActionManager.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "tables/StringTable.h"
#include "tutorial/actions/AccountActions.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

/// A guide as the game starts it, and whether it still runs.
struct Started {
    QString name;
    std::function<void()> start;
    std::function<bool()> isRunning;
    std::function<GuideRunner*()> runner;
};

template <class T>
Started featureGuide() {
    return {T::m_LocalDefalutName, [] { T::Instance().Init(); }, [] { return T::IsRunning(); },
            []() -> GuideRunner* { return T::Exists() ? &T::Instance() : nullptr; }};
}

/// The challenges' guide, which leads into the challenges, and the lesson tutorial, which goes along with a lesson,
/// are played to their ends on their own.
QList<Started> everyGuide() {
    QList<Started> guides{
        featureGuide<QuestGuidePlayMaker>(),        featureGuide<MyInfoGuidePlayMaker>(),
        featureGuide<LibraryGuidePlayMaker>(),      featureGuide<BattleGuidePlayMaker>(),
        featureGuide<MyCardGuidePlayMaker>(),       featureGuide<CourseGuidePlayMaker>(),
        featureGuide<RecommendGuidePlayMaker>(),    featureGuide<ChangeContentsPlayMaker>(),
        featureGuide<DailyMissionGuidePlayMaker>(), featureGuide<DailyPlanGuidePlayMaker>(),
    };
    const QMetaEnum types = QMetaEnum::fromType<GuidePlayMaker::GuideType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto type = GuidePlayMaker::GuideType(types.value(i));
        if (type == GuidePlayMaker::GuideType::None)
            continue;
        guides.append(
            {types.key(i), [type] { GuidePlayMaker::Init(type); }, [] { return GuidePlayMaker::IsRunning(); },
             []() -> GuideRunner* { return GuidePlayMaker::Exists() ? &GuidePlayMaker::Instance() : nullptr; }});
    }
    return guides;
}

/// The ring that a guide lays over the study button.
constexpr auto PointedRing = "Guide_StudyRoom";
/// The first choice of a page of the onboarding popup, which the recommendation guide opens.
constexpr auto PagesFirstChoice = "Popup_InitialUX/bt_Button_1";

/// Whether a popup shows, over the home.
bool anyPopupShown() {
    const QList<PopupBaseImpl*> popups = PopupBaseManager::PopupList();
    return std::ranges::any_of(popups,
                               [](const PopupBaseImpl* popup) { return popup->isActive() && !popup->isClosing(); });
}

/// Whether the guide has come to a step that leads nowhere.
bool isAtItsEnd(const Started& guide) {
    GuideRunner* runner = guide.runner();
    if (!runner || !guide.isRunning())
        return true;
    if (!runner->isPlaying())
        return false; // not yet: the recommendation first asks the server
    const GuideMachine& machine = runner->machine();
    return machine.leadsNowhere(machine.activeStateName());
}

class Guides : public Journey {
protected:
    Server::LearnerId learnerId() {
        return *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    }

    void beginAgainAfterALongAbsence() { ::beginAgainAfterALongAbsence(app); }

    /// Plays the card player's general guide through its line to its end, where it waits for the server's word on the
    /// seven-day plan, which the server refuses for as long as the journey lasts.
    void endTheCardPlayersGuideBeforeTheServersWordOnThePlan() {
        app.server.inject("SevenDaysPlanQuestCompleteCheckReq", {.times = TestServer::Always, .refuses = true});
        if (!GuidePlayMaker::Init(GuidePlayMaker::GuideType::CardPlayer))
            throw std::runtime_error("the card player's guide does not start");
        app.waitUntil(isLineSaid, "the guide's line");
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
        app.waitUntil([] { return LandingActionManager::isFreeAtHome(); }, "the guide at its end");
    }

    /// A learner who has studied a card and is in the seven-day plan's test is handed over to the challenges' guide, as
    /// at the first run's end; the guide named, if any, is one that the learner has not seen.
    void handOverToTheChallengesGuideInThePlansTest(const QString& unseenGuide = {}) {
        makeLearner(app, {.studied = 1});
        if (!unseenGuide.isEmpty())
            app.server.db().run("DELETE FROM completed_guides WHERE name = ?", unseenGuide);
        app.signIn();
        app.server.joinThePlansTrial(learnerId());
        app.quit();
        app.signIn();
        app.closeAttendance();
        TutorialCompleteAction::handOver();
        app.waitUntil([] { return NewChallengeGuidePlayMaker::IsRunning(); }, "the challenges' guide");
    }

    /// A learner in the seven-day plan's test is handed over to the challenges' guide, which ends while home does not
    /// show the plan, as away from home.
    void endTheChallengesWhileHomeDoesNotShowThePlan() {
        handOverToTheChallengesGuideInThePlansTest();
        BuildingManager::Instance().Info->sevenDaysPlanInfo = {};
        NewChallengeGuidePlayMaker::Finish();
        app.step(3);
    }

    /// Sends a link to the friends list and taps on whatever Nilo still says: the list opens once the talk is over.
    void linkToFriendsOnceTheTalkIsOver() {
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=friends"));
        for (int tap = 0; tap < 10 && !app.isShown("Popup_UGUI_Friends"); ++tap) {
            if (isLineSaid())
                app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
            app.step(1);
        }
        app.waitFor("Popup_UGUI_Friends");
    }

    /// Taps Nilo's lines on until the guide is over.
    void playToItsEnd(const Started& guide) {
        guide.start();
        app.waitUntil([&] { return guide.isRunning(); }, guide.name + " to start", 5);
        for (int tap = 0; tap < 10 && !isAtItsEnd(guide); ++tap) {
            app.waitUntil(
                [&] {
                    return isAtItsEnd(guide) || (isLineSaid() && app.canTap("bt_Next")) ||
                           app.isShown("Popup_UGUI_ChangeName") || app.canTap(PointedRing) ||
                           app.canTap(PagesFirstChoice);
                },
                guide.name + "'s next line");
            if (app.isShown("Popup_UGUI_ChangeName")) {
                app.back();
            } else if (app.canTap(PagesFirstChoice)) {
                app.screenshot(QString("Guide_%1_Page").arg(guide.name), 1);
                app.tap(PagesFirstChoice);
            } else if (app.canTap(PointedRing)) {
                app.screenshot(QString("Guide_%1_Ring").arg(guide.name), 0);
                app.tap(PointedRing);
            } else if (!isAtItsEnd(guide)) {
                if (tap < 2)
                    app.screenshot(QString("Guide_%1_%2").arg(guide.name).arg(tap + 1), 0);
                app.tap("bt_Next");
            }
        }
        app.waitUntil([&] { return isAtItsEnd(guide) && !app.isShown("Popup_UGUI_TutorialTemplate/bt_Next"); },
                      guide.name + " to end");
        // At its end a guide lets go of the screen by itself.
        app.waitUntil([&] { return !guide.runner(); }, guide.name + "'s runner to go", 3);
        app.step(1); // the change of course loads home anew
        // Some guides end by opening what they told of; the learner closes it before the next.
        for (int popup = 0; popup < 5 && anyPopupShown(); ++popup) {
            if (app.isShown("Popup_DailyGoal")) {
                // A goal is set before anything else.
                app.waitUntil([&] { return app.canTap("Popup_DailyGoal/tg_5min"); }, "the daily goals");
                app.tap("Popup_DailyGoal/tg_5min");
                app.tap("Popup_DailyGoal/bt_Complete");
            } else {
                app.back();
            }
            app.step(0.5);
        }
        EXPECT_FALSE(anyPopupShown()) << PopupBaseManager::FrontPopup()->name().toStdString();
        app.waitUntil([&] { return app.isHomeUsable(); }, "home after " + guide.name);
    }
};

TEST_F(Guides, EveryGuideIsPlayedToItsEndByTouch) {
    app.signIn();
    app.closeAttendance();
    for (const Started& guide : everyGuide()) {
        SCOPED_TRACE(guide.name.toStdString());
        playToItsEnd(guide);
    }
}

TEST_F(Guides, TheClassroomsGuidePointsAtItsStartAndOpensItInTheLearnersLanguage) {
    app.signIn();
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean, LanguageType::Japanese}) {
        SCOPED_TRACE(enumName(language).toStdString());
        app.relaunchIn(language);
        app.closeAttendance();
        GuidePlayMaker::Init(GuidePlayMaker::GuideType::StudyRoom);
        app.waitUntil([] { return isLineSaid(); }, "Nilo's line");
        app.waitUntilTextShows(StringTable::GetString("guide_studyroom_1"));
        app.tap("bt_Next");
        app.waitUntil([&] { return app.canTap(PointedRing); }, "the ring over the classroom's start");
        EXPECT_EQ(app.find(PointedRing)->parentItem()->objectName(), "bt_Start");
        app.screenshot("Guide_StudyRoom_Ring_" + enumName(language), 0.3);
        app.tap(PointedRing);
        app.waitUntil([] { return isLineSaid(); }, "the last line");
        app.waitUntilTextShows(StringTable::GetString("guide_studyroom_2"));
        app.tap("bt_Next");
        app.waitFor("Popup_ReadyLearning1");
        app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
        app.back();
        app.waitUntilGone("Popup_ReadyLearning1");
    }
}

TEST_F(Guides, TheReviewRoomsGuideMarksWhereAReviewStartsWhileNiloTalks) {
    signInAs(app, {.studied = 6}); // the review room opens with six cards
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean, LanguageType::Japanese}) {
        SCOPED_TRACE(enumName(language).toStdString());
        app.relaunchIn(language);
        app.closeAttendance();
        GuidePlayMaker::Init(GuidePlayMaker::GuideType::ReviewRoom);
        app.waitUntil([] { return isLineSaid(); }, "Nilo's line");
        app.waitUntilTextShows(StringTable::GetString("guide_reviewroom_start"));
        app.screenshot("Guide_ReviewRoom_Mark_" + enumName(language), 1.5);
        app.tap("bt_Next");
        app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
        EXPECT_FALSE(app.isShown("GuideTextBox")) << "the mark goes with the guide";
    }
}

TEST_F(Guides, TheReviewRoomsGuideFramesNoOtherRoomForALearnerWhoHasNoReviewRoom) {
    app.signIn(); // without cards there is no review room yet
    app.closeAttendance();
    ASSERT_FALSE(app.isShown("Feed_Library"));
    GuidePlayMaker::Init(GuidePlayMaker::GuideType::ReviewRoom);
    app.waitUntil([] { return isLineSaid(); }, "Nilo's line");
    app.waitUntilTextShows(StringTable::GetString("guide_reviewroom_1"));
    const Popup_UGUI_TutorialTemplate* talk = Popup_UGUI_TutorialTemplate::Instance();
    EXPECT_LT(talk->property("frame").toInt(), 1) << "no row is framed";
    EXPECT_EQ(talk->property("target").toString(), "");
    EXPECT_FALSE(app.isShown("GuideMask"));
    app.screenshot("Guide_ReviewRoom_NoRoom", 0.5);
    app.tap("bt_Next");
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
}

TEST_F(Guides, TheRecommendationGuideOffersItsCoursesOnTheCoursePageAndTheCourseTakenComesHome) {
    app.signIn();
    const Server::LearnerId learner = learnerId();
    app.quit();
    Server::UserCards cards(app.server.db(), learner);
    for (int card = 1; card <= 6; ++card) // every answer right
        cards.record({.course = ContentsType::EverydayLife, .index = card, .basicStars = 3});
    app.server.db().run("DELETE FROM completed_guides WHERE learner_id = ? AND name = 'Recommned'", learner);
    app.signIn();
    app.closeAttendance();

    RecommendGuidePlayMaker::Instance().Init();
    for (int line = 0; line < 2; ++line) {
        app.waitUntil([] { return isLineSaid() && RecommendGuidePlayMaker::IsRunning(); }, "Nilo's line");
        app.tap("bt_Next");
    }
    app.waitFor(PagesFirstChoice);
    app.step(1);
    ASSERT_TRUE(app.canTap(PagesFirstChoice)) << app.hindrance(PagesFirstChoice).toStdString();
    EXPECT_EQ(RecommendGuidePlayMaker::Instance().CorrectRate, 100);
    const QList<ContentsType> offered = RecommendGuidePlayMaker::Instance().Recommends;
    ASSERT_EQ(offered.size(), 2) << "the courses a level up";
    EXPECT_FALSE(offered.contains(ContentsType::EverydayLife));
    const ContentsType taken = offered.last();
    app.tap("SelectCourseItem_1/bt_Item");
    app.screenshot("Guide_Recommend_Courses", 1);
    app.tap(PagesFirstChoice);
    app.waitUntil([] { return !RecommendGuidePlayMaker::Exists(); }, "the guide to end");
    app.waitUntilGone("Popup_InitialUX"); // home comes anew, in the course taken
    app.waitForHome();
    EXPECT_EQ(MyAccount::CurrentContentsType(), taken);
    EXPECT_EQ(app.server.db().value<int>("SELECT course FROM learners WHERE id = ?", learner), int(taken));
    EXPECT_TRUE(
        app.server.db().exists("SELECT 1 FROM completed_guides WHERE learner_id = ? AND name = 'Recommned'", learner));
}

TEST_F(Guides, TheFriendTurnGuideTakesTheLearnersTurnInTheFirstFriendRoom) {
    signInAs(app, {.studied = 6}); // with six cards the sample friends have rooms with the learner
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean, LanguageType::Japanese}) {
        SCOPED_TRACE(enumName(language).toStdString());
        app.relaunchIn(language);
        app.closeAttendance();
        GuidePlayMaker::Init(GuidePlayMaker::GuideType::FriendTurn);
        app.waitUntil([] { return isLineSaid(); }, "Nilo's line");
        app.tap("bt_Next");
        app.waitFor("Popup_UGUI_BuildingFriends");
        app.waitUntil([] { return isLineSaid(); }, "the line over the rooms");
        app.waitUntilTextShows(StringTable::GetString("guide_friendturn_2"));
        app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard");
        app.screenshot("Guide_FriendTurn_Rooms_" + enumName(language), 0.5);
        app.tap("bt_Next");
        app.waitFor("Popup_ReadyLearning1");
        app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
        EXPECT_TRUE(BuildingInfo::Instance().LastEnterFriendRoomInfo) << "the turn is in a friend's room";
        for (int popup = 0; popup < 5 && anyPopupShown(); ++popup) {
            app.back();
            app.step(0.5);
        }
    }
}

TEST_F(Guides, TheConversationRoomsGuideOpensTheRoomAndItsFirstUnit) {
    signInAs(app, {.course = ContentsType::SmallTalk, .studied = 12});
    app.step(5);
    GuidePlayMaker::Init(GuidePlayMaker::GuideType::VRRoom);
    app.waitUntil([] { return isLineSaid(); }, "Nilo's line");
    app.screenshot("Guide_VRRoom_1", 0.5);
    app.tap("bt_Next");
    app.waitFor("Popup_ChallengeMain");
    app.waitUntilTextShows(StringTable::GetString("guide_vrroom_2"));
    app.waitUntil([] { return isLineSaid(); }, "the line over the room");
    app.screenshot("Guide_VRRoom_2", 0.5);
    app.tap("bt_Next");
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
    app.step(1);
    app.screenshot("Guide_VRRoom_FirstUnit", 0.5);
}

TEST_F(Guides, TheLearnersOwnPageMovesTheMyInfoGuideOnToItsIntroduction) {
    app.signIn();
    app.closeAttendance();
    MyInfoGuidePlayMaker::Instance().Init();
    app.waitUntil([] { return MyInfoGuidePlayMaker::IsRunning(); }, "the my-info guide");
    EXPECT_EQ(MyInfoGuidePlayMaker::Instance().machine().activeStateName(), "MyInfo_1");
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Info);
    app.waitUntil([] { return MyInfoGuidePlayMaker::Instance().machine().activeStateName() == "내 정보 소개글 안내"; },
                  "the guide to the introduction");
    app.waitUntilTextShows("Write a few words about yourself");
}

// A link that comes while one of home's guides talks waits until the guide has said all its lines, instead of closing
// Nilo's talk and leaving the guide waiting unseen for a tap on it. The plan's and the missions' guides then end by
// themselves, on a popup that the link closes; the challenges' guide has opened the challenges, over which the link
// opens, and ends as the learner goes on from them to study.
TEST_F(Guides, ALinkDuringAGuidesTalkWaitsUntilItHasSaidAllItsLines) {
    struct Case {
        Started guide;
        int lines;
        /// The link, and the popup that it opens.
        const char* link;
        const char* lands;
        /// What the learner does once back from the link, until the guide is over.
        std::function<void()> playOn = [] {};
    };
    const Case cases[] = {
        {featureGuide<DailyPlanGuidePlayMaker>(), 3, "friends", "Popup_UGUI_Friends"},
        {featureGuide<DailyMissionGuidePlayMaker>(), 2, "mycard", "Popup_UGUI_MyCard"},
        {featureGuide<NewChallengeGuidePlayMaker>(), 2, "mailbox", "Popup_UGUI_MailBox",
         [&] {
             if (app.isShown("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Join"))
                 app.tap("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Join");
             else
                 app.tap("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Detail");
             app.tap(app.waitFor("Popup_NewChallengeDetail/bt_ChallengeStudy"));
             app.closeByBack("Popup_ReadyLearning1");
         }},
    };
    signInAs(app, {.studied = 1});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.guide.name.toStdString());
        row.guide.start();
        app.waitUntil(isLineSaid, "the guide's first line");
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), QString("lumora://english/playapp?message=") + row.link));
        app.step(3);
        ASSERT_TRUE(isLineSaid()) << "Nilo still talks";
        EXPECT_FALSE(app.isShown(row.lands));
        for (int line = 0; line < row.lines; ++line) {
            app.waitUntil(isLineSaid, "the guide's next line");
            app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
        }
        app.waitFor(row.lands);
        app.screenshot(QString("Link_After_%1").arg(row.guide.name), 1);
        app.closeByBack(row.lands);
        row.playOn();
        app.waitUntil([&] { return !row.guide.isRunning(); }, "the guide to end");
        for (int popup = 0; popup < 5 && anyPopupShown(); ++popup) {
            app.back();
            app.step(0.5);
        }
        app.waitUntil([&] { return !anyPopupShown() && app.isHomeUsable(); }, "home");
    }
}

// A general guide that has said its lines waits at its end for the server's word on the seven-day plan; a link that
// came meanwhile no longer waits for the guide, however late that answer comes.
TEST_F(Guides, ALinkDuringAGeneralGuideWaitsForItsLinesButNotForTheServersAnswerAtItsEnd) {
    app.signIn();
    app.closeAttendance();
    app.server.inject("SevenDaysPlanQuestCompleteCheckReq", {.times = TestServer::Always, .refuses = true});
    ASSERT_TRUE(GuidePlayMaker::Init(GuidePlayMaker::GuideType::CardPlayer));
    app.waitUntil(isLineSaid, "the guide's line");
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.step(3);
    EXPECT_TRUE(isLineSaid()) << "Nilo still talks";
    EXPECT_FALSE(LandingActionManager::isFreeAtHome());
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntil([] { return LandingActionManager::isFreeAtHome(); }, "home free for the link");
    EXPECT_TRUE(GuidePlayMaker::Exists()) << "the guide still waits for its answer";
    app.waitFor("Popup_UGUI_MyCard");
    app.server.heal();
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
}

// A guide cut off while Nilo talks, by the game begun again after a long absence, loses its talk with home; it holds
// no later link back.
TEST_F(Guides, ALinkLandsAfterTheGameBeganAgainOverAGuidesTalk) {
    signInAs(app, {.studied = 1});
    DailyPlanGuidePlayMaker::Instance().Init();
    app.waitUntil(isLineSaid, "the guide's first line");
    beginAgainAfterALongAbsence();
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.waitFor("Popup_UGUI_MyCard");
}

// The challenges' guide whose request for the challenges meets a session that has lapsed goes with the home that the
// new sign-in leaves; a push then lands.
TEST_F(Guides, APushLandsAfterTheChallengesGuidesRequestFoundTheSessionLapsed) {
    signInAs(app, {.studied = 1});
    NewChallengeGuidePlayMaker::Instance().Init();
    app.waitUntil(isLineSaid, "the guide's first line");
    app.server.advanceClock(31 * 24 * 3600.0);
    app.server.forgetRequests();
    for (int line = 0; line < 2; ++line) {
        app.waitUntil(isLineSaid, "the guide's next line");
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    app.waitUntil([&] { return app.server.count("AuthenticationReq") == 1; }, "the sign-in again");
    app.waitForHome();
    app.closeAttendance();
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://push?message=MyInfo&params={}"));
    app.waitFor("Popup_UGUI_MyInfo");
}

// A link to My cards over the challenges that the challenges' guide has opened starts the cards' guide, whose talk
// the challenges' guide, ending as the challenges close, no longer takes with it; a later link still lands.
TEST_F(Guides, ALinkOverTheChallengesLeavesTheCardsGuideTalkingAndALaterLinkLands) {
    makeLearner(app, {.studied = 1});
    app.server.db().run("DELETE FROM completed_guides WHERE name = 'MyCard'");
    app.signIn();
    NewChallengeGuidePlayMaker::Instance().Init();
    for (int line = 0; line < 2; ++line) {
        app.waitUntil(isLineSaid, "the guide's next line");
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    app.waitFor("Popup_NewChallenge");
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.waitFor("Popup_UGUI_MyCard");
    app.waitUntil([] { return !NewChallengeGuidePlayMaker::IsRunning(); }, "the challenges' guide to end");
    app.step(2);
    ASSERT_TRUE(MyCardGuidePlayMaker::IsRunning());
    EXPECT_TRUE(Popup_UGUI_TutorialTemplate::Exists()) << "the cards' guide runs without its talk";
    app.screenshot("MyCard_LinkedOverTheChallenges", 1);
    linkToFriendsOnceTheTalkIsOver();
}

// The general guide that waits at its end for the server's word on the plan, while the learner opens My cards and
// its guide begins to talk, leaves that talk open when the answer comes; a later link still lands.
TEST_F(Guides, TheServersLateAnswerToTheGeneralGuideLeavesTheCardsGuideTalkingAndALaterLinkLands) {
    app.signIn();
    const Server::LearnerId learner = learnerId();
    app.quit();
    app.server.db().run("DELETE FROM completed_guides WHERE learner_id = ? AND name = 'MyCard'", learner);
    app.signIn();
    app.closeAttendance();
    endTheCardPlayersGuideBeforeTheServersWordOnThePlan();
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.waitFor("Popup_UGUI_MyCard");
    app.step(2);
    ASSERT_TRUE(MyCardGuidePlayMaker::IsRunning());
    ASSERT_TRUE(Popup_UGUI_TutorialTemplate::Exists());
    app.server.heal();
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the general guide to end");
    app.step(2);
    EXPECT_TRUE(Popup_UGUI_TutorialTemplate::Exists()) << "the cards' guide lost its talk";
    linkToFriendsOnceTheTalkIsOver();
}

TEST_F(Guides, OnlyTheLibraryGuideRunsWhileTheBattleOneIsSeenAndNotAgainAfterAReinstall) {
    app.signIn();
    const Server::LearnerId learner = learnerId();
    app.quit();
    Server::UserCards cards(app.server.db(), learner);
    for (int card = 1; card <= 6; ++card)
        cards.record({.course = ContentsType::EverydayLife, .index = card, .basicStars = 3});
    app.server.db().run("DELETE FROM completed_guides WHERE learner_id = ? AND name = 'Library'", learner);
    ASSERT_TRUE(
        app.server.db().exists("SELECT 1 FROM completed_guides WHERE learner_id = ? AND name = 'Battle'", learner));

    const QTemporaryDir second;
    app.launch(reinstalled(app, second.path()));
    app.waitForHome();
    app.closeAttendance();
    app.waitUntil([] { return LibraryGuidePlayMaker::IsRunning(); }, "the library guide");
    EXPECT_FALSE(BattleGuidePlayMaker::Exists());
    EXPECT_FALSE(QuestGuidePlayMaker::Exists());
    app.listenToGuide();
    app.waitUntil([] { return !LibraryGuidePlayMaker::IsRunning(); }, "the library guide to end");
    EXPECT_TRUE(
        app.server.db().exists("SELECT 1 FROM completed_guides WHERE learner_id = ? AND name = 'Library'", learner));
    app.quit();

    const QTemporaryDir third;
    app.launch(reinstalled(app, third.path()));
    app.waitForHome();
    app.closeAttendance();
    app.step(2);
    EXPECT_FALSE(LibraryGuidePlayMaker::Exists());
    app.quit(); // before its data folder goes
}

// The plan's guide, cut off by the game begun again after a long absence, ends with the line that the new start took,
// so the battle guide that the row studied meanwhile on another phone has brought says all its lines, and home is free
// once it ends. Nothing wakes the plan's guide afterwards, neither the quest guide's wait for its row nor a tap on the
// classroom guide's ring, and when it is next due it begins again at its first line.
TEST_F(Guides, TheBattleGuideSaysAllItsLinesOverThePlansGuideThatTheNewStartCutOff) {
    makeLearner(app, {.studied = 1});
    app.server.db().run("DELETE FROM completed_guides WHERE name = 'Battle'");
    app.signIn();
    app.closeAttendance();
    ASSERT_FALSE(BattleGuidePlayMaker::Exists()) << "the battle row opens with the sixth card";
    DailyPlanGuidePlayMaker::Instance().Init();
    app.waitUntil(isLineSaid, "the plan guide's first line");
    Server::UserCards cards(app.server.db(), learnerId());
    for (int card = 2; card <= 6; ++card)
        cards.record({.course = ContentsType::EverydayLife, .index = card, .basicStars = 3});
    beginAgainAfterALongAbsence();

    app.waitUntil([] { return BattleGuidePlayMaker::IsRunning(); }, "the battle guide");
    app.waitUntil(isLineSaid, "the battle guide's first line");
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    const QString secondLine = StringTable::GetString("guide_battle_2");
    app.waitUntilTextShows(secondLine);
    app.waitUntil(isLineSaid, "the battle guide's second line");
    app.step(2);
    const auto* talk = Popup_UGUI_TutorialTemplate::Instance();
    ASSERT_TRUE(talk && talk->isActive()) << "the battle guide's second line went";
    EXPECT_EQ(talk->property("text").toString(), secondLine);
    app.screenshot("BattleGuide_SecondLineOverTheCutOffPlansGuide", 0.5);
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntil([] { return !BattleGuidePlayMaker::IsRunning(); }, "the battle guide to end");
    app.step(2);
    EXPECT_FALSE(Popup_UGUI_TutorialTemplate::Exists() && Popup_UGUI_TutorialTemplate::Instance()->isActive())
        << "a line shows after the battle guide";
    EXPECT_TRUE(LandingActionManager::isFreeAtHome());
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists()) << "the plan's guide lingers at the line that the new start took";

    QuestGuidePlayMaker::Instance().Init();
    app.waitUntilTextShows(StringTable::GetString("guide_quest_1"));
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists()) << "the quest guide's wait for its row woke the plan's guide";
    app.listenToGuide();
    app.waitUntil([] { return !QuestGuidePlayMaker::IsRunning(); }, "the quest guide to end");
    app.back();
    app.waitUntilGone("Popup_UGUI_QuestList");

    ASSERT_TRUE(GuidePlayMaker::Init(GuidePlayMaker::GuideType::StudyRoom));
    app.waitUntilTextShows(StringTable::GetString("guide_studyroom_1"));
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntil([&] { return app.canTap(PointedRing); }, "the ring over the classroom's start");
    app.tap(PointedRing);
    app.waitUntilTextShows(StringTable::GetString("guide_studyroom_2"));
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists()) << "the tap on the ring woke the plan's guide";
    app.waitUntil(isLineSaid, "the classroom guide's last line");
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitFor("Popup_ReadyLearning1");
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the classroom guide to end");
    passTheReadyPopupsPreview(app); // the new card's preview may come first, once the guide has ended
    app.tap("Popup_ReadyLearning1/bt_Close");
    app.waitUntilGone("Popup_ReadyLearning1");

    // Started again, as the first-run tutorial's end starts it, the plan's guide plays from its start.
    DailyPlanGuidePlayMaker::Instance().Init();
    app.waitUntil(isLineSaid, "the plan guide's first line again");
    app.waitUntilTextShows(StringTable::GetString("guide_dailyplan_1"));
    app.screenshot("PlansGuide_FirstLineAgainAfterTheNewStart", 0.5);
    EXPECT_EQ(DailyPlanGuidePlayMaker::Instance().machine().activeStateName(), "DailyPlan_1");
}

// The challenges' guide that the first run's end hands over to, cut off by the game begun again while Nilo talks,
// starts again at home from its first line once the battle guide that the new start brought is over; done, it hands
// over to the plan's guide, which, cut off by a quit, starts again at the next launch from its first line. Once done,
// neither comes back.
TEST_F(Guides, TheGuidesThatTheFirstRunHandsOverToStartAgainFromTheirFirstLineAfterANewStart) {
    handOverToTheChallengesGuideInThePlansTest("Battle");
    app.waitUntil(isLineSaid, "the challenges' guide's first line");
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntilTextShows(StringTable::GetString("guide_newchallenge_2"));
    // Cards studied meanwhile on another phone open the battle row, whose guide comes with the new start.
    Server::UserCards cards(app.server.db(), learnerId());
    for (int card = 2; card <= 6; ++card)
        cards.record({.course = ContentsType::EverydayLife, .index = card, .basicStars = 3});
    beginAgainAfterALongAbsence();

    app.waitUntil([] { return BattleGuidePlayMaker::IsRunning(); }, "the battle guide");
    while (BattleGuidePlayMaker::IsRunning()) {
        app.waitUntil([] { return isLineSaid() || !BattleGuidePlayMaker::IsRunning(); }, "the battle guide's line");
        EXPECT_FALSE(NewChallengeGuidePlayMaker::Exists()) << "the challenges' guide started over the battle guide";
        if (BattleGuidePlayMaker::IsRunning())
            app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    app.waitUntil([] { return NewChallengeGuidePlayMaker::IsRunning(); }, "the challenges' guide again");
    app.waitUntilTextShows(StringTable::GetString("guide_newchallenge_1"));
    EXPECT_EQ(NewChallengeGuidePlayMaker::Instance().machine().activeStateName(), "NewChallenge_1");
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists()) << "the plan's guide started over the challenges' guide";
    app.screenshot("ChallengesGuide_FirstLineAgainAfterTheNewStart", 0.5);
    for (int line = 0; line < 2; ++line) {
        app.waitUntil(isLineSaid, "the challenges' guide's next line");
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    studyForTheComboChallenge(app);
    passTheReadyPopupsPreview(app);
    app.closeByBack("Popup_ReadyLearning1");

    app.waitUntil([] { return DailyPlanGuidePlayMaker::IsRunning(); }, "the plan's guide");
    app.waitUntil(isLineSaid, "the plan's guide's first line");
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntilTextShows(StringTable::GetString("guide_dailyplan_2"));
    app.quit();
    app.signIn();
    app.closeAttendance();

    app.waitUntil([] { return DailyPlanGuidePlayMaker::IsRunning(); }, "the plan's guide at the next launch");
    app.waitUntilTextShows(StringTable::GetString("guide_dailyplan_1"));
    EXPECT_EQ(DailyPlanGuidePlayMaker::Instance().machine().activeStateName(), "DailyPlan_1");
    EXPECT_FALSE(NewChallengeGuidePlayMaker::Exists()) << "the challenges' guide came back once done";
    for (const char* line : {"guide_dailyplan_1", "guide_dailyplan_2", "guide_dailyplan_resolution"}) {
        app.waitUntilTextShows(StringTable::GetString(line));
        app.waitUntil(isLineSaid, line);
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    app.waitFor("Popup_MyResolution");
    app.waitUntil([] { return !DailyPlanGuidePlayMaker::Exists(); }, "the plan's guide to end");
    for (int popup = 0; popup < 5 && anyPopupShown(); ++popup) {
        app.back();
        app.step(0.5);
    }
    app.waitUntil([&] { return !anyPopupShown() && app.isHomeUsable(); }, "home");

    beginAgainAfterALongAbsence();
    app.step(3);
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists()) << "the plan's guide came back once done";
    EXPECT_FALSE(NewChallengeGuidePlayMaker::Exists()) << "the challenges' guide came back once done";
}

// The challenges' guide ends while home does not show the plan, as when the learner is elsewhere: the plan's guide,
// which the seven-day plan's test owes the learner, stays owed and starts once home shows the plan, at the new start.
TEST_F(Guides, ThePlansGuideStaysOwedWhenTheChallengesEndWhileHomeDoesNotShowThePlan) {
    endTheChallengesWhileHomeDoesNotShowThePlan();
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists());
    EXPECT_EQ(HandedOverGuides::owed(), HandedOverGuides::Owed::Plan) << "the plan's guide was dropped";

    beginAgainAfterALongAbsence();
    app.waitUntil([] { return DailyPlanGuidePlayMaker::IsRunning(); }, "the plan's guide at the new start");
    app.waitUntilTextShows(StringTable::GetString("guide_dailyplan_1"));
}

// A learner who has left the seven-day plan's test is owed its guide no more, so nothing waits for it for ever.
TEST_F(Guides, ThePlansGuideIsOwedNoMoreOnceTheLearnerHasLeftThePlansTest) {
    endTheChallengesWhileHomeDoesNotShowThePlan();
    ASSERT_EQ(HandedOverGuides::owed(), HandedOverGuides::Owed::Plan);
    app.server.db().run("DELETE FROM test_groups WHERE learner_id = ?", learnerId());
    app.quit();
    app.signIn();
    app.closeAttendance();
    app.step(3);
    EXPECT_EQ(HandedOverGuides::owed(), HandedOverGuides::Owed::None);
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists());
}

// The first lessons' guide, cut off by the game begun again while Nilo talks, goes on from its own line at the new
// home instead of lingering silent with home's tabs shut and the classroom's page open only to a lesson: Nilo tells of
// the course again and leads on into the first lesson. Cut off over the lesson's result, it goes on to the invitation.
TEST_F(Guides, TheFirstLessonsGuideCutOffByANewStartGoesOnFromItsOwnLine) {
    signInAs(app);
    TutorialController::Instance().SetAllGuideData(false); // a learner who has not seen it
    FirstLearningPlayMaker::Instance().Init();
    const auto step = [] { return FirstLearningPlayMaker::Instance().machine().activeStateName(); };
    const auto tapLine = [&](const QString& line) {
        app.waitUntil([&] { return isLineSaid() && app.canTap("Popup_UGUI_TutorialTemplate/bt_Next"); }, line);
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    };
    tapLine("the welcome");
    app.waitUntil([&] { return step() == "FirstLearning_Course" && isLineSaid(); }, "the course");
    beginAgainAfterALongAbsence();

    app.waitUntil([&] { return step() == "FirstLearning_Course" && isLineSaid(); }, "the course again");
    app.screenshot("Guide_FirstLearning_CourseAgainAfterTheNewStart", 0.5);
    tapLine("the course");
    tapLine("the way to the classroom");
    app.waitFor("Popup_ReadyLearning1");
    app.tap("Popup_ReadyLearning1/bt_Start");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the lesson");
    EXPECT_TRUE(LearningTutorialPlayMaker::IsRunning()) << "the first lesson without its tips";

    // Cut off again as Nilo asks about the lesson over its result, which is gone, the guide goes on at home.
    playToResult(app);
    app.waitFor("UIResult");
    app.waitUntil([&] { return app.canTap("bt_Stop"); }, "the way out of the result");
    app.tap("bt_Stop");
    app.waitUntil([&] { return step() == "FirstLearning_Feedback" && isLineSaid(); }, "the question about the lesson");
    beginAgainAfterALongAbsence();
    app.waitUntil([&] { return step() == "FirstLearning_InviteTalk" && isLineSaid(); }, "the invitation");
}

// Cut off as Nilo asks for the invitation that the guide opened, the first lessons' guide opens it again at the new
// home, and the friend that it ticks is invited.
TEST_F(Guides, TheFirstLessonsGuideCutOffAtItsInvitationOpensItAgain) {
    askForTheFirstLessonsInvitation(app);
    const auto step = [] { return FirstLearningPlayMaker::Instance().machine().activeStateName(); };
    app.waitUntil([&] { return step() == "FirstLearning_InviteSendTalk" && isLineSaid(); }, "the invitation to send");
    beginAgainAfterALongAbsence();

    app.waitUntil([&] { return step() == "FirstLearning_InviteSendTalk" && isLineSaid(); }, "the invitation again");
    EXPECT_TRUE(app.isShown("Popup_BuildingFriendsInvite"));
    app.screenshot("Guide_FirstLearning_InvitationAgainAfterTheNewStart", 0.5);
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntil([&] { return step() == "FirstLearning_InviteConfirm" && isLineSaid(); }, "the friend's room");
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntil([&] { return app.server.count("CreateRoomReq") == 1; }, "the ticked friend invited");
}

// The quest row's line, which the learner asks for while the general guide waits at its end for the server's word on
// the plan, is home's own: the guide's end, once the word comes, leaves it and its mask to the learner.
TEST_F(Guides, TheQuestRowsLineStaysWhenTheGeneralGuideEndsAtTheServersLateWord) {
    app.signIn();
    app.closeAttendance();
    endTheCardPlayersGuideBeforeTheServersWordOnThePlan();
    ASSERT_TRUE(GuidePlayMaker::Exists());
    app.tap("Feed_Quest/bt_Move");
    const QString line = StringTable::GetString("quest_Guide_CardCount");
    app.waitUntilTextShows(line);
    app.waitFor("GuideMask");
    // As a guide's highlighted line leaves them when it is tapped, touches are off until the guide ends.
    PopupBaseManager::Instance().setEventSystemEnabled(false);

    app.server.heal();
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the general guide to end");
    app.step(2);
    EXPECT_TRUE(isLineSaid()) << "the guide's end took the quest row's line";
    EXPECT_TRUE(app.showsText(line));
    EXPECT_TRUE(app.isShown("GuideMask"));
    app.screenshot("QuestLine_AfterTheGeneralGuidesEnd", 0);
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
    app.waitUntilGone("GuideMask");
    app.waitUntil([&] { return app.isHomeUsable(); }, "home to take touches again");
}

// A link that waited for a guide lands as the learner taps its last line, while the room that the line leads to is
// still on its way from the server: the page that the link opened stays in front, and the room opens nothing over it.
TEST_F(Guides, TheRoomThatAGuidesLastLineAskedForOpensNothingOverTheLinksPage) {
    struct Case {
        Started guide;
        QString lastLine;
        QString asks;
    };
    const QList<Case> cases{
        {{"StudyRoom", [] { GuidePlayMaker::Init(GuidePlayMaker::GuideType::StudyRoom); },
          [] { return GuidePlayMaker::IsRunning(); },
          []() -> GuideRunner* { return GuidePlayMaker::Exists() ? &GuidePlayMaker::Instance() : nullptr; }},
         "guide_studyroom_2",
         "ClassRoomInfoReq"},
        // The course is one of sentences, so the guide tells nothing of words.
        {featureGuide<LibraryGuidePlayMaker>(), "guide_library_2", "ReviewRoomInfoReq"},
    };
    makeLearner(app, {.studied = 6});
    for (const Case& at : cases) {
        SCOPED_TRACE(at.guide.name.toStdString());
        app.signIn();
        app.closeAttendance();
        at.guide.start();
        app.waitUntil([&] { return at.guide.isRunning(); }, at.guide.name + " to start");
        app.waitUntil(isLineSaid, "Nilo's line");
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=friends"));
        // Nilo's lines and the ring are tapped on up to the last line.
        const auto isAtTheLastLine = [&] { return isLineSaid() && app.showsText(StringTable::GetString(at.lastLine)); };
        for (int tap = 0; tap < 6 && !isAtTheLastLine(); ++tap) {
            app.waitUntil([&] { return isAtTheLastLine() || isLineSaid() || app.canTap(PointedRing); },
                          at.guide.name + "'s next line");
            if (isAtTheLastLine())
                break;
            app.tap(app.canTap(PointedRing) ? PointedRing : "Popup_UGUI_TutorialTemplate/bt_Next");
            app.step(0.5);
        }
        ASSERT_TRUE(isAtTheLastLine());
        app.whileHeld(at.asks, [&] {
            app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
            app.waitFor("Popup_UGUI_Friends");
        });
        app.waitUntil([&] { return !at.guide.runner(); }, at.guide.name + " to end");
        app.step(2);
        EXPECT_FALSE(app.isShown("Popup_ReadyLearning1")) << "the room came over the link's page";
        EXPECT_FALSE(app.isShown("Popup_LibrarySettings")) << "the review's settings came over the link's page";
        EXPECT_EQ(PopupBaseManager::FrontPopup()->name(), "Popup_UGUI_Friends");
        app.screenshot("Guide_" + at.guide.name + "_LinksPageOverTheRoomAskedFor", 0);
        app.quit();
    }
}

// A guide of home that has said its last line leaves home as it found it: two fingers spread apart zoom the building
// in and pinched together zoom it out again.
TEST_F(Guides, HomeZoomsByPinchOnceItsGuideHasEnded) {
    makeLearner(app, {.studied = 6});
    app.server.db().run("DELETE FROM completed_guides WHERE name = 'Battle'");
    app.signIn();
    app.closeAttendance();
    app.waitUntil([] { return BattleGuidePlayMaker::IsRunning(); }, "the battle guide");
    app.listenToGuide();
    app.waitUntil([] { return !BattleGuidePlayMaker::Exists(); }, "the battle guide to end");
    app.waitForHome();

    const BuildingZoomInOutControl& zoom = *BuildingManager::Instance().zoom();
    const QQuickItem* home = app.waitFor("Building");
    const auto pinch = [&](qreal from, qreal to) {
        const auto at = [&](qreal x) { return home->mapToScene({x, home->height() / 2}).toPoint(); };
        const qreal middle = home->width() / 2;
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QTest::touchEvent(&app.window(), screen.get()).press(0, at(middle - from)).press(1, at(middle + from));
        app.step();
        for (int move = 1; move <= 2; ++move) {
            const qreal half = from + (to - from) * move / 2;
            QTest::touchEvent(&app.window(), screen.get()).move(0, at(middle - half)).move(1, at(middle + half));
            app.step();
        }
        QTest::touchEvent(&app.window(), screen.get()).release(0, at(middle - to)).release(1, at(middle + to));
        app.step(0.5);
    };
    pinch(260, 20);
    EXPECT_DOUBLE_EQ(zoom.property("scale").toReal(), 0.9) << "pinched together";
    pinch(20, 260);
    EXPECT_DOUBLE_EQ(zoom.property("scale").toReal(), 1.0) << "spread apart";
}

} // namespace
