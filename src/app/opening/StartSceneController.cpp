/*
 * Runs the start scene as a chain: the version check, then the wait for the remote configuration,
 * then the sign-in by LoginManager. Without a connection the chain does not begin, and only a
 * developer's test switches may apply.
 */
#include "app/opening/StartSceneController.h"

#include "account/signin/LoginManager.h"
#include "account/signin/Popup_Login.h"
#include "app/opening/Splash.h"
#include "core/UtilApp.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "services/remote/GeolocationGetter.h"
#include "services/remote/RemoteConfigManager.h"
#include "ui/popup/PopupBaseManager.h"

void StartSceneController::Start() {
    // What isDialogueShown gives depends on the open popups, so each change of them must be
    // announced. The unique connection keeps a repeated Start from announcing it twice.
    connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, this,
            &StartSceneController::dialogueChanged, Qt::UniqueConnection);
    // The scene is also entered again after a lapsed session, so the former account's data is
    // dropped before the new sign-in.
    MyAccount::SetAccountData(nullptr);
    GeolocationGetter::Instance().Init();
    if (UtilApp::CanConnect())
        StartVersionCheck();
    else if (test.test)
        applyTestSwitches();
}

bool StartSceneController::isDialogueShown() const {
    return !Popup_Login::Exists();
}

void StartSceneController::StartVersionCheck() {
    m_versionController.check({this, [this] { StartDownloadCheck(); }});
}

void StartSceneController::applyTestSwitches() const {
    using UtilPlayerPrefs::Type;
    if (!test.autoLogin) {
        // Without these stored keys there is nothing left to sign in with automatically.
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
    // A newcomer sees the title to its end, however quick the server; nobody else is kept waiting for it.
    const LoginManager::HandOver afterTitle{this, [this](auto home) { m_animation.Outro(std::move(home)); }};
    // Only a first launch passes a hand-over that waits for the title; all others pass an empty
    // one.
    LoginManager::Instance().Init(isFirstLaunch() ? afterTitle : LoginManager::HandOver());
}
