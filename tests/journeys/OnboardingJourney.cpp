#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "lab/Popup_TextureEvent.h"
#include "model/MyAccount.h"
#include "protocol/Enum.h"
#include "protocol/Etc.h"
#include "protocol/StudyBuilding.h"
#include "services/remote/GroupTestManager.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "tables/ContentsTable.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/AccountActions.h"
#include "tutorial/onboarding/Popup_AppGuide.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "ui/popup/PopupCreator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;
using Type = Popup_InitialUX::PopupType;
using Background = Popup_InitialUX::BackgroundType;

/// The one hat that the tutorial puts on.
constexpr int Cap = 10080024;

/// The onboarding as the first-run tutorial's graph opens it, screen by screen.
class Onboarding : public Journey {
protected:
    Popup_InitialUX& open(const Popup_InitialUX::Screen& screen) {
        auto* popup =
            Popup_InitialUX::Exists() ? Popup_InitialUX::Instance() : PopupCreator::CreatePopup<Popup_InitialUX>();
        popup->Init(screen);
        app.step(1.1); // Touches come back a second after each screen.
        return *popup;
    }

    Popup_InitialUX& openSurvey() {
        auto* popup = PopupCreator::CreatePopup<Popup_InitialUX>();
        popup->InitSurvey(Type::Survey, Background::Lab, 0);
        app.step(1.1);
        return *popup;
    }

    /// The interests, as the graph opens them after the survey.
    void openTheInterests() {
        open({.type = Type::Interest, .bgType = Background::Gradation, .step = 1, .isShowButtonsUI = true});
    }

    /// The courses offered for the survey's answers and the interest, as the graph opens them, once their rows are
    /// drawn.
    void openTheCourses() {
        open({.type = Type::SelectCourse,
              .bgType = Background::Gradation,
              .step = 1,
              .npc = false,
              .isShowButtonsUI = true,
              .next = true});
        app.waitFor("SelectCourseItem_1");
    }

    /// The kinds of the items, in order.
    static QStringList kindsOf(const QList<int>& items) {
        QStringList kinds;
        for (const int index : items)
            kinds += ItemTable::GetItem(index) ? ItemTable::GetItem(index)->Kind : QString::number(index);
        return kinds;
    }
};

TEST_F(Onboarding, TheSurveyRecommendsACourseAndTheLearnerMakesAnAvatarAndGetsAReward) {
    app.signIn();
    TutorialPlayMaker::Instance(); // The tutorial runs, with no graph: the test opens its screens.

    openSurvey();
    app.waitUntilTextShows("What do you want to use English for?");
    app.screenshot("OnboardingSurvey");
    app.tap("bt_Button_1"); // travelling
    app.waitUntilTextShows("How much do you know already?");
    EXPECT_TRUE(app.isShown("go_Previous"));
    app.tap("go_Previous");
    app.waitUntilTextShows("What do you want to use English for?");
    EXPECT_FALSE(app.isShown("go_Previous"));
    app.tap("bt_Button_3"); // everyday talk
    app.tap("bt_Button_1"); // just starting
    app.waitUntilTextShows("How old are you?");
    EXPECT_FALSE(app.isShown("bt_Button_1")) << "the ages are tags";
    app.screenshot("OnboardingSurveyTags");
    app.tap("tag_2");
    auto& survey = TutorialSurveyManager::Instance();
    EXPECT_EQ(survey.answerPath(), "daily_starter");
    EXPECT_EQ(survey.SelectedAge, 20);
    EXPECT_EQ(survey.userSurvey(), (QMap<QString, QString>{{"purpose", "daily"}, {"level", "starter"}, {"age", "1"}}));

    open({.type = Type::Interest,
          .bgType = Background::Gradation,
          .step = 1,
          .npcMessage = "onboarding_reward",
          .isShowButtonsUI = true});
    EXPECT_FALSE(app.isShown("go_Next"));
    // Each interest's picture comes from the content server, by the name that the survey gives its type.
    app.waitUntil([this] { return app.waitFor("tg_Interest_1/wt_Image")->property("ready").toBool(); },
                  "the daily life picture");
    app.tap("tg_Interest_2"); // food
    app.screenshot("OnboardingInterest");
    EXPECT_EQ(survey.SelectedInterest, "Food");
    EXPECT_TRUE(app.isShown("go_Next"));

    // A prize event runs on the second course; its mark opens the event's banner.
    const auto prize = std::make_shared<ThPacket::Etc::RealRewardEventInfo>();
    prize->bannerImageUrl = app.server.url("/content/RealReward/banner.svg");
    prize->targetCourse = ContentsType::EverydayLife;
    survey.RealRewardEventInfos = {prize};
    openTheCourses();
    app.screenshot("OnboardingCourses");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::FirstWords) << "the first is chosen";
    EXPECT_FALSE(app.isShown("SelectCourseItem_0/sp_Event"));
    app.tap("SelectCourseItem_1/sp_Event");
    app.waitFor("Popup_TextureEvent");
    app.tap("bt_Close");
    app.waitUntilGone("Popup_TextureEvent");
    app.tap("SelectCourseItem_1/bt_Item");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);
    EXPECT_EQ(survey.SurveyResponse, "starter_food");

    open({.type = Type::CreateAvatar,
          .bgType = Background::CreateAvatar,
          .step = 2,
          .npc = false,
          .examples = {"avatar_step_next", "shuffle"},
          .isShowButtonsUI = true});
    app.waitFor("InitialTutorialCreateAvatar");
    app.tap("bt_Hair");
    app.tap("bt_Button_2"); // another at random
    app.screenshot("OnboardingAvatar");
    app.tap("bt_Button_1");
    EXPECT_THAT(kindsOf(survey.AvatarPartsItems), ElementsAre("Top", "Hair", "Face", "Skin", "Bottom", "Shoes"));
    EXPECT_THAT(kindsOf(MyAccount::EquipItems()),
                UnorderedElementsAre("Top", "Hair", "Face", "Skin", "Bottom", "Shoes"));

    Popup_InitialUX::Instance()->Init({.type = Type::Reward,
                                       .bgType = Background::Reward,
                                       .step = 2,
                                       .pc = true,
                                       .rewardItemIndex = Cap,
                                       .showChest = true});
    const NewAvatarController* avatar = Popup_InitialUX::Instance()->pcAvatar();
    ASSERT_NE(avatar, nullptr);
    const auto wearsCap = [avatar] {
        return avatar->HairAccessoryParts.Info && avatar->HairAccessoryParts.Info->Index == Cap;
    };
    app.step(0.9);
    EXPECT_FALSE(wearsCap()) << "not yet";
    app.step(0.2);
    EXPECT_TRUE(wearsCap()) << "put on after a second";
    app.screenshot("OnboardingReward");
    const auto stored =
        QJsonDocument::fromJson(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::TutoSelectAvatar).toUtf8());
    ASSERT_TRUE(stored.isArray());
    EXPECT_EQ(stored.array().size(), 7);
    EXPECT_EQ(stored.array().last().toInt(), Cap);
    TutorialPlayMaker::End();
}

// Back at the interests and on again, the list of courses is made afresh: its old rows go only once nothing shows them.
TEST_F(Onboarding, TheCoursesShownAgainAfterTheInterestsAreOfferedAfresh) {
    app.signIn();
    TutorialPlayMaker::Instance();
    openSurvey();
    app.tap("bt_Button_1");
    app.tap("bt_Button_2");
    app.tap("tag_5");
    for (const QString interest : {"tg_Interest_1", "tg_Interest_2"}) {
        openTheInterests();
        app.tap(interest);
        openTheCourses();
    }
    app.tap("SelectCourseItem_1/bt_Item");
    EXPECT_TRUE(Popup_InitialUX::Instance()->selectCourse()->items().at(1)->property("selected").toBool());
    TutorialPlayMaker::End();
}

// The Korean edition has a single course of sentences, so the learner, who holds no card of one, is offered the
// course of their interests alone.
TEST_F(Onboarding, TheLearnerPicksSentencesAndThreeCategoriesAndTheCourseThatMatchesThem) {
    app.server.setEdition(LanguageType::Korean);
    app.signIn({"--edition", "korean"});
    TutorialPlayMaker::Instance();
    auto& survey = TutorialSurveyManager::Instance();

    open({.type = Type::SelectCourseType,
          .bgType = Background::Gradation_Lower,
          .step = 0,
          .npcMessage = "ux_renewal_step_select_categories_description",
          .isShowButtonsUI = true,
          .next = true});
    EXPECT_FALSE(app.isShown("go_Next")) << "until a kind is chosen";
    app.tap("tg_Type_0");
    app.tap("tg_Type_0");
    EXPECT_EQ(survey.SelectedCourseType, 0) << "one kind stays chosen";
    EXPECT_TRUE(app.isShown("go_Next"));
    app.screenshot("OnboardingCourseKinds");

    open({.type = Type::CategoriesSelect,
          .bgType = Background::Gradation_Lower,
          .step = 1,
          .isShowButtonsUI = true,
          .next = true});
    app.waitFor("tg_Category_4");
    EXPECT_FALSE(app.isShown("tg_Category_5")) << "the one course has four categories";
    EXPECT_FALSE(app.isShown("go_Next"));
    for (const char* category : {"Daily life", "Conversation", "Grammar", "Travel"})
        app.tapText(category);
    EXPECT_THAT(survey.SelectedCategoryKeys, ElementsAre("conversation", "grammar", "travel"))
        << "the fourth takes the first one's place";
    app.screenshot("OnboardingCategories");
    ASSERT_NE(survey.InterestingCourse, nullptr);
    EXPECT_EQ(survey.InterestingCourse->contentsType, ContentsType::EverydayKorean);

    MyAccount::SetCurrentContentsType(ContentsType::KoreanWords);
    open({.type = Type::SelectSlotAnimCourse,
          .bgType = Background::Gradation_Lower,
          .step = 2,
          .isShowButtonsUI = true,
          .next = true});
    EXPECT_FALSE(app.isShown("go_Next"));
    EXPECT_FALSE(app.isShown("tg_LevelCourse")) << "no course of sentences has been begun";
    app.tap("tg_IntersetCourse");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayKorean);
    app.waitUntilTextShows(StringTable::GetString(
        ContentsTable::GetContentsInfo(ContentsType::EverydayKorean)->detail.detailDescriptionKey));
    EXPECT_TRUE(app.isShown("go_Next"));
    app.screenshot("OnboardingInterestCourse");
    TutorialPlayMaker::End();
}

/// The second course of sentences of the English edition, beside the everyday one.
constexpr ContentsType AtWork = ContentsType::AtWork;

/// The first-run steps in which the learner picks a kind of course, then its categories, then the course, each
/// screen's forward arrow moving on; the course chosen is taken home.
constexpr auto CourseByInterest = R"({"name": "courseByInterest", "start": "Kind", "states": [
    {"name": "Kind", "actions": [{"type": "InitialTutorialNormalAction",
        "params": {"Type": 17, "BGType": 5, "Step": 0, "IsNext": true}}], "transitions": {"NEXT": "Categories"}},
    {"name": "Categories", "actions": [{"type": "InitialTutorialNormalAction", "params": {"Type": 21, "BGType": 5,
        "Step": 1, "Npc": true, "NpcMessage": "ux_renewal_step_select_categories_description", "IsNext": true}}],
     "transitions": {"NEXT": "Course"}},
    {"name": "Course", "actions": [{"type": "InitialTutorialNormalAction",
        "params": {"Type": 22, "BGType": 5, "Step": 2, "IsNext": true}}], "transitions": {"NEXT": "Chosen"}},
    {"name": "Chosen", "actions": [{"type": "TutorialFinishTutoReqAction", "params": {}}],
     "transitions": {"NEXT": "Home"}},
    {"name": "Home", "actions": [{"type": "TutorialLoadSceneAction", "params": {"sceneName": "Building"}}],
     "transitions": {}}]})";

// The learner has played the tutorial's first card of the everyday course, so a course of sentences is begun: the
// course choice offers it for their level and, below it, the best match of the categories among the others.
TEST_F(Onboarding, TheLearnerPicksSentencesAndFourCategoriesAndTakesTheInterestCourseOfTheTwoOffered) {
    signInAs(app, {.studied = 1});
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean, LanguageType::Japanese}) {
        SCOPED_TRACE(enumName(language).toStdString());
        const QString suffix = language == LanguageType::English ? QString() : "_" + enumName(language);
        app.server.db().run("UPDATE learners SET course = ?", ContentsType::EverydayLife);
        app.relaunchIn(language);
        app.closeAttendance();
        TutorialSurveyManager::Instance().ResetSurvey();
        const QString work = StringTable::GetString("course_name_AtWork");
        GuideMachine& tutorial = TutorialPlayMaker::Instance().machine();
        QString error;
        tutorial.setGraph(GuideGraph::read(CourseByInterest, &error));
        ASSERT_EQ(error, "");
        tutorial.start();

        app.waitFor("tg_Type_0");
        app.step(1.1);        // Touches come back a second after each screen.
        app.tap("tg_Type_0"); // sentences
        app.tap("go_Next");

        app.waitFor("tg_Category_4");
        app.step(1.1);
        EXPECT_FALSE(app.isShown("tg_Category_5")) << "the categories of the one course not begun";
        const QStringList ticked{"work", "conversation", "travel", "daily"};
        for (const QString& key : ticked)
            app.tapText(StringTable::GetString("content_category_" + key));
        auto& survey = TutorialSurveyManager::Instance();
        EXPECT_THAT(survey.SelectedCategoryKeys, ElementsAre("conversation", "travel", "daily"))
            << "the fourth takes the first one's place";
        app.screenshot("OnboardingFourCategories" + suffix);
        app.tap("go_Next");

        app.waitFor("tg_IntersetCourse");
        app.step(1.1);
        const auto nameOf = [this](const char* row) { return JourneyDriver::textOf(app.find(row)).toStdString(); };
        EXPECT_THAT(nameOf("tg_LevelCourse"),
                    EndsWith(StringTable::GetString("course_name_EverydayLife").toStdString()));
        EXPECT_THAT(nameOf("tg_IntersetCourse"), EndsWith(work.toStdString()));
        EXPECT_LT(app.find("tg_LevelCourse")->mapToScene({}).y(), app.find("tg_IntersetCourse")->mapToScene({}).y())
            << "the course of the learner's level comes first";
        EXPECT_FALSE(app.isShown("go_Next")) << "until a course is chosen";
        app.tap("tg_IntersetCourse");
        app.waitUntilTextShows(StringTable::GetString("course_detail_AtWork"));
        app.screenshot("OnboardingTwoCourses" + suffix);
        app.tap("go_Next");

        const QString shortName = StringTable::GetString("course_short_AtWork");
        waitForCourseName(app, shortName);
        EXPECT_EQ(MyAccount::CurrentContentsType(), AtWork);
        EXPECT_EQ(app.server.db().value<int>("SELECT course FROM learners WHERE guid = ?", MyAccount::UserGUID()),
                  int(AtWork));
        EXPECT_FALSE(Popup_InitialUX::Exists());
        TutorialPlayMaker::End();

        app.waitForHome();
        app.tap("bt_Course");
        app.tap("Course_AtWork/tg_Detail");
        EXPECT_EQ(app.waitForText("Course_AtWork/t_Description"), UtilContents::ToDescription(AtWork));
        app.screenshot("Catalogue_AtWork" + suffix);
        app.tap("bt_Home");
        app.waitUntilGone("Popup_UGUI_Course");
        app.tap("Building/bt_Start");
        app.waitFor("Popup_ReadyLearning1");
        EXPECT_EQ(app.waitForText("tmp_CardIndex"), "No.1");
        app.screenshot("ReadyClassroomAtWork" + suffix);
    }
}

// With no course begun, both courses of sentences are offered, and the last three categories ticked choose between
// them: the most of them in common, then the level nearest the learner's.
TEST_F(Onboarding, TheCategoriesTickedLastChooseTheInterestCourseAmongTheCoursesOfSentences) {
    app.signIn();
    TutorialPlayMaker::Instance();
    auto& survey = TutorialSurveyManager::Instance();
    survey.SelectedCourseType = 0;
    open({.type = Type::CategoriesSelect, .bgType = Background::Gradation_Lower, .step = 1, .next = true});
    app.waitFor("tg_Category_6");
    const struct {
        const char* key;
        ContentsType course;
    } ticks[] = {
        {"daily", AtWork}, // both have it: the level nearer a new learner's 3 wins
        {"grammar", ContentsType::EverydayLife},
        {"food", ContentsType::EverydayLife},
        {"work", ContentsType::EverydayLife},    // daily goes: grammar, food, work
        {"conversation", AtWork},                // food, work, conversation
        {"travel", AtWork},                      // work, conversation, travel
        {"food", AtWork},                        // conversation, travel, food: two against one
        {"grammar", ContentsType::EverydayLife}, // travel, food, grammar
    };
    for (const auto& [key, course] : ticks) {
        app.tapText(StringTable::GetString("content_category_" + QString(key)));
        ASSERT_NE(survey.InterestingCourse, nullptr);
        EXPECT_EQ(survey.InterestingCourse->contentsType, course)
            << survey.SelectedCategoryKeys.join(", ").toStdString();
    }
    TutorialPlayMaker::End();
}

// At home, a learner in the seven-day plan's trial who has no plan yet gets no guide, but the tabs take touches again.
TEST_F(Onboarding, TheTutorialsEndAtHomeGivesTheTabsBackWhenThePlansGuideCannotStart) {
    app.signIn();
    app.closeAttendance();
    GroupTestManager::Instance().Init(R"([{"type": "7PlanABTest", "group": "Apply", "contentsType": "0"}])",
                                      ContentsType::None);
    ASSERT_EQ(GroupTestManager::Instance().GetGroupType("7PlanABTest"), GroupTestGroupType::Apply);
    auto& building = *BuildingManager::Instance().Info;
    building.sevenDaysPlanInfo = decltype(building.sevenDaysPlanInfo){}; // no plan yet
    BuildingBottomUIController* bar = BuildingManager::Instance().bottomBar();
    bar->SetRaycasts(false); // as the tutorial leaves them

    TutorialCompleteAction::handOver();
    app.step(0.5);
    EXPECT_TRUE(bar->property("tabsEnabled").toBool());
    EXPECT_FALSE(DailyPlanGuidePlayMaker::IsRunning());
    app.tap("bt_Course");
}

TEST_F(Onboarding, TheAppGuideTurnsItsPagesUnlessAFingerHoldsThemAndStartMovesTheTutorialOn) {
    app.signIn();
    app.closeAttendance();
    GuideMachine& tutorial = TutorialPlayMaker::Instance().machine();
    QString error;
    tutorial.setGraph(GuideGraph::read(R"({"name": "test", "start": "A", "states": [
        {"name": "A", "actions": [], "transitions": {"NEXT": "B"}}, {"name": "B", "actions": [], "transitions": {}}]})",
                                       &error));
    tutorial.start();
    auto* guide = PopupCreator::CreatePopup<Popup_AppGuide>();
    const auto page = [guide] { return guide->property("page").toInt(); };
    app.waitUntilTextShows(Popup_AppGuide::title(0));
    app.screenshot("AppGuide");
    QList<int> seen;
    for (int turn = 0; turn < 5; ++turn) {
        seen.append(page());
        app.step(turn == 0 ? 4.05 : 3.05);
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 0));
    const int held = page();
    app.longPress("sv_ScrollView", 4);
    EXPECT_EQ(page(), held) << "a finger holds the page";
    app.tap("bt_Start");
    app.waitUntilGone("Popup_AppGuide");
    EXPECT_EQ(tutorial.activeStateName(), "B");
    TutorialPlayMaker::End();
}

// The texts in Korean and Japanese fit their bubbles, buttons and rows.
TEST_F(Onboarding, SpeaksTheLearnersLanguage) {
    app.signIn();
    for (const auto& [language, question] : {std::pair{LanguageType::Korean, "영어를 어디에 쓰고 싶나요?"},
                                             std::pair{LanguageType::Japanese, "英語を何に使いたいですか？"}}) {
        app.relaunchIn(language);
        app.closeAttendance();
        TutorialPlayMaker::Instance();
        TutorialSurveyManager::Instance().ResetSurvey();
        openSurvey();
        app.waitUntilTextShows(question);
        app.screenshot("OnboardingSurvey_" + enumName(language));
        app.tap("bt_Button_1");
        app.tap("bt_Button_2");
        app.tap("tag_5");
        openTheInterests();
        app.tap("tg_Interest_1");
        openTheCourses();
        app.screenshot("OnboardingCourses_" + enumName(language));
        Popup_InitialUX::Instance()->close();
        TutorialPlayMaker::End();
    }
}

} // namespace
