#include "tutorial/actions/CompletionActions.h"
#include "tutorial/actions/TalkActions.h"
#include "tutorial/runtime/GuideActions.h"

// Each group of actions has a function that puts its own into the registry, declared and called here.

void registerGuideActions(GuideActions& actions) {
    registerTalkActions(actions);
    registerCompletionActions(actions);
}
