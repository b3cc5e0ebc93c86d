#pragma once

#include "model/PaybackDetails.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// Sends the details kept, and runs `sent` once the server has them; the main popup then knows that the contact
/// details are no longer missing.
void SendPaybackDetails(const QObject* owner, std::function<void()> sent);

/// Asks for consent to the event's notices and sends the contact details, which the details form collects.
class Popup_PaybackInputNotiInfo : public PopupBaseImpl, public SingletonPopupBase<Popup_PaybackInputNotiInfo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(bool agreed MEMBER m_agreed NOTIFY changed)
    Q_PROPERTY(bool canSubmit MEMBER m_CompletedNeedPrivacyInfo NOTIFY changed)
public:
    static Popup_PaybackInputNotiInfo* Create();

    /// The details form's report on the contact details.
    void SetPrivacyInfo(bool complete);

    Q_INVOKABLE void OnTogglePrivacy(bool isOn);
    Q_INVOKABLE void OnClickPrivacy();
    Q_INVOKABLE void OnClickSubmit();

signals:
    void changed();

private:
    void InitInstance() override;

    QString m_nickname;
    bool m_agreed = false;
    bool m_CompletedNeedPrivacyInfo = false;
};

/// Edits the contact details, the refund account or both, and tells the forms that sent the learner here whether
/// what is needed is filled in. Only the groups shown are written back, so an opening for the bank alone keeps the
/// e-mail address and the phone number.
class Popup_PaybackPrivacy : public PopupBaseImpl, public SingletonPopupBase<Popup_PaybackPrivacy> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool needPrivacy MEMBER m_NeedPrivacy NOTIFY changed)
    Q_PROPERTY(bool needBank MEMBER m_NeedBank NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY changed)
    Q_PROPERTY(QString bankAccountNumber MEMBER m_bankAccountNumber NOTIFY changed)
    Q_PROPERTY(QString bankAccountName MEMBER m_bankAccountName NOTIFY changed)
    Q_PROPERTY(QString bank READ bankLabel NOTIFY changed)
    Q_PROPERTY(bool selectedBank MEMBER m_SelectedBank NOTIFY changed)
    Q_PROPERTY(bool bankListShown MEMBER m_bankListShown NOTIFY changed)
    /// The bank list's rows, two names each; an absent or empty name shows no button.
    Q_PROPERTY(QVariantList bankRows MEMBER m_bankRows NOTIFY changed)
public:
    static Popup_PaybackPrivacy* Create(bool bank, bool privacy);
    void Init(bool bank, bool privacy);

    /// The banks offered, in order.
    static QStringList BankList();
    /// The rows of two names that a list of banks makes.
    static QVariantList BankRows(const QStringList& banks);

    /// What the store holds after a closing that showed these groups: the groups not shown keep what they held.
    static PaybackDetails Written(const PaybackDetails& stored, bool privacy, bool bank, const PaybackDetails& typed);
    /// Whether the groups shown are filled in; a bank counts once one is chosen.
    static bool IsComplete(bool privacy, bool bank, const PaybackDetails& typed);

    QString bankLabel() const;

    Q_INVOKABLE void OnClickBankList();
    Q_INVOKABLE void OnClickSelectBank(const QString& name);
    /// Keeps what was typed, and asks whether to go back with it.
    Q_INVOKABLE void OnClickClose() override;

signals:
    void changed();
    /// Asks the view to move the focus to the input of that name.
    void focusInput(const QString& name);

private:
    void InitInstance() override;
    void setUpTop();
    void report(bool complete);
    PaybackDetails typed() const;

    bool m_NeedPrivacy = false;
    bool m_NeedBank = false;
    bool m_SelectedBank = false;
    QString m_selectedBankName;
    QString m_email;
    QString m_phone;
    QString m_bankAccountNumber;
    QString m_bankAccountName;
    bool m_bankListShown = false;
    QVariantList m_bankRows;
};
