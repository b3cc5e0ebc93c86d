/*
 * Gives the steps of the guides their shared tools: passing on NEXT, opening and hiding the talk,
 * switching input, logging and finding lesson steps. The runners that hear an event are fixed in
 * type lists, and the same lists yield the graph names, so the two can't drift apart. A talk
 * opened through openTalk is noted by its runner, and broadcastTalkNext later relies on the
 * runner's knowledge of its talk to decide who hears a tap.
 */
#include "tutorial/actions/ActionSupport.h"

#include "engine/Engine.h"
#include "home/BuildingManager.h"
#include "home/feeds/BaseFeed.h"
#include "home/feeds/StudyFeed.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/engine/LearningManager.h"
#include "model/TutorialController.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/runners/EveryGuide.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

constexpr auto Next = "NEXT";

/// A set of runners, told one event at once and named by their graphs.
template <class... Runners>
struct Hearers {
    // The comma fold calls the runners in the order they are listed.
    static void send(const QString& event) { (Runners::Send(event), ...); }
    static QStringList graphs() { return {QString::fromLatin1(Runners::m_LocalDefalutName)...}; }
    /// A tap on the talk that `talkOpener` opened, which a runner whose own talk went with a change of scene ignores.
    static void tellOfTap(const QObject* talkOpener) { (tellOneOfTap<Runners>(talkOpener), ...); }

private:
    template <class Runner>
    static void tellOneOfTap(const QObject* talkOpener) {
        if (!Runner::IsRunning())
            return;
        GuideRunner& runner = Runner::Instance();
        // The opener hears the tap even if it counts as having lost its talk; any other running
        // runner hears it only while its talk isn't lost.
        if (&runner == talkOpener || !runner.hasLostItsTalk())
            runner.SendEvent(Next);
    }
};

using TargetHearers = Hearers<TutorialPlayMaker, FirstLearningPlayMaker, QuestGuidePlayMaker, MyInfoGuidePlayMaker,
                              LibraryGuidePlayMaker, BattleGuidePlayMaker, ChangeContentsPlayMaker,
                              RecommendGuidePlayMaker, DailyMissionGuidePlayMaker, DailyPlanGuidePlayMaker>;
using TalkHearers = EveryGuide<Hearers>;
using LessonHearers =
    Hearers<TutorialPlayMaker, FirstLearningPlayMaker, ChangeContentsPlayMaker, RecommendGuidePlayMaker>;

} // namespace

QObject* ActionSupport::owner() {
    if (TutorialPlayMaker::IsRunning())
        return &TutorialPlayMaker::Instance();
    return &TutorialController::Instance();
}

bool ActionSupport::inBuilding() {
    return Engine::scenes().activeSceneName() == "Building";
}

// Null outside home, when no study feed is active, or when the active one is of another class, so
// callers must check.
StudyFeed* ActionSupport::studyFeed() {
    if (!BuildingManager::Exists())
        return nullptr;
    return qobject_cast<StudyFeed*>(BuildingManager::Instance().building()->findActive(FeedName::Study));
}

void ActionSupport::setInput(bool isEnabled) {
    PopupBaseManager::Instance().setEventSystemEnabled(isEnabled);
}

void ActionSupport::restoreInputAtHome() {
    if (inBuilding())
        setInput(true);
}

void ActionSupport::logState(const GuideAction& action, bool isLogging) {
    AnalyticsManager::Instance().LogEvent(action.stateName(), true, true, true, isLogging);
}

void ActionSupport::logState(const GuideAction& action) {
    logState(action, action.boolean("isLogging"));
}

void ActionSupport::broadcastTalkNext(const QObject* talkOpener) {
    TalkHearers::tellOfTap(talkOpener);
}

void ActionSupport::broadcastTargetNext() {
    TargetHearers::send(Next);
}

void ActionSupport::broadcastLessonNext() {
    LessonHearers::send(Next);
}

QStringList ActionSupport::targetNextGraphs() {
    return TargetHearers::graphs();
}

QStringList ActionSupport::lessonNextGraphs() {
    return LessonHearers::graphs();
}

// A guide that isn't a GuideRunner still gets its talk, but nothing is noted for it.
Popup_UGUI_TutorialTemplate* ActionSupport::openTalk(QObject* guide) {
    if (auto* runner = qobject_cast<GuideRunner*>(guide))
        runner->noteTalkOpened();
    auto* talk = Popup_UGUI_TutorialTemplate::OpenFor(guide, Popup_UGUI_TutorialTemplate::Speaker::Guide);
    talk->setActive(true);
    talk->ToFront();
    return talk;
}

void ActionSupport::hideTalk() {
    if (auto* talk = Popup_UGUI_TutorialTemplate::Instance())
        talk->setActive(false);
}

// Gives matching steps in lesson order, each once, and an empty list without a lesson. Subclasses
// match too, because inherits() looks up the class chain.
QList<LearningBase*> ActionSupport::stepsOfType(const QString& type) {
    QList<LearningBase*> steps;
    if (!LearningManager::Exists())
        return steps;
    // "Learning." has nine characters, so a type "Learning.Quiz" becomes "Quiz", while a plain
    // "Quiz" stays as it is.
    const QString name = type.startsWith("Learning.") ? type.mid(9) : type;
    for (LearningBase* step : LearningManager::Instance().LearningList) {
        if (step && step->inherits(name.toLatin1()) && !steps.contains(step))
            steps.append(step);
    }
    return steps;
}

void ActionSupport::closeTutorialPopups() {
    Popup_UGUI_TutorialTemplate::Delete();
    // The onboarding popup is found by its name, so that these actions need not know its folder.
    for (PopupBaseImpl* popup : PopupBaseManager::PopupList()) {
        // The byte array makes this compare characters instead of pointers. Only the exact class
        // matches, not one derived from it.
        if (popup->metaObject()->className() == QByteArrayLiteral("Popup_InitialUX"))
            popup->close();
    }
}
