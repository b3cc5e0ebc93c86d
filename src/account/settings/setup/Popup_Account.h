#pragma once

#include "core/Port.h"
#include "core/Singleton.h"
#include "ui/popup/PopupBase.h"

#include <QSet>

struct NationInfo;

/// What the learner last gave in the set-up popup, for the features that send the profile themselves.
struct AccountSetup : NonMonoSingletonBase<AccountSetup> {
    QString NickName;
    QString RecommenderCode; ///< Empty unless the server accepted it.
    int Yearofbirth = 0;
    bool ThirdPartyOffer = false;
    QString Region; ///< A two-letter country code.
    QSet<QString> m_SendAnalyticsList;
};

/// Completes a new account's profile, and records the learner's agreement to the policies.
class Popup_Account : public PopupBaseImpl, public SingletonPopupBase<Popup_Account> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(bool nicknameShown MEMBER m_isNicknameShown NOTIFY changed)
    Q_PROPERTY(QString nicknameCheck MEMBER m_nicknameCheck NOTIFY changed)
    Q_PROPERTY(bool nicknameApproved MEMBER m_IsCompletedNickName NOTIFY changed)
    Q_PROPERTY(QString nation READ nationText NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(bool policyShown MEMBER m_isPolicyShown NOTIFY changed)
    Q_PROPERTY(bool privacyAgreed MEMBER m_isPrivacyAgreed NOTIFY changed)
    Q_PROPERTY(bool termsAgreed MEMBER m_areTermsAgreed NOTIFY changed)
    Q_PROPERTY(bool completed READ IsCompleted NOTIFY changed)
public:
    enum class Type { CreateAccount, UpdatePolicy, PrivacyRegist, AgreePolicy, ChangeNickName, InputReccomender };
    enum class LogType {
        Start,
        ClickNickname,
        ClickRecommender,
        ClickNation,
        Agree_1,
        Agree_2,
        Agree_All,
        OtherAccount,
        Policy_1,
        Policy_2,
        Complete,
    };
    Q_ENUM(LogType)

    /// Logs the step, once in a run.
    static void SendLog(LogType type);

    /// No mode shows the recommender's code, the gender or the age: what they say is only kept.
    void Init(Type type, bool isUsedRecommender, bool isShowNickName, bool isShowGender, bool isShowAge,
              bool isShowPolicy, bool otherLogin);
    /// Whether this device has used a recommender's code already, or the opener offers none.
    bool isUsedRecommender() const { return m_IsUsedRecommender; }
    /// Whether the opener lets the learner sign in with another account instead.
    bool otherLogin() const { return m_otherLogin; }
    void SetRegion(const std::shared_ptr<const NationInfo>& info);
    bool IsCompleted() const;
    /// Empty where no nationality is asked for.
    QString nationText() const;
    QString flag() const;

    Q_INVOKABLE void OnChangeInputNickName(const QString& text);
    Q_INVOKABLE void OnClickNationality();
    Q_INVOKABLE void OnTogglePolicyAll(bool isOn);
    Q_INVOKABLE void OnTogglePolicy1(bool isOn);
    Q_INVOKABLE void OnTogglePolicy2(bool isOn);
    Q_INVOKABLE void OnClickPolicy_1();
    Q_INVOKABLE void OnClickPolicy_2();
    Q_INVOKABLE void OnClickOk();

    /// No mode shows a field for the code at present.
    void OnSubmitInputRecommendCode(const QString& code);

signals:
    void changed();

private:
    void onNicknameChecked(const QString& nickname, bool isTaken);
    /// The server refused the profile: another learner took the nickname since its check, or a rule of its own bars it.
    void onProfileRefused(const QString& nickname);
    void sendProfile(const Callback<>& onSuccess);
    void completeInGame();
    void completeBeforeGame();

    Type m_Type = Type::CreateAccount;
    bool m_IsUsedRecommender = true;
    bool m_otherLogin = false;
    QString m_title;
    bool m_isNicknameShown = false;
    QString m_nickname;
    QString m_nicknameCheck;
    bool m_IsCompletedNickName = false;
    QString m_acceptedCode;
    std::shared_ptr<const NationInfo> m_NationInfo;
    bool m_isPolicyShown = false;
    bool m_isPrivacyAgreed = false;
    bool m_areTermsAgreed = false;
};

/// The first-run tutorial, which waits while the account is set up.
class SetupTutorial : public Port<SetupTutorial> {
public:
    virtual void next() {}
};
