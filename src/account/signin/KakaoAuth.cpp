/*
 * Wraps the Kakao sign-in in a pair of callbacks and mirrors the session in two public fields. The
 * token is stored before the success callback runs, so that callback can already read it.
 */
#include "account/signin/KakaoAuth.h"

#include "account/signin/SignInProviders.h"

void KakaoAuth::Login(Callback<const QString&> success, Callback<> fail) {
    m_onSuccess = std::move(success);
    m_onFail = std::move(fail);
    // A learner who was let in comes with a user id, even where Kakao gave no token.
    const auto report = [this](const SignInProviders::Credential& credential) {
        // With a user id alone the token may be empty; success is then called while IsLoggedIn is
        // false.
        if (credential.isValid() || !credential.userId.isEmpty())
            OnSucceed(credential.token);
        else
            OnError();
    };
    SignInProviders::get().signIn(LoginType::Kakao, {}, {this, report});
}

void KakaoAuth::Logout() {
    m_onSuccess = {};
    m_onFail = {};
    OnChangeKakaoSession({});
    SignInProviders::get().signOut(LoginType::Kakao);
}

void KakaoAuth::OnSucceed(const QString& token) {
    OnChangeKakaoSession(token);
    m_onSuccess(token);
}

void KakaoAuth::OnChangeKakaoSession(const QString& token) {
    IsLoggedIn = !token.isEmpty();
    AccessToken = token;
}
