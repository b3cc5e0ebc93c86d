#include "exam/Popup_Exam.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "services/remote/RemoteConfigManager.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/actions/TutorialStepActions.h"
#include "tutorial/runtime/GuideGlobals.h"

#include <QJsonArray>
#include <QJsonDocument>

// Apart from the other steps of the tutorial, since the exam and the lesson each have a grade of their own.

void TutorialLevelTestAction::enter() {
    const QJsonArray levels =
        QJsonDocument::fromJson(RemoteConfigManager::Instance()
                                    .GetStringValue(RemoteConfigManager::KeyType::START_LEVEL_TEST_DIFFICULTY)
                                    .toUtf8())
            .array();
    const int chosen = globals().integer("ClickedButtonIndex");
    if (chosen < 0 || chosen >= levels.size())
        return;
    Popup_PlacementLearning::Create(levels.at(chosen).toInt());
}

void TutorialExamAction::enter() {
    Popup_Exam::Create(MyAccount::CurrentContentsType(), 1, TutorialController::Instance().ObtainableCount);
    ActionSupport::closeTutorialPopups();
}
