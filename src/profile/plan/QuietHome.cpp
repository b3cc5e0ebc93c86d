/*
 * Tells whether home is free of guides and screens, and lets a coroutine wait until it is. The
 * wait sleeps until popups, guides or the scene change, then tests everything again.
 */
#include "profile/plan/QuietHome.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "model/TutorialController.h"
#include "navigation/Popup_Loading.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <algorithm>

namespace {

/// Wakes at whatever may make home quiet or end the wait.
Wait homeMayHaveChanged() {
    const auto connect = [](const QObject* context, const std::function<void()>& wake) {
        QObject::connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, context, wake);
        QObject::connect(&TutorialController::Instance(), &TutorialController::guidesChanged, context, wake);
        QObject::connect(&Engine::scenes(), &SceneManager::sceneChanging, context, wake);
    };
    return detail::waitForSignal(&PopupBaseManager::Instance(), connect, Wait::Never);
}

} // namespace

namespace QuietHome {

bool isQuiet() {
    const TutorialController& guides = TutorialController::Instance();
    if (guides.playTutorial || guides.playFirstLearning || GuideRunners::get().isAnyHomeGuideUnderWay())
        return false;
    // The loading popup doesn't count, nor does a popup that isn't a screen; an empty list is
    // quiet.
    return std::ranges::all_of(PopupBaseManager::PopupList(), [](const PopupBaseImpl* popup) {
        return popup == Popup_Loading::Instance() || !AskedFrom::isScreen(popup);
    });
}

Routine wait(const QObject* /*owner*/, AskedFrom asked, std::function<bool()> givesUp) {
    // A wake-up only says that something changed, hence the loop. If home is already quiet it
    // doesn't suspend. The end of the wait doesn't say why it ended, so the caller must check. An
    // empty givesUp never ends it.
    while (!asked.isSceneLeft() && !(givesUp && givesUp()) && !isQuiet())
        co_await homeMayHaveChanged();
}

} // namespace QuietHome
