#pragma once

#include "protocol/Enum.h"
#include "tutorial/runtime/GuideAction.h"

#include <QStringList>

class LearningBase;
class StudyFeed;

class Popup_UGUI_TutorialTemplate;

// What many of the tutorial's actions share.

namespace ActionSupport {

/// What outlives the action that sent a request: the tutorial's runner while it runs, else the guides' keeper.
QObject* owner();
/// Whether the home building is the scene shown.
bool inBuilding();
/// Home's classroom row, when home has one.
StudyFeed* studyFeed();
/// The switch through which no touch reaches any screen while it is off.
void setInput(bool isEnabled);
/// In the home building, lets touches through again: guides switch them off while they highlight something.
void restoreInputAtHome();
/// The analytics event named after the action's state, as a learner's first-time action.
void logState(const GuideAction& action, bool isLogging);
void logState(const GuideAction& action);

/// Sends NEXT to every runner on a tap on the talk that `talkOpener` opened, but for one whose own step's talk a
/// change of scene has closed: that runner waits for its own line, and goes on only from it.
void broadcastTalkNext(const QObject* talkOpener);
/// Sends NEXT to the runners that a wait for an item moves on.
void broadcastTargetNext();
/// Sends NEXT to the runners that a wait for a lesson step moves on.
void broadcastLessonNext();
/// The graphs of the runners that each of the two moves on.
QStringList targetNextGraphs();
QStringList lessonNextGraphs();

/// A parameter that names a value of one of the messages' enumerations, by its name or its number.
template <class E>
E messageEnum(const GuideAction& action, const QString& name, E otherwise) {
    if (!action.has(name))
        return otherwise;
    return enumFromName<E>(action.string(name)).value_or(otherwise);
}

/// The lesson's steps that are of a class, named with or without "Learning." before it.
QList<LearningBase*> stepsOfType(const QString& type);

/// The talk popup, opened or brought back to the front, for the guide that plays the step.
Popup_UGUI_TutorialTemplate* openTalk(QObject* guide);
void hideTalk();
/// Closes the talk popup and the onboarding popup, where they are open.
void closeTutorialPopups();

} // namespace ActionSupport
