#include "app/Wiring.h"

#include "app/NetworkDialogs.h"
#include "core/Port.h"
#include "engine/SceneManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"

void Wiring::plugPorts(Plugs& plugs) {
    plugs.add<UnavailableToast>();
    plugs.add<NetworkDialogs>();
}

void Wiring::addScenes([[maybe_unused]] SceneManager& scenes) {}
