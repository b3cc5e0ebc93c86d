#include "ui/popup/AskedFrom.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <algorithm>

AskedFrom::AskedFrom() {
    if (!Engine::exists())
        return;
    m_scene = Engine::scenes().activeScene();
    m_loads = Engine::scenes().loadsStarted();
    m_presses = PopupBaseManager::Instance().presses();
}

AskedFrom::AskedFrom(const PopupBaseImpl* screen) : AskedFrom() {
    m_screen = screen;
    m_hasScreen = screen != nullptr;
}

bool AskedFrom::isSceneLeft() const {
    if (!Engine::exists())
        return false;
    const SceneManager& scenes = Engine::scenes();
    return m_scene.data() != scenes.activeScene() || m_loads != scenes.loadsStarted();
}

bool AskedFrom::isScreen(const PopupBaseImpl* popup) {
    return !popup->isClosing() && !qobject_cast<const Popup_ToastMessage*>(popup) &&
           !qobject_cast<const Popup_UGUI_Spinner*>(popup);
}

bool AskedFrom::isLeft() const {
    if (!Engine::exists())
        return false;
    if (isSceneLeft())
        return true;
    if (m_hasScreen && (!m_screen || m_screen->isClosing()))
        return true;
    // What stood in front may have gone by itself, leaving what stood under it or home: only a screen that opened
    // since and is still open tells that the learner went there, and only if they touched something between the ask
    // and its opening, which also leaves out those open at the ask. A screen that came by itself, as news on arrival
    // and the notices queued behind it, is no going on however often they tap it.
    return std::ranges::any_of(PopupBaseManager::PopupList(), [this](const PopupBaseImpl* popup) {
        return isScreen(popup) && !popup->isSequencePopup() && popup->pressesAtOpening() > m_presses;
    });
}
