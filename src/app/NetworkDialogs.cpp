#include "app/NetworkDialogs.h"

#include "account/signin/LoginManager.h"
#include "core/Format.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "model/iOSKeyChain.h"
#include "navigation/LoadLevelController.h"
#include "net/ClientLog.h"
#include "net/NormalPacket.h"
#include "operations/Login.h"
#include "protocol/Catalogue.h"
#include "protocol/Login.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

#include <QDebug>

namespace {

void openQuitBox() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->ErrorToQuit();
    box->OnYesCallBack = Callback<>::permanent([] { Device::Instance().quit(); });
}

/// Whether a request's address is the call that `operation` names.
bool isTo(const QString& url, Operator operation) {
    return url == NormalPacket::GetUri(operation);
}

/// The calls by which the game signs in. In the start scene they wait for their answer, so a refusal of one there is
/// the new session's.
bool isSignIn(const QString& url) {
    return isTo(url, ThPacket::Login::CheckDeviceIDReq::operation) ||
           isTo(url, ThPacket::Login::AuthenticationReq::operation);
}

} // namespace

NetworkDialogs::~NetworkDialogs() {
    QObject::disconnect(m_signedIn);
}

/// The session has ended on the server, after long without use: the game signs in again as it does at launch. The
/// other requests refused before it has done so are let go, but not the sign-in itself; a refusal in the start scene is
/// otherwise no lapsed session.
///
/// While a withdrawal waits for its answer, a session that has ended is the account's that went with it, whose answer
/// was lost on the way: the other requests refused meanwhile are let go, and the withdrawal's own answer says what
/// follows. Signing in again would make a new account with the guest's stored keys.
bool NetworkDialogs::signInAgain(const QString& url) {
    if (Packet::Login::IsLeaving() && !isTo(url, ThPacket::Login::MemberLeaveReq::operation))
        return true;
    const bool isStart = Engine::scenes().activeSceneName() == "Start";
    if (m_isSigningInAgain)
        return !(isStart && isSignIn(url));
    if (isStart)
        return false;
    m_isSigningInAgain = true;
    m_signedIn = QObject::connect(&Engine::scenes(), &SceneManager::sceneStarted, [this](const QString& name) {
        if (name == "Start")
            return;
        m_isSigningInAgain = false;
        QObject::disconnect(m_signedIn);
    });
    LoginManager::s_FastLogin() = true;
    LoadLevelController::LoadLevelStart();
    return true;
}

void NetworkDialogs::openSpinner(double delay) {
    Popup_UGUI_Spinner::Create(false, delay);
}

void NetworkDialogs::removeSpinner() {
    Popup_UGUI_Spinner::Delete();
}

void NetworkDialogs::removeToast() {
    Popup_ToastMessage::Delete();
}

void NetworkDialogs::openReconnectBox(Callback<> resend) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Reconnectiong();
    box->OnYesCallBack = std::move(resend);
}

void NetworkDialogs::OnWebException(const HttpResponse& failure, const QString& url) {
    switch (failure.status) {
    case WebExceptionStatus::NameResolutionFailure:
        Popup_ToastMessage::showString("noti_28440");
        clientLog("NameResolutionFailure - " + iOSKeyChain::analyticsId(), ClientLogType::Error);
        break;
    case WebExceptionStatus::ConnectFailure: Popup_ToastMessage::showString("noti_24007"); break;
    case WebExceptionStatus::ProtocolError:
        if (failure.isUnauthorized() && signInAgain(url))
            break;
        // The log below goes to the server that has just failed, so the terminal hears why the game closes.
        qWarning().noquote() << "The server refused" << url << "with" << failure.message;
        openQuitBox();
        clientLog(format("ProtocolError - {0} / {1}", url, failure.message), ClientLogType::Error);
        break;
    default: Popup_ToastMessage::showString("noti_24008");
    }
}
