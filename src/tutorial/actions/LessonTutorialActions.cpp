#include "tutorial/actions/LessonTutorialActions.h"

#include "core/AppConfig.h"
#include "core/Language.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/MyAccount.h"
#include "services/remote/GroupTestManager.h"
#include "speech/step/Speaking.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideFinder.h"

#include <QQuickItem>

namespace {

using Step = BootcampTargetWatingAction::LearningStep;
using State = BootcampTargetWatingAction::LearningState;

/// The screens in which a step's button is looked for, by their object names.
QStringList screensOf(Step step) {
    switch (step) {
    case Step::Sentence: return {"UIMultipleChoice", "UIUnscramble", "UIVerticalUnscramble"};
    case Step::Speaking: return {"UISpeaking"};
    case Step::Result: return {"UIResult"};
    default: return {};
    }
}

/// The first shown item of that name below `item`, depth first; names are told apart without case.
QQuickItem* findBelow(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
        if (QQuickItem* found = findBelow(child, name))
            return found;
    }
    return nullptr;
}

bool isToggle(const QQuickItem* control) {
    return control->metaObject()->indexOfProperty("checkable") >= 0 && control->property("checkable").toBool();
}

} // namespace

// Waiting in a lesson

void BootcampTargetWatingAction::enter() {
    m_objs.clear();
    for (LearningBase* step : ActionSupport::stepsOfType(string("learningStep", "Voca")))
        m_objs.append(step);
    const auto moment = enumeration("learningState", State::Start);
    if (moment != State::ClickButton) {
        everyFrame();
        return;
    }
    const auto kind = enumeration("learningStep", Step::Voca);
    QString button = string("targetButtonName");
    if (button.isEmpty() && kind == Step::Speaking)
        button = "BT_Speaking";
    if (button.isEmpty() && kind == Step::Result)
        button = "BT_Continue";
    for (const QString& screenName : screensOf(kind)) {
        QQuickItem* screen = GuideFinder::find(screenName);
        if (!screen)
            continue;
        if (QQuickItem* control = findBelow(screen, button))
            listen(control);
        if (kind == Step::Sentence)
            break;
    }
    if (kind == Step::Speaking) {
        if (QQuickItem* skip = GuideFinder::find("BT_Skip"))
            m_handlers.append(connect(skip, SIGNAL(clicked()), this, SLOT(skipped())));
    }
}

void BootcampTargetWatingAction::listen(QQuickItem* control) {
    const char* signal = isToggle(control) ? SIGNAL(toggled()) : SIGNAL(clicked());
    m_handlers.append(connect(control, signal, this, SLOT(clicked())));
}

void BootcampTargetWatingAction::clicked() {
    if (isFinished())
        return;
    finish();
    const QString event = string("sendEvent");
    if (!event.isEmpty())
        LearningTutorialPlayMaker::Send(event);
}

void BootcampTargetWatingAction::skipped() {
    finish();
}

void BootcampTargetWatingAction::update(qreal /*dt*/) {
    if (isFinished())
        return;
    const auto kind = enumeration("learningStep", Step::Voca);
    if (m_objs.isEmpty() || m_objs.contains(nullptr)) {
        m_objs.clear();
        for (LearningBase* step : ActionSupport::stepsOfType(string("learningStep", "Voca")))
            m_objs.append(step);
    }
    const auto moment = enumeration("learningState", State::Start);
    for (const QPointer<QObject>& object : std::as_const(m_objs)) {
        const auto* step = qobject_cast<const LearningBase*>(object.data());
        if (!step)
            continue;
        bool done = false;
        switch (moment) {
        case State::Start: done = step->IsStart && !step->IsCompleted; break;
        case State::Completed: done = step->IsCompleted; break;
        case State::ClickAnswer: {
            const QStringList answers = const_cast<LearningBase*>(step)->UserAnswer();
            done = !answers.value(integer("WaitingAnswerCount")).isEmpty();
            break;
        }
        case State::MyTurn: {
            const auto* speaking = qobject_cast<const Speaking*>(step);
            done = speaking && speaking->state() == SpeakingState::Ready;
            break;
        }
        case State::ClickButton: break;
        }
        if (done && kind == Step::Voca && (moment == State::Start || moment == State::Completed))
            done = step->InputType == ActionSupport::messageEnum(*this, "inputType", ::InputType::None);
        if (done) {
            finish();
            return;
        }
    }
}

void BootcampTargetWatingAction::exit() {
    for (const QMetaObject::Connection& handler : std::as_const(m_handlers))
        disconnect(handler);
    m_handlers.clear();
}

// Moving the lesson tutorial

void BootcampGuideAction::enter() {
    LearningTutorialPlayMaker::Send("NEXT");
}

void BootcampFinishAction::enter() {
    finish();
}

void BootcampFinishAction::exit() {
    TutorialPlayMaker::Send("NEXT");
    LearningTutorialPlayMaker::End();
}

void CheckOnlyVocaAction::enter() {
    ContentsType course = MyAccount::CurrentContentsType();
    if (LearningManager::Exists() && LearningInfo::Instance().Card)
        course = LearningInfo::Instance().Card->contentsType;
    else if (TutorialPlayMaker::IsRunning() && TutorialPlayMaker::Instance().card())
        course = TutorialPlayMaker::Instance().card()->contentsType;
    const QString event = UtilContents::IsOnlyVoca(course) ? "NEXT" : "JUMP";
    if (LearningTutorialPlayMaker::IsRunning())
        LearningTutorialPlayMaker::Send(event);
    else if (LibraryGuidePlayMaker::IsRunning())
        LibraryGuidePlayMaker::Send(event);
    else
        TutorialPlayMaker::Send(event);
    finish();
}

void GetGroupTypeAction::enter() {
    const QString title = string("groupName");
    QString event;
    if (title.isEmpty()) {
        event = "NEXT";
    } else {
        switch (GroupTestManager::Instance().GetGroupType(title)) {
        case GroupTestGroupType::None: event = "NEXT"; break;
        case GroupTestGroupType::Old:
        case GroupTestGroupType::No:
        case GroupTestGroupType::Unapplied: event = "JUMP2"; break;
        case GroupTestGroupType::New:
        case GroupTestGroupType::Yes:
        case GroupTestGroupType::Apply: event = "JUMP"; break;
        }
    }
    if (event.isEmpty())
        return;
    if (enumeration("FSMType", FSMType::Main) == FSMType::Learning)
        LearningTutorialPlayMaker::Send(event);
    else
        TutorialPlayMaker::Send(event);
}

void CheckAppAndCountryAction::enter() {
    const AppConfig& config = AppConfig::Instance();
    const auto edition = Language::fromName(string("AppType"));
    const auto country = Language::countryFromName(string("CountryType"));
    const bool isHere = edition == config.AppType && country == config.CountryType;
    GuidePlayMaker::Send(isHere ? "NEXT" : "JUMP");
}

void registerLessonTutorialActions(GuideActions& actions) {
    actions.put<BootcampTargetWatingAction>("BootcampTargetWatingAction");
    actions.put<BootcampGuideAction>("BootcampGuideAction");
    actions.put<BootcampFinishAction>("BootcampFinishAction");
    actions.put<CheckOnlyVocaAction>("CheckOnlyVocaAction");
    actions.put<GetGroupTypeAction>("GetGroupTypeAction");
    actions.put<CheckAppAndCountryAction>("CheckAppAndCountryAction");
}
