#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "model/MyAccount.h"
#include "support/Journey.h"
#include "support/JourneyTutorial.h"
#include "tables/StringTable.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include <QGuiApplication>

namespace {

enum class Interruption { Relaunch, Back, Background };

struct Interrupted {
    const char* state;
    Interruption by;

    friend void PrintTo(const Interrupted& at, std::ostream* out) { *out << at.state << int(at.by); }
};

class TutorialInterrupted : public Journey, public testing::WithParamInterface<Interrupted> {
protected:
    TutorialInterrupted() { app.server.setTutorial(true); }
};

// Wherever the tutorial is interrupted, the learner goes on from there to home, with the tutorial over.
TEST_P(TutorialInterrupted, GoesOnToHome) {
    TutorialPlayer::launchIntoTheTutorial(app);
    TutorialPlayer player(app);
    player.playOnUntil([] { return TutorialPlayer::state() == GetParam().state; }, GetParam().state);
    app.step(0.3);
    switch (GetParam().by) {
    case Interruption::Relaunch:
        app.quit();
        TutorialPlayer::launchIntoTheTutorial(app);
        break;
    case Interruption::Back:
        app.backAtOnce();
        app.step(0.1);
        app.backAtOnce();
        app.step(1);
        app.backAtOnce();
        break;
    case Interruption::Background:
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        app.step(2);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        break;
    }
    app.step(1);
    app.screenshot(QString("TutorialInterrupted_") + GetParam().state + QString::number(int(GetParam().by)), 0.5);
    player.playToHome();
}

std::vector<Interrupted> cases() {
    std::vector<Interrupted> all;
    for (const char* state : {"Start", "CreateAccount", "SurveyIntro", "Survey_0", "Interest", "SelectCourseType",
                              "CreateAvatar", "Reward", "FirstCard", "InLesson", "ExamIntro", "Exam", "HomeArrived",
                              "HomeWelcome", "HomeStudy", "HomeCards", "HomeCourses", "FeedbackAsk", "Feedback"})
        for (Interruption by : {Interruption::Relaunch, Interruption::Back, Interruption::Background})
            all.push_back({state, by});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialInterrupted, testing::ValuesIn(cases()), [](const auto& at) {
    return std::string(at.param.state) + "_" + std::to_string(int(at.param.by));
});

} // namespace

namespace {

class TutorialRequestFails : public Journey, public testing::WithParamInterface<std::string> {
protected:
    TutorialRequestFails() { app.server.setTutorial(true); }
};

// A request of the tutorial that fails once leaves the learner a way on to home, with the tutorial over.
TEST_P(TutorialRequestFails, OnceAndTheLearnerGoesOnToHome) {
    app.server.inject(QString::fromStdString(GetParam()), {.refuses = true});
    TutorialPlayer::launchIntoTheTutorial(app);
    TutorialPlayer player(app);
    player.playToHome();
    EXPECT_GE(app.server.count(QString::fromStdString(GetParam())), 2) << "refused once, and sent again";
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::TutorialFinished));
    EXPECT_GE(MyAccount::EquipItems().size(), 6) << "the avatar was made";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialRequestFails,
                         testing::Values("TutorialUserCardInfoReq", "ClassRoomInfoReq", "TutorialFinishReq",
                                         "UserInfoCompleteReq", "BuildingInfoReq", "/Cards/", "MidCheckingReq",
                                         "PartsAvatarCreateReq", "UserDataCollectionNtf"),
                         [](const auto& name) {
                             std::string s = name.param;
                             std::erase_if(s, [](char c) { return !std::isalnum(c); });
                             return s;
                         });

} // namespace

namespace {

using Box = Popup_UGUI_MessageBox;

/// A new learner's first launch, whose request for the course of the last sign-in is refused once: the box that asks
/// to try again opens over the title, and the onboarding's first page only once the request has been answered.
class TutorialLastCourseRefused : public Journey {
protected:
    TutorialLastCourseRefused() {
        app.server.setTutorial(true);
        app.server.inject("LastLoginContentsInfoReq", {.refuses = true});
        app.launch();
        EXPECT_EQ(app.waitForText("Popup_UGUI_MessageBox/tmp_Message"), StringTable::GetString("noti_21015"));
        app.step(1.2);
        EXPECT_FALSE(TutorialPlayer::onPage(Popup_InitialUX::PopupType::Initial))
            << "the tutorial began before it knew where the learner had left off";
    }

    void waitForTheOnboarding() {
        app.waitUntil([] { return TutorialPlayer::onPage(Popup_InitialUX::PopupType::Initial); }, "the onboarding");
    }

    /// Only the box takes touches: neither the page nor anything that opened after it.
    void expectTheBoxInFront(const QString& under) {
        EXPECT_EQ(app.hindrance("Popup_UGUI_MessageBox/bt_Ok"), "");
        EXPECT_NE(app.hindrance(under), "");
    }

    /// The box's answer sends the refused request again.
    void expectSentAgain() {
        app.waitUntil([this] { return app.server.count("LastLoginContentsInfoReq") == 2; }, "the request sent again");
    }

    TutorialPlayer player{app};
};

TEST_F(TutorialLastCourseRefused, TheBoxComesBeforeThePageAndItsOkLetsTheOnboardingBegin) {
    app.screenshot("TutorialLastCourseRefused");
    EXPECT_EQ(app.hindrance("Popup_UGUI_MessageBox/bt_Ok"), "");

    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    expectSentAgain();
    waitForTheOnboarding();
    player.playToHome();
}

TEST_F(TutorialLastCourseRefused, TheBackKeyAnswersTheBoxAndThenLeavesThePageAsItIs) {
    app.backAtOnce();
    app.waitUntilGone("Popup_UGUI_MessageBox");
    expectSentAgain();
    waitForTheOnboarding();

    // The page itself keeps the back key from the tutorial, as without the box.
    app.back();
    app.step(0.5);
    EXPECT_TRUE(TutorialPlayer::onPage(Popup_InitialUX::PopupType::Initial));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    player.playToHome();
}

TEST_F(TutorialLastCourseRefused, AQuitBoxThatOpensMeanwhileWaitsBehindTheBoxAndTheBackKeyDoesNotQuit) {
    Box* quit = Box::Create();
    quit->Init(StringTable::GetString(Box::QuitQuestion), {}, Box::Type::Choice_Red);
    quit->OnYesCallBack = {quit, [] { Device::Instance().quit(); }};
    app.step(1);
    expectTheBoxInFront("Popup_UGUI_MessageBox/bt_Yes");

    app.backAtOnce();
    expectSentAgain();
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    ASSERT_EQ(app.findAll("Popup_UGUI_MessageBox").size(), 1);

    // The onboarding begins once the answer has come; the back key, which its page keeps from what lies under it,
    // quits nothing meanwhile.
    waitForTheOnboarding();
    app.back();
    app.step(0.5);
    EXPECT_TRUE(TutorialPlayer::onPage(Popup_InitialUX::PopupType::Initial));
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    player.playToHome();
}

} // namespace
