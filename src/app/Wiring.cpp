#include "app/Wiring.h"

#include "core/Port.h"
#include "engine/SceneManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"

void Wiring::plugPorts(Plugs& plugs) {
    plugs.add<UnavailableToast>();
}

void Wiring::addScenes([[maybe_unused]] SceneManager& scenes) {}
