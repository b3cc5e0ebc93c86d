#pragma once

#include "engine/Routine.h"
#include "events/payback/MissionItem.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

namespace ThPacket::Promotion {
struct PaybackWeeklyMissionInfoAck;
struct PaybackWithdrawalInfoAck;
struct PaybackWithdrawalLog;
} // namespace ThPacket::Promotion

/// Every weekly mission of the event, brought to the latest that waits on the learner.
class Popup_PaybackHistory : public PopupBaseImpl, public SingletonPopupBase<Popup_PaybackHistory> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MissionList* missions READ missions CONSTANT)
public:
    /// How long the list waits before it scrolls to the mission that waits.
    static constexpr double JumpDelay = 0.1;

    MissionList MissionItems{this};

    /// Asks for the missions, and opens over `from` once they come, unless the learner has gone on meanwhile.
    static void Create(const PopupBaseImpl* from);
    void Init(const ThPacket::Promotion::PaybackWeeklyMissionInfoAck& ack);
    /// The last position whose mission is open or has feedback; 0 when none has.
    static int Target(const MissionList& missions);

    MissionList* missions() { return &MissionItems; }

signals:
    /// Asks the view to bring the cell at `index` wholly into sight.
    void jumpToTarget(int index);

private:
    void InitInstance() override { top()->Init(true, false, true); }

    Routine m_jump;
};

/// The reviewer's comment on a posting, as they wrote it.
class Popup_PaybackFeedback : public PopupBaseImpl, public SingletonPopupBase<Popup_PaybackFeedback> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
public:
    static Popup_PaybackFeedback* Create(const QString& message);
    Q_INVOKABLE void OnClickConfirm() { close(); }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }

    QString m_message;
};

/// The refund account on file, the points credited, refunded and left, and a line for each refund.
class Popup_PaybackLog : public PopupBaseImpl, public SingletonPopupBase<Popup_PaybackLog> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString totalPoint MEMBER m_totalPoint NOTIFY changed)
    Q_PROPERTY(QString remainPoint MEMBER m_remainPoint NOTIFY changed)
    Q_PROPERTY(QString totalRefund MEMBER m_totalRefund NOTIFY changed)
    Q_PROPERTY(QString bankInfo MEMBER m_bankInfo NOTIFY changed)
    Q_PROPERTY(QString bankAccountName MEMBER m_bankAccountName NOTIFY changed)
    /// Each line: date, amount.
    Q_PROPERTY(QVariantList logs MEMBER m_logs NOTIFY changed)
public:
    /// Opens hidden, and shows once the refund log comes; a later opening reuses a popup still waiting.
    static Popup_PaybackLog* Create();
    void Init(const ThPacket::Promotion::PaybackWithdrawalInfoAck& ack);
    Q_INVOKABLE void OnClickConfirm() { close(); }

    /// A line of the log: its date and its amount.
    static QVariantMap LogItem(const ThPacket::Promotion::PaybackWithdrawalLog& log);

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true)->RemoveBackgroundCallBack(); }

    QString m_totalPoint;
    QString m_remainPoint;
    QString m_totalRefund;
    QString m_bankInfo;
    QString m_bankAccountName;
    QVariantList m_logs;
};
