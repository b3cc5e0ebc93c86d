/*
 * Starts push messages, then remote settings, then links, once in a run.
 */
#include "services/FirebaseManager.h"

#include "services/links/DynamicLinksManager.h"
#include "services/links/PushNotificationManager.h"
#include "services/remote/RemoteConfigManager.h"

void FirebaseManager::Start() {
    // The flag is set before the services start, so a nested call returns here.
    if (std::exchange(m_isInitialized, true))
        return;
    PushNotificationManager::Instance().InitializeFirebase();
    RemoteConfigManager::Instance().InitializeFirebase();
    DynamicLinksManager::Instance().InitializeFirebase();
}
