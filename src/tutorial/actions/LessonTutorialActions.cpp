/*
 * Lets a guide wait for a moment in a lesson, and picks the branch on which a lesson tutorial goes
 * on. The waiting action gathers the lesson's steps of one class, then either checks their state
 * every frame or listens to a button found among the Qt Quick items. The deciding actions look at
 * the course, the test group, or the edition and country, and send NEXT, JUMP or JUMP2 to a runner
 * at once. The lesson tutorial has a runner of its own, which one action here starts and another
 * ends after handing back to the main tutorial.
 */
#include "tutorial/actions/LessonTutorialActions.h"

#include "core/AppConfig.h"
#include "core/Language.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "lesson/questions/steps/AnswerStep.h"
#include "model/MyAccount.h"
#include "services/remote/GroupTestManager.h"
#include "speech/step/Speaking.h"
#include "speech/ui/UISpeaking.h"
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

/// The screen in which a step's button is looked for, and the name of the view that shows it; null for a step that
/// has none.
std::pair<const QObject*, QString> screenOf(LearningBase* step, Step kind) {
    switch (kind) {
    case Step::Sentence: {
        auto* sentence = qobject_cast<AnswerStep*>(step);
        if (!sentence)
            return {};
        // The name depends on how the sentence is answered: an Unscramble step gives its input
        // with "UIUnscramble". For other inputs the pair is empty, viewOf then finds nothing, and
        // no button is listened to.
        switch (sentence->InputType) {
        case InputType::MultipleChoice: return {&sentence->input(), "UIMultipleChoice"};
        case InputType::Unscramble: return {&sentence->input(), "UIUnscramble"};
        case InputType::UnscrambleVertical: return {&sentence->input(), "UIVerticalUnscramble"};
        default: return {};
        }
    }
    case Step::Speaking:
        if (auto* speaking = qobject_cast<Speaking*>(step))
            return {speaking->UISpeaking.data(), "UISpeaking"};
        return {};
    // The result screen belongs to the manager, so `step` plays no part and several steps lead to
    // the same screen.
    case Step::Result:
        if (LearningManager::Exists())
            return {LearningManager::Instance().UIResult, "UIResult"};
        return {};
    default: return {};
    }
}

/// The view of that name that shows the screen: it holds the screen as its `input` or its `screen`.
QQuickItem* viewOf(QQuickItem* item, const QObject* screen, const QString& name) {
    // The null check also keeps the comparison below honest: an item without an `input` or
    // `screen` property reads as null there, and would match a null screen.
    if (!item || !screen)
        return nullptr;
    if (item->objectName() == name &&
        (item->property("input").value<QObject*>() == screen || item->property("screen").value<QObject*>() == screen))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = viewOf(child, screen, name))
            return found;
    }
    return nullptr;
}

/// The first shown item of that name below `item`, depth first: a hidden one of that name is passed over for what
/// lies below it.
QQuickItem* findBelow(QQuickItem* item, const QString& name) {
    // Unlike viewOf, this needs an `item` that is not null, and never returns that item itself.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem* found = findBelow(child, name))
            return found;
    }
    return nullptr;
}

// A control with `checkable` set to false counts as a plain button, just like one without the
// property.
bool isToggle(const QQuickItem* control) {
    return control->metaObject()->indexOfProperty("checkable") >= 0 && control->property("checkable").toBool();
}

} // namespace

// Waiting in a lesson

void BootcampTargetWatingAction::enter() {
    m_objs.clear();
    const QList<LearningBase*> steps = ActionSupport::stepsOfType(string("learningStep", "Voca"));
    // Held as guarded pointers: when a step is destroyed its entry turns null, which is how
    // update() notices that the list is out of date.
    for (LearningBase* step : steps)
        m_objs.append(step);
    const auto moment = enumeration("learningState", State::Start);
    // A tap is reported by a signal; the other moments have to be polled in update().
    if (moment != State::ClickButton) {
        everyFrame();
        return;
    }
    const auto kind = enumeration("learningStep", Step::Voca);
    QString button = string("targetButtonName");
    if (button.isEmpty() && kind == Step::Speaking)
        button = "bt_Speaking";
    if (button.isEmpty() && kind == Step::Result)
        button = "bt_Continue";
    // For a Speaking step with no button named, screenOf gives its speaking screen, viewOf the
    // "UISpeaking" view that shows it, and findBelow the visible bt_Speaking inside. The search
    // runs once, on entering, so a button must already be shown to be found.
    for (LearningBase* step : steps) {
        const auto [screen, name] = screenOf(step, kind);
        if (QQuickItem* view = viewOf(GuideFinder::root(), screen, name)) {
            if (QQuickItem* control = findBelow(view, button))
                listen(control);
        }
    }
    if (kind == Step::Speaking && !steps.isEmpty()) {
        if (QQuickItem* skip = GuideFinder::find("bt_Skip"))
            m_handlers.append(connect(skip, SIGNAL(clicked()), this, SLOT(skipped())));
    }
}

void BootcampTargetWatingAction::listen(QQuickItem* control) {
    // The controls are known only as items, so the signals are connected by name at run time. The
    // slots are named the same way: renaming clicked() or skipped() breaks these connections
    // without a compile error.
    const char* signal = isToggle(control) ? SIGNAL(toggled()) : SIGNAL(clicked());
    m_handlers.append(connect(control, signal, this, SLOT(clicked())));
}

void BootcampTargetWatingAction::clicked() {
    // One control can be connected more than once, as when two steps lead to the same result
    // button. A single tap then calls this twice, and only the first call may send the event.
    if (isFinished())
        return;
    finish();
    const QString event = string("sendEvent");
    if (!event.isEmpty())
        LearningTutorialPlayMaker::Send(event);
}

// Skipping ends the wait without sending `sendEvent`.
void BootcampTargetWatingAction::skipped() {
    finish();
}

void BootcampTargetWatingAction::update(qreal /*dt*/) {
    if (isFinished())
        return;
    const auto kind = enumeration("learningStep", Step::Voca);
    // Steps may not exist yet on entering, or may be replaced during the lesson. A single null
    // entry is enough to have the whole list gathered again.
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
        // A step that is already completed does not count as started, so the wait goes on to one
        // still under way.
        case State::Start: done = step->IsStart && !step->IsCompleted; break;
        case State::Completed: done = step->IsCompleted; break;
        // WaitingAnswerCount is used as an index: with 2, the wait ends once the answer at index 2
        // is filled. An index with no answer yet reads as empty, so the wait simply goes on.
        case State::ClickAnswer:
            // Only the sentence and the word steps have answer slots to watch.
            if (kind == Step::Sentence || kind == Step::Voca)
                done = !step->UserAnswer().value(integer("WaitingAnswerCount")).isEmpty();
            break;
        case State::MyTurn: {
            const auto* speaking = qobject_cast<const Speaking*>(step);
            done = speaking && speaking->state() == SpeakingState::Ready;
            break;
        }
        case State::ClickButton: break;
        }
        // A word step must also have the input type the graph asks for; without a readable
        // `inputType`, only a step of type None passes.
        if (done && kind == Step::Voca && (moment == State::Start || moment == State::Completed))
            done = step->InputType == ActionSupport::messageEnum(*this, "inputType", ::InputType::None);
        // One matching step is enough; the rest are not looked at.
        if (done) {
            finish();
            return;
        }
    }
}

// enter() connects anew on every visit, so connections left over would let taps reach a state that
// is no longer active, and would pile up.
void BootcampTargetWatingAction::exit() {
    for (const QMetaObject::Connection& handler : std::as_const(m_handlers))
        disconnect(handler);
    m_handlers.clear();
}

// Moving the lesson tutorial

void StartLearningTutorialAction::enter() {
    LearningTutorialPlayMaker::Instance().Init();
    finish();
}

void BootcampGuideAction::enter() {
    LearningTutorialPlayMaker::Send("NEXT");
}

void BootcampFinishAction::enter() {
    finish();
}

// The hand-over happens on leaving: the main tutorial moves on first, while this runner still
// exists.
void BootcampFinishAction::exit() {
    TutorialPlayMaker::Send("NEXT");
    LearningTutorialPlayMaker::End();
}

void CheckOnlyVocaAction::enter() {
    // The card at hand decides before the learner's current course, as it may belong to another
    // one: first the open lesson's card, then the tutorial's. A missing card falls through to the
    // next choice.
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
        // The groups fall into three branches: New, Yes and Apply give JUMP, their opposites give
        // JUMP2, and a learner in no group takes NEXT, as does a step that names no test.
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
    // Still empty only for a group that is not listed above; nothing is sent then, and the guide
    // stays in this state.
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
    // Both must match: the right edition in another country still gives JUMP.
    const bool isHere = edition == config.AppType && country == config.CountryType;
    GuidePlayMaker::Send(isHere ? "NEXT" : "JUMP");
}

// A new action of this group needs its line here; registerGuideActions calls this function to fill
// the registry.
void registerLessonTutorialActions(GuideActions& actions) {
    actions.put<BootcampTargetWatingAction>("BootcampTargetWatingAction");
    actions.put<StartLearningTutorialAction>("StartLearningTutorialAction");
    actions.put<BootcampGuideAction>("BootcampGuideAction");
    actions.put<BootcampFinishAction>("BootcampFinishAction");
    actions.put<CheckOnlyVocaAction>("CheckOnlyVocaAction");
    actions.put<GetGroupTypeAction>("GetGroupTypeAction");
    actions.put<CheckAppAndCountryAction>("CheckAppAndCountryAction");
}
