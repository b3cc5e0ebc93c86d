#pragma once

#include "ui/popup/PopupBase.h"

namespace ThPacket::Etc {
struct RealRewardEventSubmittedPrivacyInfoAck;
}

/// The winner's form, four pages that run forward only: what it is for; a phone number and consent, a guardian's
/// for a learner under 14; an age group and a rating; and sending them. Closing it forgets what was typed; the
/// device keeps none of it.
class Popup_ChallengeEventSurvey : public PopupBaseImpl, public SingletonPopupBase<Popup_ChallengeEventSurvey> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool canNext MEMBER m_canNext NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QString phone MEMBER m_Phone NOTIFY changed)
    Q_PROPERTY(bool infoAgree MEMBER m_infoAgree NOTIFY changed)
    Q_PROPERTY(bool minorAgree MEMBER m_minorAgree NOTIFY changed)
    Q_PROPERTY(QString parentName MEMBER m_Parents_Name NOTIFY changed)
    Q_PROPERTY(QString parentRelation MEMBER m_Parents_Relation NOTIFY changed)
    Q_PROPERTY(QString parentMail MEMBER m_Parents_Mail NOTIFY changed)
    Q_PROPERTY(bool parentsAgree MEMBER m_parentsAgree NOTIFY changed)
    /// The position of the age group chosen, or -1.
    Q_PROPERTY(int agePosition MEMBER m_agePosition NOTIFY changed)
    Q_PROPERTY(int star MEMBER m_Star NOTIFY changed)
public:
    static constexpr int Pages = 4;
    /// The age groups 10, 20 and so on up to 60 and over.
    static constexpr int AgeGroups = 6;
    Q_PROPERTY(int ageGroups READ ageGroups CONSTANT)
    static constexpr int LowestStar = 1;
    static constexpr int HighestStar = 5;
    static constexpr int LongestPhone = 20;
    static constexpr int LongestName = 40;
    static constexpr int LongestRelation = 20;
    static constexpr int LongestMail = 254;

    /// Asks the server for the details sent before, and opens with them.
    static void Create();
    void SetInitialData(const std::shared_ptr<ThPacket::Etc::RealRewardEventSubmittedPrivacyInfoAck>& ack);

    int page() const { return m_Page; }
    int ageGroups() const { return AgeGroups; }

    Q_INVOKABLE void OnClickNext();
    Q_INVOKABLE void OnClickReward();

    Q_INVOKABLE void setPhone(const QString& text);
    Q_INVOKABLE void setParentName(const QString& text);
    Q_INVOKABLE void setParentRelation(const QString& text);
    Q_INVOKABLE void setParentMail(const QString& text);
    /// A tap on one of the two consents: the learner's own, or the one for a learner under 14. Once one is chosen,
    /// one stays chosen.
    Q_INVOKABLE void chooseOver14(bool isOver14);
    Q_INVOKABLE void setParentsAgree(bool on);
    Q_INVOKABLE void chooseAge(int position);
    /// The rating slider moved; its value is cut to a whole number.
    Q_INVOKABLE void setStar(double value);

signals:
    void changed();

private:
    void InitInstance() override;
    void Init();
    void CheckNextable_Page2();
    void CheckNextable_Page3();
    void send();
    /// The details can no longer be changed: says so, and goes back to the event as it now stands.
    void tellTooLate();

    int m_Page = 0;
    QString m_Phone;
    bool m_IsOver14 = false;
    QString m_Parents_Name;
    QString m_Parents_Relation;
    QString m_Parents_Mail;
    int m_Age = 0;
    int m_Star = -1;
    bool m_HasInitialData = false;

    QString m_nickname;
    bool m_canNext = false;
    bool m_infoAgree = false;
    bool m_minorAgree = false;
    bool m_isAgreementLocked = false;
    bool m_parentsAgree = false;
    int m_agePosition = -1;
    bool m_isAgeLocked = false;
    /// Whether the details may still be sent is being asked.
    bool m_isAsking = false;
};
