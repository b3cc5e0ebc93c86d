#pragma once

#include "core/Port.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "protocol/Forward.h"

#include <QFlags>

struct SceneLoad;

enum class LinkedPlatformType {
    None = 0,
    Google = 1,
    GameCenter = 2,
    Facebook = 4,
    Email = 8,
    Kakao = 16,
    Line = 32,
    Apple = 64,
};

/// Signs the learner in and loads the account as far as home; links further providers; signs out. Every return to the
/// title destroys it. The providers' own roads are in LoginRoads.cpp.
class LoginManager : public QObject, public GenericMonoSingleton<LoginManager> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;
    static constexpr double TablesTimeout = 20;

    /// Set before a restart: the title need not be played to its end.
    static bool& s_FastLogin();

    /// Given the held load of home once the learner is signed in; it decides when home takes over.
    using HandOver = Callback<std::shared_ptr<SceneLoad>>;

    /// Begins to load home, and signs in the way that the learner did last. Without `handOver`, home opens at once.
    void Init(HandOver handOver = {});
    void CheckLoginType();
    /// `isSelectedLogin`: the learner chose the provider on a screen. `create`: a new account may be made.
    void LoginByPlatform(::LoginType type, bool isSelectedLogin, bool create);
    /// Stores an e-mail account's address and the digest of its password, and signs in with them.
    void loginWithEmail(const QString& address, const QString& password);
    /// Goes on from the account's data: into the tutorial, or home.
    void OnAccountDataReq();
    void FailLogin();
    void CompleteLogin();
    /// The server takes no more tries from this address for a while, as of passwords or new accounts: asks the
    /// learner to wait, over a game that stays open.
    static void TellToWait();

    /// The caller takes the learner back to the title afterwards.
    void Logout(bool IsWithdrawal, const Callback<>& callback = {});
    void ResetLoginData();

    /// Until the link ends, a sign-in attaches its provider to the account. `onLinked` runs only if it succeeds.
    void beginLink(Callback<> onLinked = {});
    /// Ends a link that was refused or abandoned, leaving all as it was before.
    void cancelLink();
    void completeLink();
    bool IsLoginForLink() const { return m_isLoginForLink; }

    void SetLinkPlatform(::LoginType loginType, bool isLinked);
    /// Sets all seven providers.
    void SetLinkPlatforms(const ThPacket::Login::AccountSocialLoginInfoAck& links);
    bool isLinked(::LoginType loginType) const;

    /// The provider of the sign-in that is under way or done.
    ::LoginType LoginType{};
    QFlags<LinkedPlatformType> IsLinkedPlatform;

signals:
    void linksChanged();

private:
    using AuthenticationAck = ThPacket::Login::AuthenticationAck;

    void InitInstance() override;
    Routine LoadAsyncScene();

    void runRoad();
    void LoginEmail();
    void loginWithSession(const QStringList& scopes);
    void LoginKakao();
    void CallbackForKakao(const QString& token);
    void LoginLine();
    void OnSuccessForLine();
    void LoginApple();
    void ApplyLogin();
    void failRoad();
    void signOutOf(::LoginType provider);
    static void forgetAppleUser();

    void authenticate(const QString& token);
    void OnResponseAuthentication(const AuthenticationAck& ack, bool isForLink);
    void onAuthenticated(bool isForLink);
    void onLinkTaken(const QString& otherNickname);
    void onRefused(const AuthenticationAck& ack, bool isForLink);
    void onTooManyTries(bool isForLink);
    bool authenticateAgain();
    void LoginRestrictionNotice(bool isForLink);
    /// Opens the e-mail form again on the stored address; `forgetsPassword` drops the stored address and password.
    void backToEmailForm(bool forgetsPassword);
    /// The sign-in that ran by itself for the learner who signed in last, after their session lapsed or the game went
    /// back to the title, has failed: whoever signs in next may be someone else. Their link or push waiting for home
    /// and the guides' progress in memory go; their calls waiting to go again wait unsent for the next account.
    void holdForAwayLearner();
    /// An account has come: the calls that wait go on if it is the same learner's, and are dropped if it is another's;
    /// but a guest that the game signed in by itself after such a failure plays while they are kept for their learner.
    void welcomeBackOrLetGo();

    void requestHomeData();
    Routine WaitForStringData();

    std::shared_ptr<SceneLoad> m_AsyncScene;
    HandOver m_handOver;
    Callback<> m_onLinked;
    ::LoginType m_typeBeforeLink{};
    bool m_isLoginForLink = false;
    bool m_IsSelectedLogin = false;
    bool m_createsAccount = false;
    /// The guest's sign-in that the game tries by itself in place of a provider that failed is on its way.
    bool m_isStandIn = false;
    /// The sign-in by itself runs by the provider that the server says the phone last used, with nothing stored.
    bool m_isDevicesLastWay = false;
};

/// The first-run tutorial, which waits for sign-in at two points.
class SignInTutorial : public Port<SignInTutorial> {
public:
    virtual bool isRunning() const { return false; }
    virtual void next() {}
};
