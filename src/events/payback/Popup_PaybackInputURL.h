#pragma once

#include "ui/popup/PopupBase.h"

namespace ThPacket::Promotion {
struct PaybackPostingMissionRemainTimeAck;
struct PaybackWeeklyMissionInfo;
} // namespace ThPacket::Promotion

/// The form of a posting mission: how long it stays open, as it was when the form opened, the post's address, which the
/// learner checks in the browser before handing it in, and from the fourth week the consent and the details that the
/// server still needs.
class Popup_PaybackInputURL : public PopupBaseImpl, public SingletonPopupBase<Popup_PaybackInputURL> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QString mission MEMBER m_mission NOTIFY changed)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY changed)
    Q_PROPERTY(QString days MEMBER m_days NOTIFY changed)
    Q_PROPERTY(QString hours MEMBER m_hours NOTIFY changed)
    Q_PROPERTY(bool privacyShown MEMBER m_privacyShown NOTIFY changed)
    Q_PROPERTY(bool agreed MEMBER m_agreed NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    /// Asks how long the mission stays open, and opens over `from` once that comes.
    static void Create(const PopupBaseImpl* from, int week, int missionIndex, bool needBankInfo, bool needPrivacyInfo);
    void Init(int week, int missionIndex, bool needBankInfo, bool needPrivacyInfo,
              const ThPacket::Promotion::PaybackPostingMissionRemainTimeAck& ack);

    /// The longest address that the server keeps, with the scheme that goes in front of one typed without it.
    static constexpr qsizetype LongestAddress = 500;

    /// Whether the whole text is a web address no longer than the server keeps: an optional http or https scheme, a
    /// name with at least one dot and something after it, and a tail of the characters that addresses hold. It takes
    /// time in step with the text's length, whatever the text.
    static bool IsPostAddress(const QString& text);
    /// The address with "https://" in front, unless it starts with a web scheme already.
    static QString Normalised(const QString& text);
    /// The whole days and the hours of the day left, at least two digits each.
    static std::pair<QString, QString> DaysAndHours(int minutes);
    /// Fills the cells of that mission again, in the main popup and in the history.
    static void RefreshItem(const std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>& mission);

    enum class SubmitOutcome { Taken, WeekOver, Refused };
    /// What came of sending the address `sent`, from the mission that the server answered with and what it holds
    /// afterwards: taken when it holds that address and the mission no longer reads as refused or missed, too late
    /// when the mission has no time left, and otherwise turned away.
    static SubmitOutcome OutcomeOf(const QString& sent,
                                   const std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>& after,
                                   const ThPacket::Promotion::PaybackPostingMissionRemainTimeAck& now);

    /// The details form's report on the details that were needed.
    void SetPrivacyInfo(bool complete);
    bool canSubmit() const { return m_CompletedURL && m_CompletedNeedPrivacyInfo && !m_isClosed; }

    Q_INVOKABLE void OnChangeURL(const QString& text);
    Q_INVOKABLE void OnClickCheckURL();
    Q_INVOKABLE void OnTogglePrivacy(bool isOn);
    Q_INVOKABLE void OnClickPrivacy();
    Q_INVOKABLE void OnClickSubmit();

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true)->RemoveBackgroundCallBack(); }
    void submitAddress(const QString& address);
    void showOutcome(SubmitOutcome outcome, const ThPacket::Promotion::PaybackPostingMissionRemainTimeAck& now);

    int m_MissionIndex = 0;
    bool m_NeedBankInfo = false;
    bool m_NeedPrivacyInfo = false;
    bool m_CompletedNeedPrivacyInfo = false;
    bool m_CompletedURL = false;
    /// The server said that the mission's week is over.
    bool m_isClosed = false;

    QString m_nickname;
    QString m_mission;
    QString m_url;
    QString m_days;
    QString m_hours;
    bool m_privacyShown = false;
    bool m_agreed = false;
};
