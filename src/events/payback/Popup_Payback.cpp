/*
 * Opens the event's main popup, fills it from the server's progress answer and leads on to the
 * calendar, the history and the refund log. Create() checks that the learner has joined, asks for
 * the progress and passes the answer to Init(), which turns it into the texts and flags that QML
 * reads. Init() also keeps the answer in Info, which the banner's click reads later. The calendar
 * and the history are opened from answers of their own.
 */
#include "events/payback/Popup_Payback.h"

#include "core/Format.h"
#include "engine/Device.h"
#include "events/payback/Popup_PaybackCalendar.h"
#include "events/payback/Popup_PaybackHistory.h"
#include "events/payback/Popup_PaybackPrivacy.h"
#include "model/MyAccount.h"
#include "operations/Payback.h"
#include "protocol/Promotion.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Promotion;

namespace {

/// From this week on the lower group, with the refund log, may show.
constexpr int RefundFromWeek = 4;

// The default text also covers PaybackProgressState::None, for which Init() still asks for a text
// but hides it through m_statusShown. A completed refund of 0 has wording of its own.
QString refundStatus(const PaybackProgressInfoAck& info) {
    switch (*info.paybackState) {
    case PaybackProgressState::PaybackWaiting:
        return StringTable::GetString("ui_text_payback_status_refund_inprogress");
    case PaybackProgressState::PaybackComplete:
        return StringTable::GetString(info.paybackCash == 0 ? "ui_text_payback_status_refund_complete_0"
                                                            : "ui_text_payback_status_refund_complete");
    default: return StringTable::GetString("ui_text_payback_apply");
    }
}

} // namespace

void PaybackEventControl::Init() {
    m_shown = MyAccount::IsPaybackJoined();
    emit changed();
}

void PaybackEventControl::OnClickPayback() {
    Popup_Payback::Create();
    AnalyticsManager::Instance().LogEvent("Click_PaybackEventIcon", true, false, true, true);
}

Popup_Payback* Popup_Payback::Create() {
    if (!IsJoined())
        return nullptr;
    // An open popup stays as it is, and is filled again when the answer comes; a new one waits hidden for it.
    const bool wasOpen = Exists();
    auto* popup = PopupCreator::CreatePopup<Popup_Payback>();
    if (!popup)
        return nullptr;
    if (!wasOpen)
        popup->setActive(false);
    Packet::Payback::PaybackProgressInfoRequest(
        {popup, [popup, wasOpen](const std::shared_ptr<PaybackProgressInfoAck>& ack) {
             if (!ack) {
                 // Without an answer, a popup made for this request would stay hidden for good, so
                 // it is closed. One that was already open keeps showing its last contents.
                 if (!wasOpen)
                     popup->closeImmediately();
                 return;
             }
             popup->setActive(true);
             popup->Init(ack);
         }});
    return popup;
}

void Popup_Payback::OpenThen(const Callback<>& whenClosed) {
    Popup_Payback* popup = Create();
    // Null means either that the learner has not joined or that no popup could be made. In both
    // cases no popup will close later to run the callback, so it runs here.
    if (!popup) {
        whenClosed();
        return;
    }
    popup->OnDestroyCallback = whenClosed;
}

bool Popup_Payback::IsJoined() {
    return MyAccount::IsPaybackJoined();
}

void Popup_Payback::InitInstance() {
    top()->Init(false, false, true)->RemoveBackgroundCallBack();
}

void Popup_Payback::Init(const std::shared_ptr<PaybackProgressInfoAck>& info) {
    if (!info)
        return;
    // Kept whole because the banner's click and the posting form use it after this method returns.
    Info = info;
    const int week = info->weekNumber;
    m_week = format(StringTable::GetString("ui_text_weekly"), week);
    m_totalPoints = format("{0:N0}", *info->paybackCash);
    m_passTickets = format("{0:N0}", *info->dailyMissionPassTicket);
    // The lower group needs both the week and the bank details, the refund log's flag only the
    // details. With details on file, week 3 gives a hidden group and a true log flag; week 4 gives
    // both true. While details are needed, both are false in any week.
    m_lowGroupShown = week >= RefundFromWeek && !info->needBankPrivacyInfo;
    m_refundLogShown = !info->needBankPrivacyInfo;
    MissionItems.fill(info->missionList);
    m_statusShown = info->paybackState != PaybackProgressState::None;
    m_status = refundStatus(*info);
    m_noticeShown = !info->noticeStringKey->isEmpty();
    // The string table is asked only when there is a key; otherwise the text is cleared, so that a
    // notice from an earlier answer does not linger.
    m_notice = m_noticeShown ? StringTable::GetString(info->noticeStringKey) : QString();
    m_failShown = info->eventState == PaybackEventState::Fail;
    m_buttonGroupShown = week != 0;
    m_banner = info->bannerImageUrl;
    m_hasDescription = !info->descriptionPageUrl->isEmpty();
    emit changed();
    // Comes after changed(), so the popup already shows its new contents beneath the form. Each
    // answer that still carries the flag asks for the form again.
    if (info->needBasicPrivacyInfo)
        Popup_PaybackInputNotiInfo::Create();
}

void Popup_Payback::OnClickMissionPerDay() {
    const QDate today = MyAccount::ServersToday();
    Packet::Payback::PaybackDailyMissionDetailInfoRequest(
        today.year(), today.month(), {this, [](const std::shared_ptr<PaybackDailyMissionDetailInfoAck>& ack) {
                                          // The calendar is made only from an answer; without one
                                          // the click has no visible effect.
                                          if (ack)
                                              Popup_PaybackCalendar::Open(ack);
                                      }});
}

void Popup_Payback::OnClickLastWeeklyMission() {
    Popup_PaybackHistory::Create(this);
}

void Popup_Payback::OnClickWithdrawalInfo() {
    Popup_PaybackLog::Create();
}

void Popup_Payback::OnClickBanner() {
    // Info is null until the first answer has come, so it is tested before the address is read.
    if (Info && !Info->descriptionPageUrl->isEmpty())
        Device::Instance().openUrl(Info->descriptionPageUrl);
}
