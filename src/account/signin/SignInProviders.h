#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Common.h"

#include <array>

/// The outside services that vouch for a learner. With none plugged in, none is offered and every sign-in fails.
class SignInProviders : public Port<SignInProviders> {
public:
    /// Empty when the provider refused or the learner gave up.
    struct Credential {
        QString userId;
        QString token;

        bool isValid() const { return !token.isEmpty(); }
    };
    using Answer = Callback<const Credential&>;

    enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred, Error };

    /// The providers that remember on the device who has signed in.
    static constexpr std::array WithSession{LoginType::Google, LoginType::GameCenter, LoginType::Facebook,
                                            LoginType::Kakao, LoginType::Line};

    /// Hands over the keys that the services know the game by.
    virtual void configureGoogle(const QString& /*webClientId*/, const QString& /*iosClientId*/) {}
    virtual bool isOffered(LoginType) const { return false; }

    /// Asks the learner, unless the provider remembers them.
    virtual void signIn(LoginType, const QStringList& /*scopes*/, Answer answer) { answer({}); }
    /// Gives the remembered credential if it still holds.
    virtual void verify(LoginType, Answer answer) { answer({}); }
    virtual bool hasExpiredToken(LoginType) const { return false; }
    virtual void signOut(LoginType) {}

    virtual void appleCredentialState(const QString& /*userId*/, Callback<AppleCredentialState> answer) {
        answer(AppleCredentialState::Error);
    }
    virtual void onAppleCredentialRevoked(Callback<>) {}
};

/// The provider's name in the interface language.
QString providerName(LoginType provider);
/// The providers on the two sign-in popups, going by edition and country. E-mail is not among them.
QList<LoginType> offeredProviders();
/// Whether the game talks to a developer's server.
bool isDevelopmentServer();
