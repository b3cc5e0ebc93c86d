#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

/// The one screen on which an e-mail address and a password are typed. Only the password's digest is sent or stored.
class Popup_CreateEmailAccount : public PopupBaseImpl, public SingletonPopupBase<Popup_CreateEmailAccount> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER m_Type NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString topNotice READ topNotice NOTIFY changed)
    Q_PROPERTY(QString bottomInfo READ bottomInfo NOTIFY changed)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY changed)
    Q_PROPERTY(QString confirmation MEMBER m_confirmation NOTIFY changed)
    Q_PROPERTY(bool choosesPassword READ choosesPassword NOTIFY changed)
    Q_PROPERTY(bool completed READ IsCompleted NOTIFY changed)
public:
    enum class Type { Login, Generate, Reset, Confirm, ForgetPassword, AccountLinking };
    Q_ENUM(Type)

    /// Given the address and the password as typed.
    using OnOK = Callback<const QString&, const QString&>;

    /// `callback` runs after an account has been made or linked.
    void Init(Type type, OnOK callback = {});
    /// `callback` runs after the server has taken the new password.
    void SetPasswordReset(const QString& id, OnOK callback);
    void SetForgetPassword() { Init(Type::ForgetPassword); }

    static bool IsValidEmail(const QString& email);
    bool IsCompleted() const;

    QString title() const;
    QString topNotice() const;
    QString bottomInfo() const;
    /// Whether a new password is being chosen, which must keep the rules and be typed twice.
    bool choosesPassword() const;

    Q_INVOKABLE void OnChangeAddress(const QString& text);
    Q_INVOKABLE void OnChangePassword(const QString& text);
    Q_INVOKABLE void OnChangeConfirm(const QString& text);
    /// Whether the focus may move on.
    Q_INVOKABLE bool OnSubmitPassword();
    Q_INVOKABLE void OnClickOK();

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;

    void clearInputs();
    void checkConfirmation();
    void createAccount();
    void onAccountCreated(const ThPacket::Login::EmailUserCreateAck& ack);
    void confirmPassword();
    void requestTemporaryPassword();
    void changePassword();
    /// For the calls that the server takes only so many of from an address for a while, as passwords and new
    /// accounts: its refusal of one too many asks the learner to wait.
    Callback<> tellToWait();

    Type m_Type = Type::Login;
    OnOK m_onOK;
    QString m_address;
    QString m_password;
    QString m_confirmation;
    bool m_hasValidLength = false;
    bool m_isConfirmed = false;
};
