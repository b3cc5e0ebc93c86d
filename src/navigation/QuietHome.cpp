#include "navigation/QuietHome.h"

#include "model/TutorialController.h"
#include "navigation/Popup_Loading.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <algorithm>

namespace QuietHome {

bool isQuiet() {
    const TutorialController& guides = TutorialController::Instance();
    if (guides.playTutorial || guides.playFirstLearning || GuideRunners::get().isAnyHomeGuideUnderWay())
        return false;
    return std::ranges::all_of(PopupBaseManager::PopupList(), [](const PopupBaseImpl* popup) {
        return popup->isClosing() || popup == Popup_Loading::Instance() || popup == Popup_UGUI_Spinner::Instance();
    });
}

Routine wait(const QObject* /*owner*/, AskedFrom asked, std::function<bool()> givesUp) {
    // A guide may end a little after the last of its screens has closed: a look now and then sees that too.
    constexpr double LookAgain = 0.5;
    while (!asked.isSceneLeft() && !(givesUp && givesUp()) && !isQuiet())
        co_await emitted(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, LookAgain);
}

} // namespace QuietHome
