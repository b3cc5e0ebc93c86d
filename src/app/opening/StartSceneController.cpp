#include "app/opening/StartSceneController.h"

#include "account/signin/LoginManager.h"
#include "core/UtilApp.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "services/remote/GeolocationGetter.h"
#include "services/remote/RemoteConfigManager.h"

void StartSceneController::Start() {
    MyAccount::SetAccountData(nullptr);
    GeolocationGetter::Instance().Init();
    if (UtilApp::CanConnect())
        m_versionController.check({this, [this] { StartDownloadCheck(); }});
    else if (test.test)
        applyTestSwitches();
}

void StartSceneController::applyTestSwitches() const {
    using UtilPlayerPrefs::Type;
    if (!test.autoLogin) {
        for (const Type key : {Type::LoginType, Type::AccountID, Type::Password})
            UtilPlayerPrefs::DeleteKey(key);
    }
    if (test.startOpening)
        UtilPlayerPrefs::DeleteKey(Type::Opening);
    else
        UtilPlayerPrefs::SetString(Type::Opening, "Yes");
    if (test.updatePolicy)
        UtilPlayerPrefs::DeleteKey(Type::PolicyVersion);
}

Routine StartSceneController::StartDownloadCheck() {
    co_await until([] { return RemoteConfigManager::Instance().isSettled(); });
    LoginManager::Instance().Init();
}
