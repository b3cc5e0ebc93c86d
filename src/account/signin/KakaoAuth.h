#pragma once

#include "core/Callback.h"
#include "engine/GenericMonoSingleton.h"

/// The bridge to Kakao's sign-in. It keeps the token in memory only; the On... methods are the provider's reports.
class KakaoAuth : public QObject, public GenericMonoSingleton<KakaoAuth> {
public:
    static constexpr bool KeepAcrossScenes = true;

    void Login(Callback<const QString&> success, Callback<> fail);
    void Logout();

    void OnSucceed(const QString& token);
    void OnError() { m_onFail(); }
    void OnGetToken(const QString& token) { AccessToken = token; }
    void OnChangeKakaoSession(const QString& token);

    bool IsLoggedIn = false;
    QString AccessToken;

private:
    Callback<const QString&> m_onSuccess;
    Callback<> m_onFail;
};
