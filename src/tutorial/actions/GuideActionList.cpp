#include "tutorial/actions/AccountActions.h"
#include "tutorial/actions/CompletionActions.h"
#include "tutorial/actions/FirstLessonActions.h"
#include "tutorial/actions/LessonTutorialActions.h"
#include "tutorial/actions/RoomActions.h"
#include "tutorial/actions/SceneActions.h"
#include "tutorial/actions/SurveyActions.h"
#include "tutorial/actions/TalkActions.h"
#include "tutorial/actions/TutorialStepActions.h"
#include "tutorial/runtime/GuideActions.h"

// Each group of actions has a function that puts its own into the registry, declared and called here.

void registerGuideActions(GuideActions& actions) {
    registerTalkActions(actions);
    registerCompletionActions(actions);
    registerLessonTutorialActions(actions);
    registerRoomActions(actions);
    registerFirstLessonActions(actions);
    registerSceneActions(actions);
    registerTutorialStepActions(actions);
    registerAccountActions(actions);
    registerSurveyActions(actions);
}
