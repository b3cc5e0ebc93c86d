#pragma once

#include "account/settings/pages/SettingPage.h"

#include <QVariantList>

/// The account page: linked providers, the nickname, the invite code, signing out and deleting the account.
class SettingAccountPage : public SettingPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList linkButtons MEMBER m_linkButtons NOTIFY changed)
    Q_PROPERTY(QString inviteCode READ inviteCode CONSTANT)
    Q_PROPERTY(QString nickname READ nickname CONSTANT)
public:
    void Init() override;
    QString inviteCode() const;
    QString nickname() const;
    /// Whether the learner would have a way back into the account after signing out.
    static bool CheckLinkedPlatform();

    Q_INVOKABLE void OnClickChangeNickname();
    Q_INVOKABLE void OnClickLogout();
    Q_INVOKABLE void OnClickRemoveAccount();

signals:
    void changed();

private:
    void InitLoginButton();
    void OnYesRemoveAccount();

    QVariantList m_linkButtons;
};
