#include "avatar/creation/Popup_SelectAvatar.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "events/payback/Popup_Payback.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningInfo.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "model/VersionInfo.h"
#include "protocol/Enum.h"
#include "server/Database.h"
#include "speech/conversation/Popup_ChallengePreview.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideMachine.h"

namespace {

/// The options that put a new learner into each variant's test group, as a tester would start the game.
const QStringList SecondVersion{"--test-group", "Tutorial=New:Tutorial_2"};
const QStringList CourseKinds{"--test-group", "Tutorial=Old:Tutorial_1", "--test-group", "TutorialTypeABTest=Apply"};

QString tutorialState() {
    return TutorialPlayer::state();
}

class TutorialVariants : public Journey {
protected:
    TutorialVariants() {
        app.server.setTutorial(true);
        m_player.choice = "tutorial_kind_quiz_later";
    }

    void launchIntoTheTutorial(const QStringList& arguments) {
        TutorialPlayer::launchIntoTheTutorial(app, arguments);
        GuideMachine& machine = TutorialPlayMaker::Instance().machine();
        m_states = {machine.activeStateName()};
        QObject::connect(&machine, &GuideMachine::stateEntered, &machine,
                         [this](const QString& state) { m_states.append(state); });
    }

    void touch(const QString& name) { m_player.touch(name); }

    /// Makes the learner that the next launch signs in again, and gives their row in the server's database.
    qint64 makeLearner(const QStringList& arguments) {
        launchIntoTheTutorial(arguments);
        const QByteArray guid = MyAccount::UserGUID();
        app.quit();
        return *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guid);
    }

    void nextLine() { m_player.nextLine(); }

    /// Does what the screen asks, as a learner would, until `isThere`; each new state is saved as a picture once.
    void playOnUntil(const std::function<bool()>& isThere, const QString& what) { m_player.playOnUntil(isThere, what); }

    bool isHomeForGood() const { return m_player.isHomeForGood(); }

    /// The tutorial is over, on the server too: the next launch goes straight home.
    void expectTheTutorialOverForGood() {
        EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
        EXPECT_FALSE(TutorialController::Instance().playTutorial);
        app.quit();
        app.launch();
        app.waitForHome();
        EXPECT_FALSE(TutorialPlayMaker::Exists());
    }

    /// The states that the tutorial went through, in order.
    QStringList m_states;
    TutorialPlayer m_player{app};
};

// A learner of English in Korea takes part in the refund event from the first sign-in: the second version tells them
// so before the avatar, and shows the event once the tutorial is over.
TEST_F(TutorialVariants, TheSecondVersionWelcomesALearnerOfTheRefundEventAndShowsThemItAtTheEnd) {
    launchIntoTheTutorial(SecondVersion + QStringList{"--country", "KR"});
    EXPECT_EQ(TutorialPlayMaker::Instance().machine().name(), "Tutorial_2");
    EXPECT_EQ(GuideGlobals::Instance().integer("Version"), 2);
    m_player.screenshots = "TutorialVariants_Refund";
    playOnUntil([this] { return tutorialState() == "PaybackStart" && app.isShown("Popup_UGUI_MessageBox/bt_Ok"); },
                "the refund event's word");
    EXPECT_EQ(app.waitForText("tmp_Message"), StringTable::GetString("payback_tutorial_start"));
    playOnUntil([] { return tutorialState() == "PaybackEnd" && Popup_Payback::Exists(); }, "the refund event");
    EXPECT_TRUE(app.waitFor("Popup_Payback"));
    app.screenshot("TutorialVariants_Refund_Event", 1.2);
    app.tap("Popup_Payback/bt_Close");
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_THAT(m_states, testing::IsSupersetOf({"PaybackCheck", "PaybackStart", "CreateAvatar", "GetCard",
                                                 "FinishTutorial", "PaybackEndCheck", "PaybackEnd", "TutorialEnd"}));
    EXPECT_FALSE(m_states.contains("PaybackOffer"));
    EXPECT_EQ(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study), 1);
    EXPECT_GE(MyAccount::EquipItems().size(), 6) << "the avatar was made";
    expectTheTutorialOverForGood();
}

/// Who the learner is, as the refund event sees them, and where the second version takes them after the terms.
struct RefundCase {
    const char* name;
    const char* country;
    bool hasLeft;     ///< Left the event, which stays open to them.
    bool underReview; ///< The build is under store review.
    const char* next;
    friend void PrintTo(const RefundCase& refund, std::ostream* out) { *out << refund.name; }
};

class RefundBranch : public TutorialVariants, public testing::WithParamInterface<RefundCase> {};

TEST_P(RefundBranch, TheSecondVersionTakesTheLearnerOnAsTheEventStands) {
    const RefundCase& refund = GetParam();
    const QStringList arguments = SecondVersion + QStringList{"--country", refund.country};
    const qint64 id = makeLearner(arguments);
    if (refund.hasLeft)
        app.server.db().run("UPDATE payback_learners SET joined = 0 WHERE learner_id = ?", id);
    launchIntoTheTutorial(arguments);
    VersionInfo::Instance().inProgressReview = refund.underReview; // as the sync file tells a build under review
    playOnUntil(
        [] {
            const QString state = tutorialState();
            return state != "Start" && state != "CreateAccount" && state != "PaybackCheck";
        },
        "the refund event's branch");
    EXPECT_EQ(tutorialState(), refund.next);
    if (tutorialState() == "PaybackOffer") {
        app.waitUntilTextShows("Study and get it back");
        app.screenshot("TutorialVariants_Refund_Offer", 1.2);
        app.back();
        app.waitUntil([] { return tutorialState() == "CreateAvatar"; }, "the avatar after the offer");
    }
}

INSTANTIATE_TEST_SUITE_P(TutorialVariants, RefundBranch,
                         testing::Values(RefundCase{"Joined", "KR", false, false, "PaybackStart"},
                                         RefundCase{"Left", "KR", true, false, "PaybackOffer"},
                                         RefundCase{"Elsewhere", "US", false, false, "CreateAvatar"},
                                         RefundCase{"UnderReview", "KR", false, true, "CreateAvatar"}),
                         [](const auto& refund) { return std::string(refund.param.name); });

// The course-kind variant: the learner picks a kind, interests and the course, makes an avatar, starts the first
// card from the classroom's own button at home, and is offered the word quiz before the tutorial ends.
TEST_F(TutorialVariants, TheCourseKindVariantStartsTheFirstCardFromTheClassroomAndOffersTheQuiz) {
    app.server.setEdition(LanguageType::Korean);
    launchIntoTheTutorial(CourseKinds + QStringList{"--edition", "korean"});
    EXPECT_EQ(TutorialPlayMaker::Instance().machine().name(), "Tutorial_12");
    m_player.screenshots = "TutorialVariants_Kinds";
    playOnUntil([this] { return tutorialState() == "ClassroomStart" && app.isShown("StartHint"); }, "the classroom");
    app.screenshot("TutorialVariants_Kinds_Classroom", 1.2);
    // Only the classroom's start goes on.
    touch("bt_Course");
    app.waitUntilTextShows(StringTable::GetString("please_complete_tutorial"));
    EXPECT_EQ(tutorialState(), "ClassroomStart");
    EXPECT_FALSE(app.isShown("Popup_UGUI_Course"));
    touch("Feed_Study/bt_Start");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the lesson");
    EXPECT_FALSE(app.isShown("StartHint"));
    playOnUntil([this] { return tutorialState() == "QuizOffer" && app.isShown("bt_Choice"); }, "the quiz offer");
    app.screenshot("TutorialVariants_Kinds_Quiz", 1.2);
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_THAT(m_states, testing::IsSupersetOf({"SelectCourseType", "CategoriesSelect", "SelectSlotAnimCourse",
                                                 "CreateAvatar", "Reward", "ClassroomStart", "GoLearning",
                                                 "HomeWelcome", "QuizOffer", "FinishTutorial", "TutorialEnd"}));
    EXPECT_FALSE(m_states.contains("QuizPlayed")) << "the learner passed";
    EXPECT_EQ(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study),
              TutorialController::Instance().ObtainableCount);
    expectTheTutorialOverForGood();
}

// A learner who holds every course of the kind that they pick, as one who has been through the tutorial before may,
// is still offered that kind's interests, and goes on with the course chosen from them, one that they hold, to its
// first card.
TEST_F(TutorialVariants, TheCourseKindVariantOffersInterestsToALearnerWhoHoldsEveryCourseOfTheKind) {
    const qint64 learner = makeLearner(CourseKinds);
    // The conversations are the one course of their kind.
    app.server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (?, ?, 1)", learner,
                        ContentsType::SmallTalk);
    m_player.courseKind = 2;
    launchIntoTheTutorial(CourseKinds);
    playOnUntil([] { return tutorialState() == "CategoriesSelect"; }, "the interests");
    EXPECT_TRUE(app.waitFor("tg_Category_1")) << "an interest to pick";
    playOnUntil([] { return tutorialState() == "Reward"; }, "the reward");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::SmallTalk);
    playOnUntil([] { return tutorialState() == "ChallengeFirstCard"; }, "the first card");
}

// A learner who has already studied every card of the course that they pick is sent home by the tutorial. There the
// classroom has nothing left to teach and home has no classroom's row: the tutorial goes on without it, and the
// learner's touches come back, rather than being held back for good while the tutorial waits for that row.
TEST_F(TutorialVariants, TheCourseKindVariantGoesOnAtAHomeWithoutAClassroomForALearnerWhoStudiedTheWholeCourse) {
    const qint64 learner = makeLearner(CourseKinds);
    const int cards = ContentsTable::GetTotalCardCount(ContentsType::SmallTalk);
    ASSERT_GT(cards, 0);
    for (int card = 1; card <= cards; ++card)
        app.server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (?, ?, ?)", learner,
                            ContentsType::SmallTalk, card);
    m_player.courseKind = 2; // the conversations, the one course of their kind
    launchIntoTheTutorial(CourseKinds);
    playOnUntil([] { return tutorialState() == "HomeArrived"; }, "home");
    app.waitUntilTextShows(StringTable::GetString("tutorial_kind_home"));
    EXPECT_FALSE(app.isShown("Feed_Study")) << "the classroom has nothing left to teach";
    // The welcome speaks of the classroom: with neither it nor the reviews' row, it frames no other row in its place.
    const Popup_UGUI_TutorialTemplate* talk = Popup_UGUI_TutorialTemplate::Instance();
    ASSERT_TRUE(talk);
    EXPECT_LT(talk->property("frame").toInt(), 1) << "no row is framed";
    EXPECT_EQ(talk->property("target").toString(), "");
    app.screenshot("TutorialVariants_Kinds_HomeWithoutClassroom", 1.2);
    playOnUntil([this] { return isHomeForGood(); }, "home, taking touches");
    EXPECT_THAT(m_states, testing::IsSupersetOf({"CourseTypeChallengeQuiz", "HomeArrived", "HomeWelcome"}));
    EXPECT_FALSE(m_states.contains("GoLearning")) << "no lesson of a card that was studied";
    expectTheTutorialOverForGood();
}

// A learner of the second version who left at home after its one lesson goes on after that lesson at the next launch:
// no second card is taught as if it were the first.
TEST_F(TutorialVariants, TheSecondVersionLeftAtHomeAfterItsLessonGoesOnAfterIt) {
    launchIntoTheTutorial(SecondVersion);
    m_player.settles = true;
    playOnUntil([] { return tutorialState() == "HomeStudy"; }, "the tour of home");
    const qint64 learner =
        *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    app.quit();

    launchIntoTheTutorial(SecondVersion);
    EXPECT_EQ(tutorialState(), "CourseTypeChallengeQuiz");
    app.waitUntilTextShows(StringTable::GetString("tutorial_ok"));
    app.screenshot("TutorialVariants_Second_ResumedAfterTheLesson", 1.2);
    playOnUntil([this] { return isHomeForGood(); }, "home");
    EXPECT_FALSE(m_states.contains("GetCard")) << "no card again";
    EXPECT_FALSE(m_states.contains("GoLearning"));
    EXPECT_THAT(m_states, testing::IsSupersetOf({"SelectCourseType", "HomeWelcome", "FinishTutorial"}));
    EXPECT_EQ(*app.server.db().value<int>("SELECT count(*) FROM user_cards WHERE learner_id = ?", learner), 1);
    expectTheTutorialOverForGood();
}

// The cards that a learner holds of another course do not count as the lesson of theirs: the second version teaches
// them its card.
TEST_F(TutorialVariants, TheSecondVersionTeachesItsCardToALearnerWhoHoldsOnlyOthersCards) {
    const qint64 learner = makeLearner(SecondVersion);
    app.server.db().run("UPDATE learners SET course = ? WHERE id = ?", ContentsType::EverydayLife, learner);
    app.server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (?, ?, 1)", learner,
                        ContentsType::SmallTalk);
    launchIntoTheTutorial(SecondVersion);
    EXPECT_EQ(TutorialPlayMaker::Instance().machine().startStateName(), "GetCard");
}

// The course-kind variant has no point of its own to go on from: a learner who left it at home, their first lesson
// studied, begins it again from its greeting at the next launch, the cards that they studied kept.
TEST_F(TutorialVariants, TheCourseKindVariantLeftAtHomeBeginsAgainFromItsGreeting) {
    launchIntoTheTutorial(CourseKinds);
    m_player.settles = true;
    playOnUntil([] { return tutorialState() == "HomeWelcome"; }, "home");
    const qint64 learner =
        *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    const int studied = *app.server.db().value<int>("SELECT count(*) FROM user_cards WHERE learner_id = ?", learner);
    app.quit();

    launchIntoTheTutorial(CourseKinds);
    const GuideMachine& machine = TutorialPlayMaker::Instance().machine();
    EXPECT_EQ(machine.startStateName(), machine.graph()->start());
    EXPECT_EQ(*app.server.db().value<int>("SELECT count(*) FROM user_cards WHERE learner_id = ?", learner), studied);
}

// In the course-kind variant the avatar is chosen on a page of its own after the course: its previous button goes
// back to the course, and its next button keeps the chosen parts for the account before the reward.
TEST_F(TutorialVariants, TheCourseKindVariantChoosesTheAvatarOnAPageThatStepsBackToTheCourse) {
    const auto onTheAvatar = [] { return tutorialState() == "CreateAvatar" && Popup_SelectAvatar::Exists(); };
    for (const auto& [language, name] :
         {std::pair{LanguageType::English, "en"}, {LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        SCOPED_TRACE(name);
        if (language != LanguageType::English) // the same learner starts the tutorial again in another language
            UtilPlayerPrefs::SetUILanguageType(language);
        launchIntoTheTutorial(CourseKinds);
        playOnUntil(onTheAvatar, "the avatar");
        app.waitFor("Popup_SelectAvatar/bt_Previous");
        app.screenshot(QString("TutorialVariants_Kinds_Avatar_") + name, 1);
    }
    app.tap("Popup_SelectAvatar/bt_Previous");
    app.waitUntilGone("Popup_SelectAvatar");
    EXPECT_EQ(tutorialState(), "SelectSlotAnimCourse");
    EXPECT_TRUE(app.isShown("tg_IntersetCourse")) << "the course's page is back";

    playOnUntil(onTheAvatar, "the avatar again");
    app.tap("bt_Face");
    const QList<int> chosen = Popup_SelectAvatar::Instance()->chosenItems();
    app.tap("Popup_SelectAvatar/bt_Next");
    app.waitUntil([] { return tutorialState() == "Reward"; }, "the reward");
    EXPECT_FALSE(Popup_SelectAvatar::Exists());
    EXPECT_EQ(TutorialSurveyManager::Instance().AvatarPartsItems.mid(0, chosen.size()), chosen);
}

// A learner who picks the conversations learns the first card of a conversation course, hears its conversation during
// the lesson, and then plays their part in the unit's conversation from home before the tutorial ends.
TEST_F(TutorialVariants, TheCourseKindVariantTakesALearnerOfConversationsThroughTheirFirstConversation) {
    launchIntoTheTutorial(CourseKinds);
    m_player.screenshots = "TutorialVariants_Conversation";
    m_player.courseKind = 2;
    playOnUntil([] { return tutorialState() == "ChallengeStart"; }, "the classroom");
    EXPECT_TRUE(UtilContents::IsChallenge(MyAccount::CurrentContentsType()));
    playOnUntil([] { return tutorialState() == "ChallengePreview" && Popup_ChallengePreview::Exists(); },
                "the conversation's preview");
    app.screenshot("TutorialVariants_Conversation_Preview", 1.2);
    nextLine();
    app.tap("Popup_ChallengePreview/bt_Exit");
    app.waitUntilGone("Popup_ChallengePreview");
    playOnUntil([] { return tutorialState() == "ChallengeQuizStart" && Popup_UGUI_Challenge::Exists(); },
                "the conversation");
    app.screenshot("TutorialVariants_Conversation_Start", 1.2);
    nextLine();
    app.waitUntil([this] { return app.canTap("bt_Retry"); }, "the conversation's start", 10);
    app.tap("bt_Retry");
    sayTheLearnersLines(app);
    app.waitUntil([] { return !TutorialPlayMaker::Exists(); }, "the tutorial's end");
    EXPECT_THAT(m_states, testing::IsSupersetOf({"ChallengeFirstCard", "ChallengeInfo", "ChallengeLesson",
                                                 "ChallengePreviewPlay", "ChallengeQuiz", "ChallengeFinish"}));
    app.tap("bt_Result");
    app.back();
    app.waitForHome();
    expectTheTutorialOverForGood();
}

} // namespace
