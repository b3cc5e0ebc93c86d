#include "app/opening/StartSceneController.h"

#include "account/signin/LoginManager.h"
#include "core/UtilApp.h"
#include "model/MyAccount.h"
#include "services/remote/GeolocationGetter.h"
#include "services/remote/RemoteConfigManager.h"

void StartSceneController::Start() {
    MyAccount::SetAccountData(nullptr);
    GeolocationGetter::Instance().Init();
    if (UtilApp::CanConnect())
        m_versionController.check({this, [this] { StartDownloadCheck(); }});
}

Routine StartSceneController::StartDownloadCheck() {
    co_await until([] { return RemoteConfigManager::Instance().isSettled(); });
    LoginManager::Instance().Init();
}
