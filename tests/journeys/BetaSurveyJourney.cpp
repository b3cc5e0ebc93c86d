#include "lab/Popup_Survey_QELPT.h"
#include "lesson/engine/LearningInfo.h"
#include "model/BetaCourses.h"
#include "model/MyAccount.h"
#include "protocol/UserCard.h"
#include "speech/conversation/UIResultConversation.h"
#include "support/Journey.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

namespace {

class BetaSurvey : public Journey {
protected:
    /// A learner in Korea takes up the course trial on the beta page.
    void openTheCourseTrial() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Lab");
        app.waitFor("Popup_BetaExperience");
        app.tap("bt_Choice4");
        app.tap("bt_Play");
        app.waitFor("Popup_Courses");
        ASSERT_THAT(BetaCourses::Instance().ContentsTypes, testing::ElementsAre(ContentsType::SmallTalk));
    }

    void arriveInKorea() {
        app.server.replace("services/settings", R"({"BETA_EXP_ENABLE": "true"})");
        app.server.replace("country/json", R"({"status": "success", "countryCode": "KR"})");
        signInAs(app, {.studied = 3});
    }

    /// Plays the trial's next card through, and passes it.
    void passTheTrialsCard() {
        app.tap("Popup_Courses/bt_Play");
        app.waitUntilGone("Popup_Courses");
        sayTheLearnersLines(app);
        app.waitUntilTextShows(StringTable::GetString("ui_text_challenge_endingscene_success"));
        app.tap("bt_Result");
        app.backToHome();
    }

    /// The trial's one course is cut to one card, which the learner plays through in the trial.
    void finishTheCourseTrial() {
        arriveInKorea();
        openTheCourseTrial();
        ContentsTable::GetContentsInfo(ContentsType::SmallTalk)->totalCardCount = 1;
        passTheTrialsCard();
    }
};

// Each card passed in the trial is kept for the learner, who goes on from the next one when they take it up again.
TEST_F(BetaSurvey, TheCourseTrialGoesOnAfterTheCardPassedInIt) {
    using ThPacket::UserCard::BasicCardInfoListReq;
    arriveInKorea();
    openTheCourseTrial();
    passTheTrialsCard();
    openTheCourseTrial();
    app.tap("Popup_Courses/bt_Play");
    app.waitUntilGone("Popup_Courses");
    const QList<int> asked = app.server.last<BasicCardInfoListReq>().cardIndexes;
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), 2);
    EXPECT_EQ(LearningInfo::Instance().cardIndex(), 2);
}

TEST_F(BetaSurvey, ALearnerWhoNeverTookUpTheCourseTrialIsNotAsked) {
    signInAs(app);
    ASSERT_TRUE(BetaCourses::Instance().ContentsTypes.isEmpty());
    startLesson(app);
    waitForQuestion(app);
    const int rubies = MyAccount::Ruby();
    PopupCreator::CreatePopup<UIResultConversation>()->Init();
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_Survey_QELPT"));
    EXPECT_EQ(MyAccount::Ruby(), rubies);
}

TEST_F(BetaSurvey, ACourseOfTheTrialThatHasNoCardsIsNeverFinished) {
    finishTheCourseTrial();
    const QList<ContentsType> finished = BetaCourses::Instance().ContentsTypes;
    CourseInfo empty;
    empty.contentsType = ContentsType::Waiter21;
    ContentsTable::AddContentsInfo(empty);
    startLesson(app);
    waitForQuestion(app);
    // The page also names a course that the catalogue holds without a card, or one that it does not hold at all.
    for (const ContentsType unknown : {ContentsType::Waiter21, ContentsType::LoveExpert21}) {
        SCOPED_TRACE(enumName(unknown).toStdString());
        BetaCourses::Instance().ContentsTypes = finished + QList{unknown};
        PopupCreator::CreatePopup<UIResultConversation>()->Init();
        app.step(1);
        EXPECT_FALSE(app.isShown("Popup_Survey_QELPT"));
    }
    EXPECT_EQ(app.server.feedbackOf(MyAccount::UserGUID()), "");
}

TEST_F(BetaSurvey, TheBetaSurveyAfterTheTrialCoursesSendsOnceAndThenPaysTheChest) {
    finishTheCourseTrial();
    startLesson(app);
    waitForQuestion(app);
    PopupCreator::CreatePopup<UIResultConversation>()->Init();
    app.waitFor("Popup_Survey_QELPT");
    EXPECT_FALSE(app.canTap("bt_P2_Submit"));
    app.slide("sl_P2_Stars1", 1);
    EXPECT_TRUE(app.canTap("bt_P2_Submit"));
    app.type("i_P2_Feedback", "More dialogues");
    EXPECT_EQ(app.waitForText("t_P2_FeedbackCount"), "14/200");
    app.screenshot("lab-beta-survey");
    const int rubies = MyAccount::Ruby();
    app.tap("bt_P2_Submit");
    app.tap("bt_P2_Submit");
    app.waitUntilTextShows("Thank you for your feedback!");
    app.waitFor("Popup_UGUI_TreasureChest");
    EXPECT_GT(MyAccount::Ruby(), rubies);
    EXPECT_EQ(app.server.feedbackOf(MyAccount::UserGUID()),
              R"(FeedbackChallengeCourse {"feedback":"More dialogues","stars1":5,"stars2":3,"stars3":3})");
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.waitUntilGone("Popup_Survey_QELPT");
}

} // namespace

namespace {

class BetaSurveyInterrupted : public Journey, public testing::WithParamInterface<InterruptedStep> {
protected:
    BetaSurveyInterrupted() { app.signIn(); }

    bool at(const char* step) const { return std::string_view(GetParam().step) == step; }

    int rubies() {
        return *app.server.db().value<int>("SELECT rubies FROM learners WHERE guid = ?", MyAccount::UserGUID());
    }

    bool isPaid() {
        return app.server.db()
            .value<bool>("SELECT completed FROM lab_event e JOIN learners l ON l.id = e.learner_id WHERE l.guid = ?",
                         MyAccount::UserGUID())
            .value_or(false);
    }

    void answer() {
        app.slide("sl_P2_Stars1", 1);
        app.type("i_P2_Feedback", "More dialogues");
    }
};

// Wherever the survey is interrupted, the learner is left with no box that cannot be closed, and its chest is paid at
// most once: to the learner who has sent the answers and is still there, or never yet to one who left before sending
// them or was cut off, to whom the survey is offered again after the next conversation.
TEST_P(BetaSurveyInterrupted, LeavesNoBoxAndPaysAtMostOnce) {
    const Interruption by = GetParam().by;
    const int before = rubies();
    PopupCreator::CreatePopup<Popup_Survey_QELPT>()->Init(BetaExperience::Type::ChallengeCourse);
    app.waitFor("Popup_Survey_QELPT");
    answer();
    if (by == Interruption::Refused)
        app.server.inject("OpenTreasureChestReq", {.refuses = true});
    if (by == Interruption::DoubleTap)
        tapTwice(app, "bt_P2_Submit");
    else if (at("Submitted"))
        app.tap("bt_P2_Submit");
    interrupt(app, by);
    app.step(1);
    app.screenshot(QString("BetaSurveyInterrupted_%1_%2").arg(GetParam().step, nameOf(by)));
    const auto isOpen = [this] {
        return app.isShown("Popup_Survey_QELPT") || app.isShown("Popup_UGUI_TreasureChest") ||
               app.isShown("Popup_UGUI_MessageBox");
    };
    for (int move = 0; move < 20 && isOpen(); ++move) {
        app.step(1);
        if (app.isShown("Popup_UGUI_MessageBox") && app.showsText("Do you want to quit?"))
            app.tap("Popup_UGUI_MessageBox/bt_No");
        else if (app.canTap("Popup_UGUI_MessageBox/bt_Ok"))
            app.tap("Popup_UGUI_MessageBox/bt_Ok");
        else if (app.canTap("Popup_UGUI_TreasureChest/bt_Ok"))
            app.tap("Popup_UGUI_TreasureChest/bt_Ok");
        else if (app.canTap("bt_P2_Submit"))
            app.tap("bt_P2_Submit");
    }
    EXPECT_FALSE(app.isShown("Popup_Survey_QELPT"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_TreasureChest"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_TRUE(app.isHomeUsable());
    EXPECT_EQ(rubies(), before + (isPaid() ? 30 : 0));
    EXPECT_EQ(MyAccount::Ruby(), rubies());
    if (at("Submitted") && by != Interruption::Relaunch)
        EXPECT_TRUE(isPaid()) << "sent, and the reward not given";
}

const std::vector<InterruptedStep> SurveyCases{
    {"Survey", Interruption::Relaunch},   {"Survey", Interruption::Back},
    {"Survey", Interruption::Background}, {"Submitted", Interruption::Relaunch},
    {"Submitted", Interruption::Back},    {"Submitted", Interruption::Background},
    {"Submitted", Interruption::Refused}, {"Submitted", Interruption::DoubleTap}};

INSTANTIATE_TEST_SUITE_P(BetaSurvey, BetaSurveyInterrupted, testing::ValuesIn(SurveyCases),
                         testing::PrintToStringParamName());

} // namespace
