#include "app/Wiring.h"

#include "app/NetworkDialogs.h"
#include "core/Port.h"
#include "engine/SceneManager.h"
#include "model/AccountPreferenceScope.h"
#include "ui/dialogs/Popup_ToastMessage.h"

void Wiring::plugPorts(Plugs& plugs) {
    plugs.add<UnavailableToast>();
    plugs.add<AccountPreferenceScope>();
    plugs.add<NetworkDialogs>();
}

void Wiring::addScenes([[maybe_unused]] SceneManager& scenes) {}
