// How each provider comes by its token. Every road ends in authenticate() or in failRoad().

#include "account/signin/KakaoAuth.h"
#include "account/signin/LoginManager.h"
#include "account/signin/SignInProviders.h"
#include "engine/CredentialStore.h"
#include "engine/UtilPlayerPrefs.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// These two entries go together: ApplyLogin() writes both and forgetAppleUser() removes both.
// LoginApple() tests only the user id before it sends the token, so neither may be stored or
// dropped without the other.
constexpr auto AppleUserIdKey = "AppleUserId";
constexpr auto AppleUserIdTokenKey = "AppleUserIdToken";

using Credential = SignInProviders::Credential;

void logProviderEvent(LoginType type, const QString& event) {
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Type", enumName(type));
    analytics.LogEvent(event, true);
}

} // namespace

// Starts the road of the provider held in the member LoginType, which must be set beforehand.
// Inside the class the bare name is that member, while before `::` it is the enum, since lookup
// there skips variables; a parameter of the enum's type is therefore written ::LoginType, as in
// signOutOf().
void LoginManager::runRoad() {
    switch (LoginType) {
    case LoginType::Guest: authenticate(""); break;
    case LoginType::Email: LoginEmail(); break;
    case LoginType::Google:
    case LoginType::GameCenter: loginWithSession({}); break;
    case LoginType::Facebook: loginWithSession({"email"}); break;
    case LoginType::Kakao: LoginKakao(); break;
    case LoginType::Line: LoginLine(); break;
    case LoginType::Apple: LoginApple(); break;
    default: failRoad();
    }
}

void LoginManager::failRoad() {
    if (m_isLoginForLink)
        cancelLink();
    else
        FailLogin();
}

// Returns true once another try has begun, and false if the caller must deal with the refusal
// itself: for a guest, e-mail, Google, GameCenter, Facebook, or a Line token that has not expired.
bool LoginManager::authenticateAgain() {
    if (LoginType == LoginType::Line && SignInProviders::get().hasExpiredToken(LoginType)) {
        OnSuccessForLine();
    } else if (LoginType == LoginType::Apple) {
        forgetAppleUser(); // Or the token that was just refused would be sent for ever.
        LoginApple();
    } else if (LoginType == LoginType::Kakao) {
        // While IsLoggedIn held, LoginKakao() would send the same AccessToken again without asking
        // Kakao.
        KakaoAuth::Instance().Logout();
        LoginKakao();
    } else {
        return false;
    }
    return true;
}

void LoginManager::signOutOf(::LoginType provider) {
    if (provider == LoginType::Kakao)
        KakaoAuth::Instance().Logout();
    else
        SignInProviders::get().signOut(provider);
}

// Works from what is stored, not from a form: address A and digest D go out as the token A_D. If
// either is missing, the road fails before anything is sent.
void LoginManager::LoginEmail() {
    const QString address = UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::AccountID);
    const QString digest = UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::Password);
    if (address.isEmpty() || digest.isEmpty())
        failRoad();
    else
        authenticate(address + '_' + digest);
}

void LoginManager::loginWithSession(const QStringList& scopes) {
    const auto takeAnswer = [this](const Credential& credential) {
        logProviderEvent(LoginType, "Login CallBack");
        if (credential.isValid()) {
            authenticate(credential.token);
            return;
        }
        // Logged before failRoad(), because cancelLink() puts things back as they were before the
        // link, and LoginType may then name the earlier provider.
        if (m_isLoginForLink)
            logProviderEvent(LoginType, "Fail Login");
        failRoad();
    };
    SignInProviders::get().signIn(LoginType, scopes, {this, takeAnswer});
}

void LoginManager::LoginKakao() {
    auto& kakao = KakaoAuth::Instance();
    if (kakao.IsLoggedIn)
        authenticate(kakao.AccessToken);
    else
        kakao.Login({this, &LoginManager::CallbackForKakao}, {this, &LoginManager::failRoad});
}

void LoginManager::CallbackForKakao(const QString& token) {
    // Kakao may say yes without a token; the server then judges what the bridge holds.
    authenticate(token.isEmpty() ? KakaoAuth::Instance().AccessToken : token);
}

void LoginManager::LoginLine() {
    const auto takeSignIn = [this](const Credential& credential) {
        if (credential.isValid())
            OnSuccessForLine();
        else
            failRoad();
    };
    // A token that still holds is sent without a sign-in page. takeSignIn is captured by value
    // because LoginLine() may have returned before the verdict comes.
    const auto takeVerdict = [this, takeSignIn](const Credential& current) {
        if (current.isValid())
            authenticate(current.token);
        else
            SignInProviders::get().signIn(LoginType::Line, {"profile"}, {this, takeSignIn});
    };
    SignInProviders::get().verify(LoginType::Line, {this, takeVerdict});
}

// Sends the token that verify() reports, not the one signIn() gave. A bad verdict ends the road
// here instead of opening the sign-in page again, so signing in and verifying cannot go round in
// circles.
void LoginManager::OnSuccessForLine() {
    const auto takeVerdict = [this](const Credential& current) {
        if (current.isValid())
            authenticate(current.token);
        else
            failRoad();
    };
    SignInProviders::get().verify(LoginType::Line, {this, takeVerdict});
}

void LoginManager::LoginApple() {
    const QString userId = CredentialStore::get(AppleUserIdKey);
    if (userId.isEmpty()) {
        ApplyLogin();
        return;
    }
    using State = SignInProviders::AppleCredentialState;
    const auto takeState = [this](State state) {
        switch (state) {
        case State::Revoked:
            forgetAppleUser();
            ApplyLogin();
            break;
        case State::Authorized: authenticate(CredentialStore::get(AppleUserIdTokenKey)); break;
        // This try fails, but with the stored pair gone the next one starts at ApplyLogin().
        case State::NotFound:
            failRoad();
            forgetAppleUser();
            break;
        case State::Transferred: break; // Left as it is: nobody is signed in, and nothing is said.
        case State::Error: failRoad(); break;
        }
    };
    SignInProviders::get().appleCredentialState(userId, {this, takeState});
}

void LoginManager::ApplyLogin() {
    const auto takeAnswer = [this](const Credential& credential) {
        if (!credential.isValid()) {
            forgetAppleUser();
            failRoad();
            return;
        }
        // Stored before the server has judged the token; if it is refused, authenticateAgain()
        // drops the pair again.
        CredentialStore::set(AppleUserIdKey, credential.userId);
        CredentialStore::set(AppleUserIdTokenKey, credential.token);
        authenticate(credential.token);
    };
    SignInProviders::get().signIn(LoginType::Apple, {"name", "email"}, {this, takeAnswer});
}

void LoginManager::forgetAppleUser() {
    CredentialStore::remove(AppleUserIdKey);
    CredentialStore::remove(AppleUserIdTokenKey);
}
