#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/Popup_Exam.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "protocol/Enum.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "server/accounts/Items.h"
#include "server/progress/UserCards.h"
#include "support/Journey.h"
#include "support/JourneyItems.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The hat that the tutorial gives away.
constexpr int Cap = 10080024;

QString tutorialState() {
    return TutorialPlayer::state();
}

class Tutorial : public Journey {
protected:
    Tutorial() { app.server.setTutorial(true); }

    /// Launches as a new learner would, and waits until the tutorial's graph plays.
    void launchIntoTheTutorial() { TutorialPlayer::launchIntoTheTutorial(app, m_arguments); }

    /// A new learner who has begun the tutorial and quit, put since in the group that plays its second version. Gives
    /// the learner's id.
    qint64 joinTheSecondVersion() {
        launchIntoTheTutorial();
        const QByteArray learner = MyAccount::UserGUID();
        app.quit();
        Server::Database& db = app.server.db();
        const auto id = *db.value<qint64>("SELECT id FROM learners WHERE guid = ?", learner);
        db.run("INSERT INTO test_groups VALUES (?, 'Tutorial', 'New', 'Tutorial_2')", id);
        return id;
    }

    /// A new learner in Korea, in the trial of the placement test, from the tutorial's start.
    void launchInThePlacementTrial() {
        m_arguments = {"--country", "KR", "--test-group", "LevelTest=Apply"};
        launchIntoTheTutorial();
    }

    void answerTheExam() { m_player.answerTheExam(); }

    QStringList m_arguments;
    TutorialPlayer m_player{app};
    static GuideMachine& tutorial() { return TutorialPlayMaker::Instance().machine(); }

    void press(int button) { m_player.press(button); }

    /// From the greeting through the terms and the survey, with one step back, to the interests.
    void answerTheSurvey() {
        app.waitUntilTextShows("Hi, I'm Nilo!");
        app.screenshot("Tutorial_Hello", 1.2);
        press(1);
        app.waitFor("Popup_Account");
        app.tap("tg_PolicyAll");
        app.screenshot("Tutorial_Terms");
        app.tap("Popup_Account/bt_Ok");
        app.waitUntilTextShows("First, a few questions");
        press(1);
        app.waitUntilTextShows("What do you want to use English for?");
        app.screenshot("Tutorial_Survey", 1.2);
        press(1); // travelling
        app.waitUntilTextShows("How much do you know already?");
        app.tap("go_Previous");
        app.waitUntilTextShows("What do you want to use English for?");
        press(3); // everyday talk
        app.waitUntilTextShows("How much do you know already?");
        press(1); // just starting
        app.waitUntilTextShows("How old are you?");
        app.tap("tag_2");
    }

    /// Picks an interest and the second course offered, and makes an avatar.
    void chooseTheCourseAndTheAvatar() {
        app.waitFor("tg_Interest_2");
        app.screenshot("Tutorial_Interest", 1.2);
        app.tap("tg_Interest_2"); // food
        app.tap("Popup_InitialUX/go_Next");
        app.waitFor("SelectCourseItem_1");
        app.screenshot("Tutorial_Courses");
        app.tap("SelectCourseItem_1/bt_Item");
        app.tap("Popup_InitialUX/go_Next");
        app.waitFor("InitialTutorialCreateAvatar");
        app.tap("bt_Hair");
        app.screenshot("Tutorial_Avatar");
        press(1);
    }

    /// Plays the tutorial's lesson from card to card until the last one hands back to the tutorial.
    void playTheLessons(int cards) {
        for (int card = 1; card <= cards; ++card) {
            app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the lesson");
            playToResult(app);
            if (card == 1)
                app.screenshot("Tutorial_Result");
            app.tap("UIResult/bt_Continue");
            if (card < cards)
                app.waitUntilGone("UIResult");
        }
    }

    void nextLine() { m_player.nextLine(); }

    /// Home, with Nilo's lines on it, to the tutorial's end.
    void listenAtHome() {
        app.waitUntilTextShows("Welcome home!");
        app.screenshot("Tutorial_Home");
        int shot = 0;
        for (const char* line : {"The classroom teaches", "Every card that you learn", "Courses shows"}) {
            nextLine();
            app.waitUntilTextShows(line);
            app.screenshot("Tutorial_Home_" + QString::number(++shot));
        }
        nextLine();
        app.waitUntilTextShows("One last question");
        nextLine();
        app.waitUntil([this] { return app.findAll("Popup_UGUI_TutorialTemplate/bt_Choice").size() == 3; },
                      "the answers to the last question");
        app.screenshot("Tutorial_Feedback", 1.2);
        app.tap(app.findAll("Popup_UGUI_TutorialTemplate/bt_Choice").at(1)); // just right
        app.waitUntil([] { return !TutorialPlayMaker::Exists(); }, "the tutorial's end");
    }

    /// The kinds of the items, in order.
    static QStringList kindsOf(const QList<int>& items) {
        QStringList kinds;
        for (const int index : items)
            kinds += ItemTable::GetItem(index) ? ItemTable::GetItem(index)->Kind : QString::number(index);
        return kinds;
    }
};

TEST_F(Tutorial, ANewLearnerIsLedFromSignUpThroughTheSurveyAvatarAndFirstLessonsToHome) {
    launchIntoTheTutorial();
    answerTheSurvey();
    auto& survey = TutorialSurveyManager::Instance();
    EXPECT_EQ(survey.answerPath(), "daily_starter") << "the step back took the first answer away";
    chooseTheCourseAndTheAvatar();
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);

    const NewAvatarController* avatar = Popup_InitialUX::Instance()->pcAvatar();
    ASSERT_NE(avatar, nullptr);
    const auto wearsCap = [avatar] {
        return avatar->HairAccessoryParts.Info && avatar->HairAccessoryParts.Info->Index == Cap;
    };
    app.waitUntil([] { return Popup_InitialUX::Instance()->Type() == Popup_InitialUX::PopupType::Reward; },
                  "the reward");
    app.step(0.9);
    EXPECT_FALSE(wearsCap()) << "not yet";
    const QList<int> chosen = survey.AvatarPartsItems;
    EXPECT_THAT(kindsOf(chosen.mid(0, 6)), ElementsAre("Top", "Hair", "Face", "Skin", "Bottom", "Shoes"));
    EXPECT_THAT(chosen.mid(6), ElementsAre(Cap)) << "the reward comes last";
    app.step(0.2);
    EXPECT_TRUE(wearsCap()) << "put on after a second";
    app.screenshot("Tutorial_Reward", 1.2);
    app.tap("Popup_InitialUX/go_Next");

    app.waitUntilTextShows("Welcome to " + UtilContents::GetContentsName(ContentsType::EverydayLife) + "!");
    const auto stored =
        QJsonDocument::fromJson(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::TutoSelectAvatar).toUtf8());
    EXPECT_EQ(stored.array().size(), 7);
    app.screenshot("Tutorial_FirstCard", 1.2);
    press(1);
    playTheLessons(TutorialController::Instance().ObtainableCount);

    // The exam over the cards just learnt, and from it on home.
    app.waitUntilTextShows("Now a short exam");
    app.screenshot("Tutorial_ExamIntro", 1.2);
    press(1);
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(tutorial().activeStateName(), "Exam");
    EXPECT_EQ(app.waitForText("ExamStartUI/t_Range"), "1~6");
    app.screenshot("Tutorial_Exam");
    app.tap("bt_Start");
    EXPECT_EQ(Popup_Exam::Instance()->questions().size(), 6);
    answerTheExam();
    EXPECT_EQ(app.waitForText("t_ResultScore", 10), "100");
    app.screenshot("Tutorial_ExamResult", 2);
    EXPECT_TRUE(app.server.received<ThPacket::Quiz::ProficiencyTestResultReq>().isEmpty())
        << "the tutorial's exam counts for no ranking";
    app.tap("ExamResultUI/bt_Quit");
    app.waitUntilGone("Popup_Exam");
    EXPECT_THAT(tutorialState().toStdString(), testing::AnyOf("BackHome", "HomeArrived", "HomeWelcome"));
    // Not one frame of the way home lets a touch start the classroom's lesson, which the guide would not wait for.
    while (tutorialState() == "BackHome" || tutorialState() == "HomeArrived") {
        app.step();
        ASSERT_FALSE(app.canTap("bt_Start")) << "in " << tutorialState().toStdString();
    }
    listenAtHome();
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
    EXPECT_FALSE(TutorialController::Instance().playTutorial);
    const auto sent =
        QJsonDocument::fromJson(app.server.last<ThPacket::User::UserDataCollectionNtf>().jsonData->toUtf8()).object();
    EXPECT_EQ(sent.value("TutorialFeedback").toString(), "1") << "the last question's answer goes with the survey";
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    EXPECT_TRUE(app.server.db().exists("SELECT 1 FROM learners WHERE guid = ? AND flags & ?", learner,
                                       1 << int(UserInfoExFlag::TutorialFinished)));

    app.launch();
    app.waitForHome();
    EXPECT_FALSE(TutorialPlayMaker::Exists());
    EXPECT_THAT(kindsOf(MyAccount::EquipItems()),
                UnorderedElementsAre("Top", "Hair", "Face", "Skin", "Bottom", "Shoes", "HairAccessory"));
}

TEST_F(Tutorial, WithNoBundleToHaveTheBuiltInGraphPlaysAsVersionOneWithSixCards) {
    app.server.inject(TutorialPlayMaker::BundlePath, {.times = TestServer::Always, .status = 404});
    launchIntoTheTutorial();
    EXPECT_EQ(tutorial().name(), "fullSet");
    EXPECT_EQ(GuideGlobals::Instance().integer("Version"), 1);
    EXPECT_EQ(TutorialController::Instance().ObtainableCount, 6);
    EXPECT_TRUE(TutorialController::Instance().playTutorial);
    EXPECT_EQ(tutorial().activeStateName(), "Start");
    app.waitUntilTextShows("Hi, I'm Nilo!");
    app.screenshot("TutorialHello");
}

TEST_F(Tutorial, ALearnerWhoLeftAfterTheFirstLessonGoesOnFromThere) {
    launchIntoTheTutorial();
    app.waitUntilTextShows("Hi, I'm Nilo!");
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    const auto id = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", learner);
    Server::UserCards(app.server.db(), id).record({.course = ContentsType::EverydayLife, .index = 1, .basicStars = 3});
    Server::Items::add(app.server.db(), id, 10100001);
    Server::Items::setEquipped(app.server.db(), id, 10100001, true);

    launchIntoTheTutorial();
    EXPECT_EQ(tutorial().activeStateName(), TutorialPlayMaker::ResumeState);
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);
    // The avatar made before is the one that the tutorial goes on with.
    EXPECT_TRUE(TutorialSurveyManager::Instance().AvatarPartsItems.contains(10100001));
    EXPECT_EQ(TutorialSurveyManager::Instance().AvatarPartsItems, MyAccount::EquipItems());
    app.waitUntilTextShows("Welcome back!");
}

// The request that tells where the learner left off may fail on a network that has only just come back: its second
// try's answer still says where they go on, rather than the tutorial starting again from its first words.
TEST_F(Tutorial, ALearnerWhoLeftGoesOnFromThereThoughTheFirstAskForWhereFails) {
    launchIntoTheTutorial();
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    const auto id = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", learner);
    Server::UserCards(app.server.db(), id).record({.course = ContentsType::EverydayLife, .index = 1, .basicStars = 3});

    app.server.inject("LastLoginContentsInfoReq", {.refuses = true});
    app.launch();
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_FALSE(TutorialPlayer::isPlaying()) << "the tutorial began before it knew where";
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    TutorialPlayer::waitUntilItPlays(app);
    EXPECT_EQ(tutorial().activeStateName(), TutorialPlayMaker::ResumeState);
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);
    app.waitUntilTextShows("Welcome back!");
    EXPECT_EQ(app.server.count("LastLoginContentsInfoReq"), 3) << "once at each launch, and once more after the OK";
}

TEST_F(Tutorial, ALearnerInATestGroupPlaysItsVariantFromTheBundleWhereTheyLeftIt) {
    const qint64 id = joinTheSecondVersion();
    Server::Database& db = app.server.db();
    Server::Items::add(db, id, 10100001);
    Server::Items::setEquipped(db, id, 10100001, true); // an avatar made: the survey comes next

    launchIntoTheTutorial();
    EXPECT_EQ(tutorial().name(), "Tutorial_2");
    EXPECT_EQ(GuideGlobals::Instance().integer("Version"), 2);
    EXPECT_EQ(TutorialController::Instance().ObtainableCount, 1);
    EXPECT_EQ(tutorial().activeStateName(), "Survey_0");
    app.waitUntilTextShows("Let's start with a few questions");
}

TEST_F(Tutorial, ALearnerInATestGroupGoesOnWhereTheyLeftItThoughTheFirstAskForWhereFails) {
    const qint64 id = joinTheSecondVersion();
    Server::Items::add(app.server.db(), id, 10100001);
    Server::Items::setEquipped(app.server.db(), id, 10100001, true);

    app.server.inject("TutorialMarkingPointInfoReq", {.refuses = true});
    app.launch();
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_FALSE(TutorialPlayer::isPlaying());
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    TutorialPlayer::waitUntilItPlays(app);
    EXPECT_EQ(tutorial().name(), "Tutorial_2");
    EXPECT_EQ(tutorial().activeStateName(), "Survey_0");
}

/// Where the game is cut off, as if it were killed: its state goes, the server's stays.
struct CutPoint {
    const char* name;
    std::function<bool(JourneyDriver&)> isReached;
    /// The learner is in the placement test's trial, which a learner elsewhere never meets.
    bool inPlacementTrial = false;

    friend void PrintTo(const CutPoint& cut, std::ostream* out) { *out << cut.name; }
};

bool inLessonOnCard(int card) {
    return Engine::scenes().activeSceneName() == "Learning" && LearningManager::Exists() &&
           LearningManager::Instance().CurrentLearning() && LearningInfo::Instance().Card &&
           LearningInfo::Instance().cardIndex() == card;
}

bool onPage(Popup_InitialUX::PopupType type) {
    return TutorialPlayer::onPage(type);
}

/// Plays the tutorial as the screen asks, from wherever it is.
class TutorialDriver : public Tutorial {
protected:
    void playOnUntil(const std::function<bool()>& isThere, const QString& what) { m_player.playOnUntil(isThere, what); }

    bool isHomeForGood() const { return m_player.isHomeForGood(); }
};

// The placement test's level chooses among the courses of the learner's interest.
TEST_F(TutorialDriver, ALearnerInThePlacementTrialIsTestedAndOfferedTheCoursesOfTheirLevel) {
    launchInThePlacementTrial();
    // In Korea the film of how the game works comes first.
    playOnUntil([this] { return app.isShown("Popup_Movie"); }, "the opening film");
    EXPECT_EQ(tutorialState(), "OpeningMovie");
    app.waitUntil([this] { return app.canTap("Popup_Movie/bt_Next"); }, "the film's Next");
    app.screenshot("Tutorial_OpeningMovie", 2);
    app.tap("Popup_Movie/bt_Next");
    playOnUntil(
        [] {
            const auto& question = TutorialSurveyManager::Instance().CurrentQuestion;
            return onPage(Popup_InitialUX::PopupType::Survey) && question && question->stepIndex == 1;
        },
        "the question of the level");
    ASSERT_TRUE(TutorialSurveyManager::Instance().HasLevelTest);
    app.waitUntilTextShows("I speak it well");
    press(2); // the basics: the test starts on the second level of the list
    app.waitUntilTextShows("How old are you?");
    app.tap("tag_2");

    app.waitFor("Popup_PlacementLearning");
    EXPECT_EQ(tutorialState(), "LevelTest");
    EXPECT_EQ(Popup_PlacementLearning::s_StartGrade(), 4);
    QList<int> levels;
    for (int question = 0; question < 5; ++question) {
        app.waitUntil([] { return Popup_PlacementLearning::Instance()->acceptsClicks(); }, "the answers");
        if (question == 0)
            app.screenshot("Tutorial_PlacementTest", 1.2);
        if (app.isShown("bt_CloseGuide"))
            app.tap("bt_CloseGuide");
        const auto asked = Popup_PlacementLearning::Instance()->CurrentQuestion();
        levels.append(asked->Difficulty);
        const QString right = StringTable::GetString(QString("leveltest_question_correct_answer_%1").arg(asked->Index));
        bool tapped = false;
        for (QQuickItem* button : app.findAll("rt_ButtonsLayout/bt_Example")) {
            if (!tapped && JourneyDriver::textOf(button) == right) {
                app.tap(button);
                tapped = true;
            }
        }
        ASSERT_TRUE(tapped) << "no answer " << right.toStdString();
    }
    EXPECT_EQ(levels, QList<int>({4, 5, 6, 7, 8}));
    EXPECT_EQ(app.waitForText("t_Grade", 10), "8");
    app.waitUntil([this] { return app.canTap("bt_RecommendCourse"); }, "the result's button");
    app.screenshot("Tutorial_PlacementResult", 1.2);
    app.tap("bt_RecommendCourse");
    app.waitUntilGone("Popup_PlacementLearning");

    app.waitFor("tg_Interest_1");
    app.tap("tg_Interest_1"); // travel
    app.tap("Popup_InitialUX/go_Next");
    // Of the travel courses, only the one whose levels reach 8: it is chosen at once.
    app.waitFor("tg_LevelCourse");
    EXPECT_TRUE(app.showsText(UtilContents::GetContentsName(ContentsType::SmallTalk)));
    EXPECT_FALSE(app.isShown("tg_IntersetCourse"));
    app.screenshot("Tutorial_PlacementCourse", 1.2);
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, 8);
    const auto sent =
        QJsonDocument::fromJson(app.server.last<ThPacket::User::UserDataCollectionNtf>().jsonData->toUtf8()).object();
    EXPECT_EQ(sent.value("StartLevelTest").toString(), "4");
    EXPECT_EQ(sent.value("EndLevelTest").toString(), "8");
    app.tap("Popup_InitialUX/go_Next");
    app.waitFor("InitialTutorialCreateAvatar");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::SmallTalk);
}

class TutorialCutOff : public TutorialDriver, public testing::WithParamInterface<CutPoint> {};

// Wherever the game is cut off, the next launch leads the learner on to home, and the tutorial is over there.
TEST_P(TutorialCutOff, TheNextLaunchLeadsOnToHome) {
    if (GetParam().inPlacementTrial)
        launchInThePlacementTrial();
    else
        launchIntoTheTutorial();
    playOnUntil([this] { return GetParam().isReached(app); }, GetParam().name);
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();

    app.launch(m_arguments);
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_EQ(MyAccount::UserGUID(), learner);
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
    EXPECT_GE(MyAccount::EquipItems().size(), 6) << "the avatar was made";
    app.quit();
    app.launch(m_arguments);
    app.waitForHome();
    EXPECT_FALSE(TutorialPlayMaker::Exists()) << "the tutorial is over for good";
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialCutOff,
    testing::Values(
        CutPoint{"Greeting", [](JourneyDriver& app) { return app.showsText("Hi, I'm Nilo!"); }},
        CutPoint{"Terms", [](JourneyDriver& app) { return app.isShown("Popup_Account"); }},
        CutPoint{"SecondQuestion",
                 [](JourneyDriver&) {
                     const auto& question = TutorialSurveyManager::Instance().CurrentQuestion;
                     return onPage(Popup_InitialUX::PopupType::Survey) && question && question->stepIndex == 1;
                 }},
        CutPoint{"PlacementTest", [](JourneyDriver&) { return Popup_PlacementLearning::Exists(); }, true},
        CutPoint{"PlacementResult", [](JourneyDriver& app) { return app.canTap("bt_RecommendCourse"); }, true},
        CutPoint{"Courses", [](JourneyDriver&) { return onPage(Popup_InitialUX::PopupType::SelectCourse); }},
        CutPoint{"Avatar", [](JourneyDriver&) { return onPage(Popup_InitialUX::PopupType::CreateAvatar); }},
        CutPoint{"Reward", [](JourneyDriver&) { return onPage(Popup_InitialUX::PopupType::Reward); }},
        CutPoint{"FirstCardsPage", [](JourneyDriver&) { return tutorialState() == "FirstCard"; }},
        CutPoint{"FirstLesson", [](JourneyDriver&) { return inLessonOnCard(1); }},
        CutPoint{"ThirdCard", [](JourneyDriver&) { return inLessonOnCard(3); }},
        CutPoint{"LastResult", [](JourneyDriver& app) { return inLessonOnCard(6) && app.isShown("UIResult"); }},
        CutPoint{"ExamIntro", [](JourneyDriver&) { return tutorialState() == "ExamIntro"; }},
        CutPoint{"Exam", [](JourneyDriver&) { return Popup_Exam::Exists() && Popup_Exam::Instance()->isRunning(); }},
        CutPoint{"Home", [](JourneyDriver&) { return tutorialState() == "HomeStudy"; }},
        CutPoint{"LastLine", [](JourneyDriver&) { return tutorialState() == "HomeCourses"; }},
        CutPoint{"LastQuestion", [](JourneyDriver&) { return tutorialState() == "Feedback"; }}),
    [](const auto& cut) { return std::string(cut.param.name); });

// The second version makes the avatar first and teaches one card.
TEST_F(TutorialDriver, ALearnerInTheTestGroupPlaysTheSecondVersionToHome) {
    joinTheSecondVersion();

    launchIntoTheTutorial();
    ASSERT_EQ(tutorial().name(), "Tutorial_2");
    m_player.screenshots = "Tutorial_2";
    playOnUntil([] { return tutorialState() == "Survey_0"; }, "the survey");
    EXPECT_EQ(TutorialSurveyManager::Instance().AvatarPartsItems.size(), 7) << "the avatar and its hat come first";
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_EQ(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study), 1);
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
}

TEST_F(TutorialDriver, TheKoreanEditionTeachesOneCardOnTheWayHome) {
    app.server.setEdition(LanguageType::Korean);
    TutorialPlayer::launchIntoTheTutorial(app, {"--edition", "korean"});
    EXPECT_EQ(TutorialController::Instance().ObtainableCount, 1);
    m_player.screenshots = "Tutorial_KoreanEdition";
    // Its learners learn Korean, and the survey asks about that.
    playOnUntil([this] { return app.showsText("What do you want to use Korean for?"); }, "the survey's first question");
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_EQ(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study), 1);
}

// The tour of home marks its rooms one by one; what lies outside the mark takes no touch meanwhile, else a lesson
// begun beneath the talk would end on a result whose button the tutorial never answers.
TEST_F(TutorialDriver, TheHomeToursMarksKeepTheRestOfHomeFromTouches) {
    app.server.setEdition(LanguageType::Korean);
    TutorialPlayer::launchIntoTheTutorial(app, {"--edition", "korean"});
    for (const QString state : {"HomeCards", "HomeCourses"}) {
        SCOPED_TRACE(state.toStdString());
        playOnUntil([&] { return tutorialState() == state && app.isShown("Popup_UGUI_TutorialTemplate"); }, state);
        app.step(1);
        const QQuickItem* start = app.waitFor("Feed_Study/bt_Start");
        ASSERT_TRUE(QRectF(QPointF(), app.window().size()).contains(JourneyItems::windowCentre(start)));
        app.tapAtCentreOf(start);
        app.step(2);
        EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
        EXPECT_EQ(Engine::scenes().activeSceneName(), "Building");
    }
    playOnUntil([this] { return isHomeForGood(); }, "home");
}

// A course begun again sends the learner back to its start, where the tutorial's exam never comes: the profile that
// the exam's portrait opens refuses it while the tutorial runs, else the lessons that follow end on a result with no
// way on.
TEST_F(TutorialDriver, TheProfileOpenedFromTheExamDoesNotBeginTheCourseAgain) {
    launchInThePlacementTrial();
    playOnUntil([] { return Popup_Exam::Exists() && Popup_Exam::Instance()->isRunning(); }, "the exam");
    app.tap("ExamTopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Study");
    app.tap("MyInfoStudy/Course_" + enumName(MyAccount::CurrentContentsType()));
    app.tap("MyInfoStudy/bt_Delete");
    app.waitUntilTextShows(StringTable::GetString("need_tuto_complete"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    app.closeByTap("Popup_UGUI_MyInfo", "bt_Close");
    playOnUntil([this] { return isHomeForGood(); }, "home");
}

// Home loaded from a popup over the tutorial's exam closes the exam. The tutorial goes on from home, which offers the
// exam again, else it would wait for an exam that is gone and the classroom's next lesson would end on a result that
// takes no touch.
TEST_F(TutorialDriver, HomeReachedFromAPopupOverTheExamOffersTheExamAgain) {
    launchIntoTheTutorial();
    playOnUntil([] { return Popup_Exam::Exists() && Popup_Exam::Instance()->isRunning(); }, "the exam");
    // The cards just learnt, left alone for two weeks: the profile offers to review them.
    app.server.db().run("UPDATE user_cards SET last_studied = last_studied - ? WHERE learner_id = "
                        "(SELECT id FROM learners WHERE guid = ?)",
                        qint64(15) * 24 * 60 * 60, MyAccount::UserGUID());
    app.tap("ExamTopUI/portrait");
    app.waitUntil([this] { return app.canTap("MyInfoPage/bt_Forgotten"); }, "the forgotten cards");
    app.tap("MyInfoPage/bt_Forgotten");
    app.closeByTap("Popup_LibrarySettings", "bt_Close");
    app.waitUntilGone("Popup_Exam");
    m_player.screenshots = "Tutorial_ExamClosedByHome";
    playOnUntil([] { return tutorialState() == "HomeExam" && Popup_Exam::Exists(); }, "the exam at home");
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
}

// A learner plays the tutorial to its end. A month on, their sign-in has lapsed and the sign-in by itself is refused,
// so the phone opens at the way in, and someone else makes an account there. They leave after their first lessons,
// and on their return the tutorial goes on at home with the exam that they have still to take, whatever the learner
// before them took.
TEST_F(TutorialDriver, TheNextLearnerOnThePhoneTakesTheTutorialsExamThoughTheOneBeforeTookTheirs) {
    launchIntoTheTutorial();
    playOnUntil([this] { return isHomeForGood(); }, "home");
    const QByteArray first = MyAccount::UserGUID();

    app.server.advanceClock(31 * 24 * 3600.0);
    const ThPacket::Login::AuthenticationAck refused{.result = ThPacket::PacketResult::Authentication::Fail};
    app.server.inject("AuthenticationReq", {.body = ThPacket::serialize(refused)});
    app.waitFor("Popup_Login", 30);
    app.server.heal();
    app.tap("Popup_Login/tmp_CreateEmail");
    app.type("id", "jun_park@example.com");
    app.type("password", "rainy-day8");
    app.type("confirm", "rainy-day8");
    app.tap("bt_OK");
    TutorialPlayer::waitUntilItPlays(app);
    ASSERT_NE(MyAccount::UserGUID(), first);
    playOnUntil([] { return tutorialState() == "ExamIntro"; }, "the exam's introduction");
    app.quit();

    launchIntoTheTutorial();
    playOnUntil([] { return Popup_Exam::Exists() && Popup_Exam::Instance()->isRunning(); }, "the tutorial's exam");
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
}

class TutorialLanguages : public TutorialDriver, public testing::WithParamInterface<LanguageType> {};

// Each step as it reads in Korean and in Japanese, saved to be looked at.
TEST_P(TutorialLanguages, TheWholeTutorialSpeaksTheLearnersLanguage) {
    launchIntoTheTutorial();
    UtilPlayerPrefs::SetUILanguageType(GetParam());
    app.quit();
    launchIntoTheTutorial();
    m_player.screenshots = "Tutorial_" + enumName(GetParam());
    playOnUntil([this] { return isHomeForGood(); }, "home");
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialLanguages, testing::Values(LanguageType::Korean, LanguageType::Japanese),
                         [](const auto& language) { return enumName(language.param).toStdString(); });

} // namespace
