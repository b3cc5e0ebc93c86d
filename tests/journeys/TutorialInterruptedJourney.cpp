#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "support/Journey.h"
#include "support/JourneyTutorial.h"
#include "tutorial/runners/TutorialPlayMaker.h"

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
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialRequestFails,
                         testing::Values("TutorialUserCardInfoReq", "ClassRoomInfoReq", "TutorialFinishReq",
                                         "UserInfoCompleteReq", "BuildingInfoReq", "GuideTutorialStatusListReq",
                                         "/Cards/", "LearningResult", "Exam", "SetAvatar", "Equip"),
                         [](const auto& name) {
                             std::string s = name.param;
                             std::erase_if(s, [](char c) { return !std::isalnum(c); });
                             return s;
                         });

} // namespace
