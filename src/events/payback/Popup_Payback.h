#pragma once

#include "events/payback/MissionItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Promotion {
struct PaybackProgressInfoAck;
}

/// Home's icon of the study-and-refund event, shown to a learner who has joined it.
class PaybackEventControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home holds its event icons")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
public:
    using QObject::QObject;

    /// Shows the icon exactly when the learner has joined; may be called again at any time.
    void Init();
    Q_INVOKABLE void OnClickPayback();

signals:
    void changed();

private:
    bool m_shown = false;
};

/// The study-and-refund event: the learner's points and pass tickets, the week, this week's missions, the refund's
/// progress, and the ways to the daily calendar, the weekly history and the refund log. Everything comes from the
/// server each time it opens.
class Popup_Payback : public PopupBaseImpl, public SingletonPopupBase<Popup_Payback> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MissionList* missions READ missions CONSTANT)
    Q_PROPERTY(QString week MEMBER m_week NOTIFY changed)
    Q_PROPERTY(QString totalPoints MEMBER m_totalPoints NOTIFY changed)
    Q_PROPERTY(QString passTickets MEMBER m_passTickets NOTIFY changed)
    Q_PROPERTY(bool statusShown MEMBER m_statusShown NOTIFY changed)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY changed)
    Q_PROPERTY(bool noticeShown MEMBER m_noticeShown NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(bool failShown MEMBER m_failShown NOTIFY changed)
    Q_PROPERTY(bool buttonGroupShown MEMBER m_buttonGroupShown NOTIFY changed)
    Q_PROPERTY(bool lowGroupShown MEMBER m_lowGroupShown NOTIFY changed)
    Q_PROPERTY(bool refundLogShown MEMBER m_refundLogShown NOTIFY changed)
    Q_PROPERTY(QString banner MEMBER m_banner NOTIFY changed)
    Q_PROPERTY(bool hasDescription MEMBER m_hasDescription NOTIFY changed)
public:
    /// The last progress answer; the posting form marks the contact details as sent in it.
    std::shared_ptr<ThPacket::Promotion::PaybackProgressInfoAck> Info;
    /// The weekly mission cells, in list order.
    MissionList MissionItems{this};

    /// Opens the popup hidden and asks for the progress, which shows it; null, and nothing asked, for a learner who
    /// has not joined. Pushes, links and the tutorial come in here too.
    static Popup_Payback* Create();
    /// For a learner who has joined, opens the event and runs `whenClosed` once its popup has gone; for one who has
    /// not, runs it at once, so that whoever waits goes on.
    static void OpenThen(const Callback<>& whenClosed);
    static bool IsJoined();

    void Init(const std::shared_ptr<ThPacket::Promotion::PaybackProgressInfoAck>& info);

    Q_INVOKABLE void OnClickMissionPerDay();
    Q_INVOKABLE void OnClickLastWeeklyMission();
    Q_INVOKABLE void OnClickWithdrawalInfo();
    Q_INVOKABLE void OnClickBanner();
    /// The popup's own close button.
    Q_INVOKABLE void OnClickPopupClose() { close(); }

    MissionList* missions() { return &MissionItems; }

signals:
    void changed();

private:
    void InitInstance() override;

    QString m_week;
    QString m_totalPoints;
    QString m_passTickets;
    bool m_statusShown = false;
    QString m_status;
    bool m_noticeShown = false;
    QString m_notice;
    bool m_failShown = false;
    bool m_buttonGroupShown = false;
    bool m_lowGroupShown = false;
    bool m_refundLogShown = false;
    QString m_banner;
    bool m_hasDescription = false;
};
