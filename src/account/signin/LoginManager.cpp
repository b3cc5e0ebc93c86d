#include "account/signin/LoginManager.h"

#include "account/signin/Popup_CreateEmailAccount.h"
#include "account/signin/Popup_LogInList.h"
#include "account/signin/Popup_Login.h"
#include "account/signin/SignInProviders.h"
#include "content/tables/StringTableManager.h"
#include "content/tables/TableManager.h"
#include "core/BinaryDateTime.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "core/ObjectIdUtil.h"
#include "core/Util.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/PaybackDetails.h"
#include "model/TutorialController.h"
#include "model/VersionInfo.h"
#include "navigation/SceneController.h"
#include "net/ClientLog.h"
#include "net/NormalPacket.h"
#include "operations/Building.h"
#include "operations/Login.h"
#include "operations/Room.h"
#include "protocol/Login.h"
#include "services/APIKeyInfo.h"
#include "services/ads/AppLovinMaxManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/DynamicLinksManager.h"
#include "services/links/PushNotificationManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

using Pref = UtilPlayerPrefs::Type;
using ThPacket::PacketResult::Authentication;

namespace {

constexpr int FramesBeforeHomeLoads = 4;

struct RestartState : NonMonoSingletonBase<RestartState> {
    bool isFastLogin = false;
    /// The account of the learner who signed in last during this run, until they sign out. Going back to the title
    /// does not sign them out, so what waits for them stays for their next sign-in.
    QByteArray learner;
    /// Their sign-in by itself has failed, and whoever signs in next may be someone else: their calls waiting to go
    /// again wait unsent until the next account shows whose they are.
    bool isLearnerAway = false;
    /// The learner whose calls are kept apart while the guest whom the game signed in by itself in their place plays,
    /// and that guest. A sign-out, the guest's, keeps them: they go if their learner comes back, and are dropped once
    /// someone else does.
    QByteArray keptFor;
    QByteArray standIn;
};

LinkedPlatformType linkBitOf(LoginType type) {
    switch (type) {
    case LoginType::Google: return LinkedPlatformType::Google;
    case LoginType::GameCenter: return LinkedPlatformType::GameCenter;
    case LoginType::Facebook: return LinkedPlatformType::Facebook;
    case LoginType::Email: return LinkedPlatformType::Email;
    case LoginType::Kakao: return LinkedPlatformType::Kakao;
    case LoginType::Line: return LinkedPlatformType::Line;
    case LoginType::Apple: return LinkedPlatformType::Apple;
    default: return LinkedPlatformType::None;
    }
}

void openSignInPopup() {
    PopupCreator::CreatePopup<Popup_Login>();
}

/// Only the password was wrong, so the form comes back with the address in it.
void reopenEmailSignIn(const QString& address) {
    auto* form = PopupCreator::CreatePopup<Popup_CreateEmailAccount>();
    form->Init(Popup_CreateEmailAccount::Type::Login);
    form->OnChangeAddress(address);
}

void openProviderList() {
    Popup_LogInList::Create(LoginType::None);
}

/// The push or the link that waits for home, and the pushes in the tray, which were meant for the learner who leaves
/// and not for whoever signs in next.
void dropLandingsForTheLearner() {
    PushNotificationManager::Instance().ClearPushNotification();
    if (DynamicLinksManager::Exists())
        DynamicLinksManager::Instance().DropWaiting();
}

void dropRetries() {
    if (NormalPacket::Exists())
        NormalPacket::Instance().DropRetries();
}

void forgetEmailAccount() {
    UtilPlayerPrefs::DeleteKey(Pref::AccountID);
    UtilPlayerPrefs::DeleteKey(Pref::Password);
}

void requestTables() {
    StringTableManager::GetServerData();
    TableManager::ReadContentsTable();
}

bool areTablesRead() {
    return StringTableManager::IsComplete() && TableManager::IsCompleteReadContents();
}

void offerRetry(const QString& message, Callback<> retry) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(message, {}, Popup_UGUI_MessageBox::Type::Confirm);
    box->confirmOnEveryExit();
    box->OnYesCallBack = std::move(retry);
}

void showRestriction(const std::shared_ptr<ThPacket::Login::LoginRestrictionInfoAck>& restriction) {
    const QString end = formatDate(BinaryDateTime::fromBinary(restriction->endDate), "yyyy-MM-dd HH:mm");
    const QString message = StringTable::GetString(restriction->restrictionDay < 0 ? "noti_28045" : "noti_28044");
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(format(message, *restriction->reason, end),
              VersionInfo::Instance().appConfig.writeToLine(StringTable::GetString("noti_38044")),
              Popup_UGUI_MessageBox::Type::Confirm);
    box->confirmOnEveryExit();
    box->OnYesCallBack = {&Device::Instance(), &Device::quit};
}

void logSignIn(LoginType type) {
    auto& analytics = AnalyticsManager::Instance();
    analytics.logUserAction("Sign_in", {{"Platform", enumName(type)}});
    const QDateTime created = ObjectIdUtil::GetCreationTime(MyAccount::UserGUID());
    analytics.SetUserProperty("CreationTimeFromServer", formatDate(created, "yyyy-MM-dd"));
    analytics.SetUserProperty("DaysFromCreationTime", MyAccount::DaysFromCreationTime());
}

} // namespace

bool& LoginManager::s_FastLogin() {
    return RestartState::Instance().isFastLogin;
}

void LoginManager::InitInstance() {
    connect(&SceneController::Instance(), &SceneController::sessionEnded, this, &LoginManager::Destroy);
    const auto askAgain = [this] {
        forgetAppleUser();
        ApplyLogin();
    };
    SignInProviders::get().onAppleCredentialRevoked({this, askAgain});
}

void LoginManager::Init(HandOver handOver) {
    Engine::moments().mark("sign_in");
    m_handOver = std::move(handOver);
    LoadAsyncScene();
    AppLovinMaxManager::Instance().Init();
    SignInProviders::get().configureGoogle(APIKeyInfo::GetKey(APIName::Google_oAuth),
                                           APIKeyInfo::GetKey(APIName::Google_oAuth_IOS));
    CheckLoginType();
}

Routine LoginManager::LoadAsyncScene() {
    co_await frames(FramesBeforeHomeLoads);
    m_AsyncScene = Engine::scenes().LoadSceneAsync("Building");
    m_AsyncScene->allowSceneActivation = false;
    co_await emitted(&Engine::scenes(), &SceneManager::sceneLoaded);
    if (m_AsyncScene->isDone() && !isTutorial()) {
        SoundController::Instance().StopAllBGM();
        SoundController::Instance().PlaySoundBGM(BGMType::Lobby);
    }
}

void LoginManager::CheckLoginType() {
    m_isDevicesLastWay = false;
    if (UtilPlayerPrefs::GetInt(Pref::Logout) == 1) {
        openSignInPopup();
        return;
    }
    const auto stored = enumFromName<::LoginType>(UtilPlayerPrefs::GetString(Pref::LoginType));
    if (stored && *stored != LoginType::None) {
        LoginByPlatform(*stored, false, false);
        return;
    }
    const auto takeVerdict = [this](const std::shared_ptr<ThPacket::Login::CheckDeviceIDAck>& ack) {
        LoginType = ack->loginType;
        m_isDevicesLastWay = LoginType != LoginType::None && LoginType != LoginType::Guest;
        if (LoginType != LoginType::None)
            LoginByPlatform(LoginType, false, false);
        else if (ack->newUserAutoLogin)
            LoginByPlatform(LoginType::Google, false, false);
        else
            openSignInPopup();
    };
    Packet::Login::CheckDeviceIDRequest({this, takeVerdict});
}

void LoginManager::LoginByPlatform(::LoginType type, bool isSelectedLogin, bool create) {
    const bool hasRoad = type != LoginType::None && type != LoginType::Naver &&
                         (type != LoginType::Apple || SignInProviders::get().isOffered(type));
    if (!hasRoad) {
        if (m_isLoginForLink)
            cancelLink();
        else
            openSignInPopup();
        return;
    }
    m_IsSelectedLogin = isSelectedLogin;
    m_isDevicesLastWay = m_isDevicesLastWay && !isSelectedLogin && type == LoginType;
    m_isStandIn = m_isStandIn && type == LoginType::Guest && !isSelectedLogin; // Only FailLogin()'s road stands in.
    LoginType = type;
    m_createsAccount = create;

    AnalyticsManager::Instance().logUserAction(create ? "Account_linkage_check" : "Sign_in_tried",
                                               {{"Platform", enumName(type)}});

    Popup_LogInList::Delete();
    if (type != LoginType::Apple)
        Popup_Login::DeleteImmediate(); // At once, since a road that fails on the spot opens it again.
    runRoad();
}

void LoginManager::loginWithEmail(const QString& address, const QString& password) {
    UtilPlayerPrefs::SetString(Pref::AccountID, address, true);
    UtilPlayerPrefs::SetString(Pref::Password, Util::GetMd5Hash(password), true);
    LoginByPlatform(LoginType::Email, true, false);
}

void LoginManager::FailLogin() {
    signOutOf(LoginType);
    if (!m_IsSelectedLogin) {
        holdForAwayLearner();
        if (std::exchange(m_isDevicesLastWay, false)) {
            // The game had nothing stored to sign in by, as once it is installed afresh, and only the server's word
            // of how the phone last signed in: the phone's guest may be another learner or nobody yet, so the learner
            // is asked for their way in.
            openSignInPopup();
            return;
        }
        m_isStandIn = true;
        LoginByPlatform(LoginType::Guest, false, false);
        return;
    }
    Popup_ToastMessage::showString("login_fail");
    if (m_createsAccount)
        openSignInPopup();
    else
        openProviderList();
}

void LoginManager::authenticate(const QString& token) {
    using ThPacket::Login::AuthenticationType;
    Popup_LogInList::Delete();
    Popup_Login::Delete();
    const bool isForLink = m_isLoginForLink;
    Packet::Login::AuthenticationRequest(
        LoginType, token, isForLink,
        m_createsAccount ? AuthenticationType::AccountCreate : AuthenticationType::AccountLogin,
        {this, [this, isForLink](const auto& ack) { OnResponseAuthentication(*ack, isForLink); }},
        {this, [this, isForLink] { onTooManyTries(isForLink); }});
}

// The server counts the wrong passwords of an address, and new accounts made from it, and takes no more of them for a
// while: the learner is told to wait, and the game stays open at the way in.
void LoginManager::onTooManyTries(bool isForLink) {
    if (isForLink) {
        cancelLink();
    } else if (LoginType == LoginType::Email) {
        // Even the right password is refused now, so one that the game typed in by itself is kept for next time.
        backToEmailForm(m_IsSelectedLogin);
    } else {
        openSignInPopup();
    }
    if (!isForLink && !m_IsSelectedLogin)
        holdForAwayLearner();
    TellToWait();
}

void LoginManager::TellToWait() {
    Popup_UGUI_Spinner::DeleteImmediate();
    Popup_ToastMessage::Delete(); // The last wrong password's, which the box now says more of.
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("login_too_many"), {},
                                          Popup_UGUI_MessageBox::Type::Confirm);
}

void LoginManager::backToEmailForm(bool forgetsPassword) {
    const QString address = UtilPlayerPrefs::GetString(Pref::AccountID);
    if (forgetsPassword)
        forgetEmailAccount();
    openSignInPopup();
    reopenEmailSignIn(address);
}

void LoginManager::OnResponseAuthentication(const AuthenticationAck& ack, bool isForLink) {
    Popup_UGUI_Spinner::DeleteImmediate();
    const Authentication result = ack.result;
    if (result == Authentication::Success) {
        onAuthenticated(isForLink);
        return;
    }
    if (result == Authentication::ReAuthentication && authenticateAgain())
        return;
    if (!isForLink && !m_IsSelectedLogin && result != Authentication::LoginRestriction)
        holdForAwayLearner();
    onRefused(ack, isForLink);
    if (isForLink)
        cancelLink();
}

void LoginManager::holdForAwayLearner() {
    RestartState& state = RestartState::Instance();
    if (state.learner.isEmpty() || std::exchange(state.isLearnerAway, true))
        return;
    // The guides' progress is kept for each account on the phone and on the server, so the same learner loses none
    // of it, and another does not take it for theirs as their account comes.
    TutorialController::Instance().ClearGuideData(false);
    if (NormalPacket::Exists())
        NormalPacket::Instance().HoldRetries();
    dropLandingsForTheLearner();
}

void LoginManager::welcomeBackOrLetGo() {
    RestartState& state = RestartState::Instance();
    NormalPacket& packets = NormalPacket::Instance();
    const QByteArray learner = MyAccount::UserGUID();
    const bool isStandIn = std::exchange(m_isStandIn, false);
    if (std::exchange(state.isLearnerAway, false)) {
        if (learner == state.learner) {
            packets.ResumeRetries();
        } else if (isStandIn && state.keptFor.isEmpty()) {
            // The guest is most likely the same person, whose provider failed them: what they did waits for them.
            packets.SetAsideRetries();
            state.keptFor = state.learner;
        } else {
            packets.DropRetries();
        }
    } else if (!state.learner.isEmpty() && learner != state.learner) {
        // Signed in by itself as another account, as when the phone's account has changed: the calls that wait, and
        // the push or the link that waits for home, were the learner's who signed in before.
        packets.DropRetries();
        dropLandingsForTheLearner();
    }
    if (!state.keptFor.isEmpty()) {
        if (learner == state.keptFor) {
            packets.TakeBackSetAside();
            state.keptFor.clear();
            state.standIn.clear();
        } else if (isStandIn || learner == state.standIn) {
            state.standIn = learner;
        } else {
            packets.DropSetAside();
            state.keptFor.clear();
            state.standIn.clear();
        }
    }
    state.learner = learner;
}

void LoginManager::onAuthenticated(bool isForLink) {
    SetLinkPlatform(LoginType, true);
    if (isForLink) {
        Packet::Login::AccountDataReq({});
        completeLink();
    } else {
        Packet::Login::AccountDataReq({this, &LoginManager::OnAccountDataReq});
    }
}

void LoginManager::onRefused(const AuthenticationAck& ack, bool isForLink) {
    switch (*ack.result) {
    case Authentication::ExistOtherUser:
        if (isForLink) {
            onLinkTaken(ack.otherUserInfo->otherNickname);
        } else {
            openSignInPopup();
            Popup_ToastMessage::showString("login_fail");
        }
        return;
    case Authentication::LoginRestriction: LoginRestrictionNotice(isForLink); return;
    case Authentication::NotExistAccount:
        Popup_ToastMessage::showString("account_notexist");
        if (isForLink)
            signOutOf(LoginType);
        else
            Logout(true, {this, &openProviderList});
        return;
    case Authentication::IdPasswordDifferent:
        if (!isForLink)
            backToEmailForm(true);
        Popup_ToastMessage::showString("login_error");
        return;
    default:
        signOutOf(LoginType);
        forgetAppleUser();
        if (!isForLink) {
            clientLog("Login Error : " + enumName(*ack.result), ClientLogType::Log);
            openSignInPopup();
        }
        Popup_ToastMessage::showString("login_fail");
    }
}

void LoginManager::onLinkTaken(const QString& otherNickname) {
    signOutOf(LoginType);
    Popup_UGUI_MessageBox::Create()->Init(
        format(StringTable::GetString(3937), providerName(LoginType), escapeMarkup(otherNickname)), {},
        Popup_UGUI_MessageBox::Type::Confirm);
}

void LoginManager::LoginRestrictionNotice(bool isForLink) {
    const auto explain = [this, isForLink](const std::shared_ptr<ThPacket::Login::LoginRestrictionInfoAck>& ack) {
        if (ack->restrictionDay != 0)
            showRestriction(ack);
        else if (!isForLink) // It has just run out.
            offerRetry(StringTable::GetString("login_fail"), {this, &LoginManager::CheckLoginType});
    };
    Packet::Login::LoginRestrictionInfoReq({this, explain});
}

void LoginManager::OnAccountDataReq() {
    welcomeBackOrLetGo();
    requestTables();
    if (!MyAccount::HasFlag(UserInfoExFlag::TutorialFinished)) {
        AnalyticsManager::Instance().LogFirstTimeExperience(FirstTimeLog::AuthenticationSuccess);
        if (SignInTutorial::get().isRunning())
            SignInTutorial::get().next();
        else
            GuideRunners::get().startTutorial();
        CompleteLogin();
        return;
    }
    logSignIn(LoginType);
    Packet::Login::ContentsInfoReq(MyAccount::AccountData()->lastContentsType, {this, &LoginManager::requestHomeData});
}

void LoginManager::requestHomeData() {
    const auto requestFriendRooms = [this] {
        Packet::Room::FriendRoomListReq({this, [this] { WaitForStringData(); }});
    };
    Packet::Building::BuildingInfoReq({this, requestFriendRooms});
}

Routine LoginManager::WaitForStringData() {
    // A table's request that fails has its own box, which sends it again: while that box waits for the learner, a
    // second one would ask for the tables twice, and stay over home once the first had brought them.
    while (!co_await until([this] { return areTablesRead() && m_AsyncScene; }, TablesTimeout)) {
        if (PopupBaseManager::WaitingFront())
            continue;
        const auto askAgain = [this] {
            requestTables();
            WaitForStringData();
        };
        offerRetry(StringTable::GetString("noti_21015"), {this, askAgain});
        co_return;
    }
    CompleteLogin();
    if (m_handOver)
        m_handOver(m_AsyncScene);
    else
        m_AsyncScene->allowSceneActivation = true;
    if (SignInTutorial::get().isRunning())
        SignInTutorial::get().next();
}

void LoginManager::CompleteLogin() {
    UtilPlayerPrefs::SetInt(Pref::Logout, 0, true);
    UtilPlayerPrefs::SetString(Pref::LoginType, enumName(LoginType), true);
}

void LoginManager::Logout(bool IsWithdrawal, const Callback<>& callback) {
    forgetAppleUser();
    for (const ::LoginType provider : SignInProviders::WithSession)
        signOutOf(provider);
    if (MyAccount::AccountData())
        TutorialController::Instance().ClearGuideData(IsWithdrawal);

    if (IsWithdrawal) {
        ResetLoginData();
        callback();
        return;
    }
    Packet::Login::UserLogoutNtf({this, [this, callback] {
                                      UtilPlayerPrefs::SetInt(Pref::Logout, 1, true);
                                      ResetLoginData();
                                      callback();
                                  }});
}

void LoginManager::ResetLoginData() {
    RestartState::Instance().learner.clear();
    RestartState::Instance().isLearnerAway = false;
    dropRetries();
    dropLandingsForTheLearner();
    PushNotificationManager::Instance().PutAwayLearningTimeReminder();
    forgetEmailAccount();
    PaybackDetails::clear();
    UtilPlayerPrefs::SetString(Pref::LoginType, enumName(LoginType::None), true);
}

void LoginManager::beginLink(Callback<> onLinked) {
    if (!std::exchange(m_isLoginForLink, true))
        m_typeBeforeLink = LoginType;
    m_onLinked = std::move(onLinked);
}

void LoginManager::cancelLink() {
    if (std::exchange(m_isLoginForLink, false))
        LoginType = m_typeBeforeLink;
    m_onLinked = {};
}

void LoginManager::completeLink() {
    m_isLoginForLink = false;
    std::exchange(m_onLinked, {})();
}

void LoginManager::SetLinkPlatform(::LoginType loginType, bool isLinked) {
    IsLinkedPlatform.setFlag(linkBitOf(loginType), isLinked);
    emit linksChanged();
}

void LoginManager::SetLinkPlatforms(const ThPacket::Login::AccountSocialLoginInfoAck& links) {
    SetLinkPlatform(LoginType::Google, links.google);
    SetLinkPlatform(LoginType::GameCenter, links.gameCenter);
    SetLinkPlatform(LoginType::Facebook, links.facebook);
    SetLinkPlatform(LoginType::Email, links.email);
    SetLinkPlatform(LoginType::Kakao, links.kakao);
    SetLinkPlatform(LoginType::Line, links.line);
    SetLinkPlatform(LoginType::Apple, links.apple);
}

bool LoginManager::isLinked(::LoginType loginType) const {
    return IsLinkedPlatform.testAnyFlag(linkBitOf(loginType));
}
