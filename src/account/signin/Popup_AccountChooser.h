#pragma once

#include "account/signin/SignInProviders.h"
#include "ui/popup/PopupBase.h"

/// Stands in for a provider's own sign-in page: the learner picks one of a few made-up people.
class Popup_AccountChooser : public PopupBaseImpl, public SingletonPopupBase<Popup_AccountChooser> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString provider MEMBER m_provider NOTIFY changed)
    Q_PROPERTY(QString providerName MEMBER m_providerName NOTIFY changed)
    Q_PROPERTY(QStringList people READ people CONSTANT)
public:
    /// `answer` runs once, with an empty credential if the learner closes the popup.
    void Init(LoginType provider, SignInProviders::Answer answer);

    static QStringList people();
    Q_INVOKABLE void OnClickPerson(const QString& person);
    void OnClickClose() override;

signals:
    void changed();

private:
    void finish(const SignInProviders::Credential& credential);

    QString m_provider;
    QString m_providerName;
    SignInProviders::Answer m_answer;
};

/// The providers of a desktop, which are offered only against a developer's server.
class ChooserSignInProviders : public SignInProviders {
public:
    bool isOffered(LoginType provider) const override;
    void signIn(LoginType provider, const QStringList& scopes, Answer answer) override;
    void verify(LoginType provider, Answer answer) override;
    void signOut(LoginType provider) override;
    void appleCredentialState(const QString& userId, Callback<AppleCredentialState> answer) override;
};
