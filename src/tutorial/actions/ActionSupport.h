#pragma once

#include "tutorial/runtime/GuideAction.h"

class Popup_UGUI_TutorialTemplate;

// What many of the tutorial's actions share.

namespace ActionSupport {

/// Whether the home building is the scene shown.
bool inBuilding();
/// The switch through which no touch reaches any screen while it is off.
void setInput(bool isEnabled);
/// In the home building, lets touches through again: guides switch them off while they highlight something.
void restoreInputAtHome();
/// The analytics event named after the action's state, as a learner's first-time action.
void logState(const GuideAction& action, bool isLogging);
void logState(const GuideAction& action);

/// Sends NEXT to every runner that the tutorial's talk moves on: all of them.
void broadcastTalkNext();
/// Sends NEXT to the runners that a wait for an item moves on.
void broadcastTargetNext();
/// Sends NEXT to the runners that a wait for a lesson step moves on.
void broadcastLessonNext();

/// The talk popup, opened or brought back to the front.
Popup_UGUI_TutorialTemplate* openTalk();
void hideTalk();

} // namespace ActionSupport
