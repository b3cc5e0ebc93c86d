#include "exam/Popup_Exam.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/actions/TutorialStepActions.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideMachine.h"

// Apart from the other steps of the tutorial, since the exam and the lesson each have a grade of their own.

namespace {

void tutorialNext() {
    if (TutorialPlayMaker::IsRunning())
        TutorialPlayMaker::Send("NEXT");
}

} // namespace

void TutorialLevelTestAction::enter() {
    // Only a survey with the placement test leads to it; the others go straight on, and so does a learner who came
    // back through the survey with a level already given.
    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    if (!survey.HasLevelTest || survey.IsLevelTested) {
        finish();
        return;
    }
    const int start = Popup_PlacementLearning::StartLevelFor(globals().integer("ClickedButtonIndex"));
    m_test = Popup_PlacementLearning::Create(start);
    // The result's button closes the test; the tutorial goes on from there even once this state is gone.
    m_test->OnFinished = {&TutorialController::Instance(), [] {
                              TutorialSurveyManager::Instance().IsLevelTested = true;
                              tutorialNext();
                          }};
}

void TutorialLevelTestAction::exit() {
    // Whatever moved the tutorial on, the test goes with its step.
    if (m_test)
        m_test->close();
}

void TutorialExamAction::enter() {
    ActionSupport::closeTutorialPopups();
    m_visit = std::make_unique<QObject>();
    Popup_Exam::Create(MyAccount::CurrentContentsType(), 1, TutorialController::Instance().ObtainableCount,
                       {m_visit.get(), [this](Popup_Exam* exam) {
                            m_exam = exam;
                            // With no card to ask about, there is no paper: the tutorial goes on without it.
                            if (!exam) {
                                send("NEXT");
                                return;
                            }
                            exam->OnTutorialNext = {exam, [] { tutorialNext(); }};
                            // Home closes whatever exam is open as it arrives, also when a popup over this one led
                            // there. The tutorial then goes on from home, which offers the exam again if it was not
                            // taken. Once the step is over, its own end has moved the tutorial on, and what is sent
                            // from here goes nowhere; nor is anything sent as the game shuts down.
                            exam->OnDestroyCallback = {this, [this] { send(closedEvent()); }};
                        }});
}

QString TutorialExamAction::closedEvent() const {
    // A graph without a way on from a closed exam goes on as after the exam's own end.
    const bool hasWay = machine().transitionEvents(stateName()).contains(ClosedEvent);
    return hasWay ? QString(ClosedEvent) : QStringLiteral("NEXT");
}

void TutorialExamAction::exit() {
    // The exam stays across scene loads: it must not outlive the step that opened it.
    m_visit.reset();
    if (m_exam)
        m_exam->close();
}
