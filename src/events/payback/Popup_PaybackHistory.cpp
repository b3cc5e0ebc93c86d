/*
 * Fills the popups for the weekly history, a reviewer's comment and the refund log. The history is
 * requested first and its popup made from the answer, whereas the log's popup is made first and
 * stays hidden until its answer fills it. The comment's popup needs no request, as its caller
 * brings the text.
 */
#include "events/payback/Popup_PaybackHistory.h"

#include "core/Format.h"
#include "operations/Payback.h"
#include "protocol/Promotion.h"
#include "tables/StringTable.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Promotion;

void Popup_PaybackHistory::Create(const PopupBaseImpl* from) {
    // No history popup exists yet to receive the answer, so the popup manager stands as the
    // receiver.
    Packet::Payback::PaybackMissionInfoRequest(
        {&PopupBaseManager::Instance(),
         [asked = AskedFrom(from)](const std::shared_ptr<PaybackWeeklyMissionInfoAck>& ack) {
             if (!ack || asked.isLeft())
                 return;
             if (auto* popup = PopupCreator::CreatePopup<Popup_PaybackHistory>())
                 popup->Init(*ack);
         }});
}

void Popup_PaybackHistory::Init(const PaybackWeeklyMissionInfoAck& ack) {
    MissionItems.fill(ack.missionList);
    const int index = Target(MissionItems);
    // Row 0 is where the list starts, and also what Target() gives when nothing waits, so neither
    // case scrolls.
    if (index >= 1)
        m_jump = after(this, JumpDelay, [this, index] { emit jumpToTarget(index); });
}

int Popup_PaybackHistory::Target(const MissionList& missions) {
    // Walks from the end, so the latest match wins: with states approved, feedback, open, not
    // ready, the result is row 2.
    for (int row = missions.size() - 1; row >= 0; --row) {
        const int state = missions.at(row)->property("state").toInt();
        if (state == int(PaybackMissionState::InProgress) || state == int(PaybackMissionState::AdminFeedback))
            return row;
    }
    return 0;
}

Popup_PaybackFeedback* Popup_PaybackFeedback::Create(const QString& message) {
    auto* popup = PopupCreator::CreatePopup<Popup_PaybackFeedback>();
    if (popup) {
        popup->m_message = message;
        // The message is set after the popup is made, so QML must be told to read it again.
        emit popup->changed();
    }
    return popup;
}

Popup_PaybackLog* Popup_PaybackLog::Create() {
    auto* popup = PopupCreator::CreatePopup<Popup_PaybackLog>();
    if (!popup)
        return nullptr;
    popup->setActive(false);
    Packet::Payback::PaybackWithdrawalInfoRequest(
        {popup, [popup](const std::shared_ptr<PaybackWithdrawalInfoAck>& ack) {
             if (!ack)
                 return;
             popup->setActive(true);
             popup->Init(*ack);
         }});
    return popup;
}

void Popup_PaybackLog::Init(const PaybackWithdrawalInfoAck& ack) {
    m_bankInfo = StringTable::GetString("ui_text_payback_bank") + " : " + *ack.bankName;
    m_bankAccountName = StringTable::GetString("ui_text_payback_bankaccountname") + " : " + *ack.bankAccountName;
    m_totalPoint = format("{0:N0}", *ack.savedCash);
    m_totalRefund = format("{0:N0}", *ack.withdrawnCash);
    // Widened first, so the subtraction runs in 64 bits: 50000 saved and 30000 withdrawn leave
    // 20000.
    m_remainPoint = format("{0:N0}", qint64{*ack.savedCash} - *ack.withdrawnCash);
    // A reused popup may be filled again; without this its lines would appear twice.
    m_logs.clear();
    for (const PaybackWithdrawalLogPtr& log : ack.withdrawlLogList) {
        if (log)
            m_logs.append(LogItem(*log));
    }
    emit changed();
}

QVariantMap Popup_PaybackLog::LogItem(const PaybackWithdrawalLog& log) {
    return {{"date", paybackDay(log.completeDate).toString("yyyy-MM-dd")},
            {"amount", format("{0:N0}", *log.savedCash)}};
}
