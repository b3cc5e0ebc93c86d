/*
 * Runs single guide steps and short feature guides in a signed-in app and checks what the learner
 * sees, what the singletons hold and what the server received. Some tests feed a hand-written
 * action to the tutorial's own machine through playStep; others start a guide runner with Init, or
 * launch the whole tutorial with the learner placed in chosen test groups. The fixture carries the
 * shared parts: the learner's row id, the loop over languages and the one-step graph. Server rows
 * that decide a variant are written before the launch or step that reads them.
 */
#include "account/settings/setup/Popup_Account.h"
#include "games/ox/OXQuizInfo.h"
#include "model/MyAccount.h"
#include "protocol/Enum.h"
#include "server/Database.h"
#include "services/remote/GroupTestManager.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "tables/StringTable.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"

#include "tutorial/actions/TalkActions.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideGraph.h"
#include <QLineF>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

// The machine that playStep drives belongs to the TutorialPlayMaker singleton, so a step replaces
// whatever graph was there before.
class TutorialSteps : public Journey {
protected:
    // Needs a signed-in learner: the GUID comes from the account in memory, and the result is
    // dereferenced without a check, so the row must exist.
    qint64 learnerId() {
        return *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    }

    /// Plays the steps after a relaunch in English, then in Korean and in Japanese; they are given the language's
    /// name, for their pictures.
    void inEachLanguage(const std::function<void(const char* name)>& steps) {
        for (const auto& [language, name] : {std::pair{LanguageType::English, "English"},
                                             {LanguageType::Korean, "Korean"},
                                             {LanguageType::Japanese, "Japanese"}}) {
            // Names the language in any failure below, since the same steps run three times.
            SCOPED_TRACE(name);
            app.relaunchIn(language);
            app.closeAttendance();
            steps(name);
        }
    }

    /// Plays one step in the tutorial's machine, as its graph would.
    static GuideMachine& playStep(const QByteArray& action) {
        // The action text is spliced into state A's action array, so a caller may pass several
        // actions separated by commas. State B is empty and gives NEXT somewhere to go, which ends
        // the step without leading into another.
        QString error;
        auto graph = GuideGraph::read(R"({"name": "steps", "start": "A", "states": [
            {"name": "A", "actions": [)" + action +
                                          R"(], "transitions": {"NEXT": "B"}},
            {"name": "B", "actions": [], "transitions": {}}]})",
                                      &error);
        EXPECT_TRUE(graph) << error.toStdString();
        GuideMachine& machine = TutorialPlayMaker::Instance().machine();
        // The machine may still be in the graph of an earlier step, so it is stopped before the
        // new graph is set and then started from A.
        machine.stop();
        machine.setGraph(graph);
        machine.start();
        return machine;
    }
};

// The popup counts a recommender as used when the step does not offer one or when the device has
// already used a code. With offersRecommender true and no code, isUsed is false; turning off the
// offer or adding the code makes it true.
TEST_F(TutorialSteps, TheAccountStepOffersARecommenderOnlyToADeviceThatUsedNoneAndPassesOnTheOtherSignIn) {
    app.signIn();
    app.closeAttendance();
    const struct {
        bool offersRecommender;
        bool otherAccount;
        bool deviceUsedACode;
        bool isUsed;
    } cases[] = {{true, true, false, false}, {false, false, false, true}, {true, false, true, true}};
    // The order matters: the invitation written for the last case is not removed, so a case placed
    // after it would also find a code used.
    for (const auto& [offersRecommender, otherAccount, deviceUsedACode, isUsed] : cases) {
        SCOPED_TRACE(testing::Message() << offersRecommender << otherAccount << deviceUsedACode);
        if (deviceUsedACode) {
            // ?1 is bound once and used twice: the learner is the first value of the row, and any
            // one other learner supplies the second. Without another learner in the table the
            // SELECT yields nothing and no row is added.
            app.server.db().run("INSERT OR IGNORE INTO invitations SELECT ?1, id FROM learners WHERE id != ?1 LIMIT 1",
                                learnerId());
        }
        // With this flag on, the popup could be expected to ask for a nickname; the checks below
        // hold that this step shows the policy and no nickname.
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::NeedGenderNickname, true);
        playStep(QString(R"({"type": "TutorialCreateAccountAction",
            "params": {"enable_Recommender": %1, "enable_OtherAccount": %2}})")
                     .arg(offersRecommender ? "true" : "false", otherAccount ? "true" : "false")
                     .toUtf8());
        app.waitUntil([] { return Popup_Account::Exists(); }, "the account popup");
        const Popup_Account* popup = Popup_Account::Instance();
        EXPECT_EQ(popup->isUsedRecommender(), isUsed);
        EXPECT_EQ(popup->otherLogin(), otherAccount);
        EXPECT_FALSE(popup->property("nicknameShown").toBool());
        EXPECT_TRUE(popup->property("policyShown").toBool());
        app.screenshot("TutorialAccount", 0.5);
        // The popup must be gone before the next case, or the wait for Popup_Account::Exists()
        // would be met by the old one and its values read.
        Popup_Account::Instance()->close();
        app.waitUntilGone("Popup_Account");
    }
}

TEST_F(TutorialSteps, TheChallengesGuideLeadsIntoTheChallengesAndEndsAsTheLearnerGoesToStudyForOne) {
    signInAs(app, {.studied = 1});
    inEachLanguage([&](const char* name) {
        NewChallengeGuidePlayMaker::Instance().Init(); // as the tutorial's end does for a learner with the row
        for (int line = 0; line < 2; ++line) {
            app.waitUntil(isLineSaid, "Nilo's line");
            app.screenshot(QString("ChallengesGuide%1_%2").arg(name).arg(line + 1));
            app.tap("bt_Next");
        }
        // After its two lines the guide stays running over the list, and the list has no close
        // button, so the way on is through a challenge.
        app.waitFor("Popup_NewChallenge");
        app.step(1);
        app.screenshot(QString("ChallengesGuideList") + name);
        EXPECT_TRUE(NewChallengeGuidePlayMaker::IsRunning()) << "the learner chooses";
        EXPECT_FALSE(app.isShown("Popup_NewChallenge/bt_Close"));

        // The same learner comes here once per language. A challenge joined in an earlier pass may
        // no longer offer bt_Join, and then bt_Detail leads to the same detail popup.
        if (app.isShown("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Join"))
            app.tap("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Join");
        else
            app.tap("Popup_NewChallenge/NewChallengeGroup_ComboCount/bt_Detail");
        app.waitFor("Popup_NewChallengeDetail");
        app.waitUntilGone("Popup_NewChallenge/go_Join");
        app.tap("Popup_NewChallengeDetail/bt_ChallengeStudy");
        // Going to study ends the guide, and it must take both the list and its own talk box with
        // it.
        app.waitUntil([] { return !NewChallengeGuidePlayMaker::Exists(); }, "the guide to end");
        EXPECT_FALSE(app.isShown("Popup_NewChallenge"));
        EXPECT_FALSE(app.isShown("Popup_UGUI_TutorialTemplate/bt_Next"));
    });
}

// The trial is joined on the server after the first sign-in, so the app quits and signs in again
// to pick up the group. The ASSERT stops the test there if it did not, as the plan's guide would
// then have no reason to come.
TEST_F(TutorialSteps, InTheSevenDayPlansTrialThePlansGuideFollowsTheChallengesGuideAndAsksForAResolution) {
    signInAs(app, {.studied = 1});
    app.server.joinThePlansTrial(learnerId());
    app.quit();
    app.signIn();
    app.closeAttendance();
    ASSERT_EQ(GroupTestManager::Instance().GetGroupType("7PlanABTest"), GroupTestGroupType::Apply);
    NewChallengeGuidePlayMaker::Instance().Init(); // as the tutorial's end does for a learner with the row
    for (int line = 0; line < 2; ++line) {
        app.waitUntil(isLineSaid, "Nilo's line");
        app.tap("bt_Next");
    }
    studyForTheComboChallenge(app);
    app.waitUntil([] { return !NewChallengeGuidePlayMaker::Exists(); }, "the challenges' guide to end");
    // The learner went to study; the plan's guide waits for home.
    app.waitFor("Popup_ReadyLearning1");
    // Gives the plan's guide a second in which it could start too early; checking at once would
    // prove little.
    app.step(1);
    EXPECT_FALSE(DailyPlanGuidePlayMaker::Exists());
    app.back();
    app.waitUntilGone("Popup_ReadyLearning1");

    app.waitUntil([] { return DailyPlanGuidePlayMaker::IsRunning(); }, "the plan's guide");
    for (const char* line : {"guide_dailyplan_1", "guide_dailyplan_2", "guide_dailyplan_resolution"}) {
        // Waiting for this line's own text first keeps isLineSaid from being met by the line
        // before it.
        app.waitUntilTextShows(StringTable::GetString(line));
        app.waitUntil(isLineSaid, line);
        app.screenshot(QString("PlansGuide_") + line, 0.5);
        app.tap("bt_Next");
    }
    app.waitFor("Popup_MyResolution");
    // The guide ends while the resolution popup is still open, so typing and submitting happen
    // without it.
    app.waitUntil([] { return !DailyPlanGuidePlayMaker::Exists(); }, "the plan's guide to end");
    EXPECT_TRUE(app.isShown("Popup_DailyPlan")) << "the plan waits under the resolution";
    app.type("input_MyResolution", "Ten minutes a day");
    app.screenshot("PlansGuide_Resolution");
    app.tap("bt_Submit");
    app.waitUntilGone("Popup_MyResolution");
    app.waitUntil([&] { return app.server.count("ChangeMentionNtf") == 1; }, "the resolution sent");
    EXPECT_TRUE(app.isShown("Popup_DailyPlan"));
}

TEST_F(TutorialSteps, PlacedGuideBoxesReadTheRightWayRoundFlippedAndNilosBoxFoldsAndGrowsBack) {
    app.signIn();
    inEachLanguage([&](const char* name) {
        // Builds the JSON of one flipped box. The text in more lands straight after the last
        // parameter, so it must begin with a comma.
        const auto place = [](const char* type, const char* target, const char* key, const char* more) {
            return QString(R"({"type": "TutorialCreateUIAction", "params": {"UIType": "%1", "Target": "%2",
                "stringIndexList": ["%3"], "isTouchToNext": true, "HorizontalFlip": true%4}})")
                .arg(type, target, key, more);
        };
        // Both boxes are actions of the same state, joined by a comma, so they stand on screen
        // together for the picture.
        playStep((place("GuideTextBox", "Feed_Study", "guide_learningtutorial_1", R"(, "Position": [150, 100])") +
                  ", " +
                  place("GuideNiloTextBox", "Building", "guide_learningtutorial_2", R"(, "Position": [0, -450])"))
                     .toUtf8());
        app.waitFor("GuideNiloTextBox/sp_TextBox");
        app.step(1.5);
        app.screenshot(QString("GuideBoxesFlipped") + name);

        // The same toggle folds the box and unfolds it again.
        app.tap("GuideNiloTextBox/tg_Nilo");
        EXPECT_FALSE(app.isShown("GuideNiloTextBox/sp_TextBox")) << "folded";
        app.tap("GuideNiloTextBox/tg_Nilo");
        const QQuickItem* box = app.find("GuideNiloTextBox/sp_TextBox");
        ASSERT_TRUE(box) << "unfolded";
        // Read right after the tap, before time is stepped on, so the box is caught early in its
        // growth; 0.6 seconds later it must be at full size.
        EXPECT_LT(box->property("grown").toDouble(), 0.5);
        app.step(0.6);
        EXPECT_DOUBLE_EQ(box->property("grown").toDouble(), 1);
        // Clears the boxes so that the next step, or the next language, starts without them.
        TutorialDeleteUIAction::DeleteUI();

        // Inside a mask, a box still points at the middle of its target.
        playStep(R"({"type": "TutorialCreateUIAction", "params": {"UIType": "GuideTextBox", "Target": "Feed_Study",
            "HighlightRoot": "Building", "CreateObjName": "MaskedBox", "stringIndexList": ["guide_learningtutorial_1"],
            "isTouchToNext": true}})");
        const QQuickItem* masked = app.waitFor("MaskedBox");
        const QQuickItem* feed = app.find("Feed_Study");
        ASSERT_TRUE(feed);
        // The box's own origin is the point it aims with, so that is mapped to the scene and
        // compared with the centre of Feed_Study. Less than one unit of distance allows for
        // rounding.
        const QPointF pointsAt = masked->mapToScene(QPointF());
        const QPointF middle = feed->mapToScene(QPointF(feed->width() / 2, feed->height() / 2));
        EXPECT_LT(QLineF(pointsAt, middle).length(), 1) << pointsAt.x() << "," << pointsAt.y();
        TutorialDeleteUIAction::DeleteUI();
    });
}

// A first launch creates the learner, whose id the group rows need; the second launch then reads
// those rows and picks the variant's graph. The same edition arguments go to both launches.
TEST_F(TutorialSteps, TheCourseKindVariantLetsTheLearnerPickAKindCategoriesAndTheCourseThatMatchesThem) {
    app.server.setTutorial(true);
    app.server.setEdition(LanguageType::Korean);
    const QStringList korean{"--edition", "korean"};
    TutorialPlayer::launchIntoTheTutorial(app, korean);
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    // In the version-1 tutorial's group, and in the test of the course kinds.
    const qint64 id = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", learner);
    app.server.db().run("INSERT INTO test_groups VALUES (?, 'Tutorial', 'Old', 'Tutorial_1')", id);
    app.server.db().run("INSERT INTO test_groups VALUES (?, 'TutorialTypeABTest', 'Apply', '')", id);

    TutorialPlayer::launchIntoTheTutorial(app, korean);
    GuideMachine& tutorial = TutorialPlayMaker::Instance().machine();
    EXPECT_EQ(tutorial.name(), "Tutorial_12");
    EXPECT_EQ(GuideGlobals::Instance().integer("Version"), 12);
    EXPECT_EQ(tutorial.activeStateName(), "Start");
    const auto press = [&](int button) { app.tap("Popup_InitialUX/bt_Button_" + QString::number(button)); };
    app.waitUntilTextShows(StringTable::GetString("tutorial_kind_hello"));
    app.screenshot("TutorialKinds_Hello", 1.2);
    press(1);
    // The greeting may lead to the terms or straight to the kinds of course, so the wait accepts
    // either and the terms are agreed to only if they came up.
    app.waitUntil([&] { return app.isShown("Popup_Account") || tutorial.activeStateName() == "SelectCourseType"; },
                  "the terms or the kinds");
    if (app.isShown("Popup_Account")) {
        app.tap("tg_PolicyAll");
        app.tap("Popup_Account/bt_Ok");
    }

    auto& survey = TutorialSurveyManager::Instance();
    app.waitFor("tg_Type_0");
    app.step(1.1);
    app.tap("tg_Type_0"); // sentences
    EXPECT_EQ(survey.SelectedCourseType, 0);
    app.screenshot("TutorialKinds_Kind");
    app.tap("Popup_InitialUX/go_Next");
    app.waitFor("tg_Category_4");
    app.step(1.1);
    // Three categories fit. Daily life, Conversation and Grammar fill the places, then Travel
    // pushes out Daily life. ElementsAre checks the order too, so the keys must stay in the order
    // of choosing.
    for (const char* category : {"Daily life", "Conversation", "Grammar", "Travel"})
        app.tapText(category);
    EXPECT_THAT(survey.SelectedCategoryKeys, testing::ElementsAre("conversation", "grammar", "travel"))
        << "the fourth takes the first one's place";
    app.screenshot("TutorialKinds_Categories");
    app.tap("Popup_InitialUX/go_Next");
    app.waitFor("tg_IntersetCourse");
    app.step(1.1);
    app.tap("tg_IntersetCourse");
    // The tap itself sets the current course, before Next is pressed.
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayKorean);
    app.screenshot("TutorialKinds_Course");
    app.tap("Popup_InitialUX/go_Next");

    app.waitFor("Popup_SelectAvatar");
    app.tap("bt_Hair");
    app.tap("Popup_SelectAvatar/bt_Next");
    app.waitUntil([&] { return tutorial.activeStateName() == "Reward"; }, "the reward");
    // Making the avatar comes after the choice and must not reset it, neither in the account in
    // memory nor in the server's row. The row is looked up by the GUID of the first launch, which
    // also shows that the second launch kept the learner.
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayKorean) << "the course chosen stays";
    EXPECT_EQ(app.server.db().value<int>("SELECT course FROM learners WHERE guid = ?", learner),
              int(ContentsType::EverydayKorean))
        << "the server holds it as the current course";
}

// The step names just the scene and no unit. Thirteen cards studied go one past the twelve of the
// first unit, so a list of 12 shows that the quiz takes that unit alone and not everything
// studied.
TEST_F(TutorialSteps, TheTutorialsWayIntoTheTrueOrFalseQuizBringsTheFirstUnitsCards) {
    signInAs(app, {.studied = 13, .goldKeys = 10});
    playStep(R"({"type": "TutorialLoadSceneAction", "params": {"sceneName": "InOXRoom"}})");
    app.waitFor("bt_O");
    EXPECT_FALSE(app.showsText("This unit has too few cards for the game. Study more of its cards first."));
    EXPECT_EQ(OXQuizInfo::Setup::Instance().CardList.size(), 12) << "the cards of the first unit";
}

} // namespace
