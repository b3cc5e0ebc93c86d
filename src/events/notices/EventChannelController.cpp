#include "events/notices/EventChannelController.h"

#include "engine/Routine.h"
#include "events/attendance/Popup_UGUI_Attendance.h"
#include "events/attendance/Popup_VIP.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "operations/User.h"
#include "profile/plan/QuietHome.h"
#include "profile/report/Popup_UGUI_ReportCard.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "services/remote/GroupTestManager.h"
#include "tables/progress/VIPLevelTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <memory>

namespace {

bool isSet(qint32 word, ContentsNoticeFlag bit) {
    return (word >> int(bit)) & 1;
}

void clear(ContentsNoticeFlag bit) {
    MyAccount::SetContentsNoticeFlag(bit, false);
}

/// Opens the day's attendance, once: the bit and the pending attendance go with it.
void openAttendance() {
    PendingAttendance& pending = PendingAttendance::Instance();
    const auto contents = MyAccount::ContentsInfo();
    const int stored = contents ? *contents->attendanceCount : 0;
    const int day = stored != 0 ? stored : pending.s_AttendanceCount;
    const int gained = contents ? *contents->attendanceGainVIPPoint : 0;
    if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Attendance>())
        popup->Init(day, gained);
    pending.s_EnableAttendance = false;
    pending.s_AttendanceCount = 0;
    clear(ContentsNoticeFlag::AttendanceBonus);
}

/// The card waits for home: an answer that comes only once the learner has gone on from the home it was asked in, to a
/// lesson, a battle or an exam, or by signing out, opens nothing, and nor does a card still queued then. The new week's
/// bit stays set until the card has opened, also when the course info is replaced meanwhile, as by a change of course,
/// so that the next arrival home asks for it again.
void queueReportCard(const AskedFrom& asked, const std::shared_ptr<ThPacket::User::LMSLogDataAck>& ack) {
    // Home's notices may have asked twice, as when a guide ended: an answer that comes once the card has opened opens
    // no second one.
    if (asked.isSceneLeft() || !MyAccount::HasFlag(ContentsNoticeFlag::NewWeeklyStart))
        return;
    PopupCreator::CreateSequencePopup<Popup_UGUI_ReportCard>(
        ack, {&PopupBaseManager::Instance(), [ack] {
                  if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_ReportCard>(ack)) {
                      popup->Init(DatePeriodType::Weekly, false, false, true);
                      clear(ContentsNoticeFlag::NewWeeklyStart);
                  }
              }});
}

/// Tells of the new week once. Its bit stays set until the card opens, also on the course info that replaces the one
/// that brought it, while home's notices may run again, as when a guide ends or at the next arrival.
void tellOfNewWeek() {
    if (MyAccount::IsNewWeekTold())
        return;
    MyAccount::SetNewWeekTold();
    Popup_ToastMessage::showString("noti_24002");
}

qint32 noticeWord() {
    const auto contents = MyAccount::ContentsInfo();
    return contents ? *contents->contentsNoticeFlag : 0;
}

/// The seven-day plan's steps, each once home is quiet. The server tells of the plan's end once only, on a new day's
/// first arrival, whose attendance is open by then: the steps wait for the arrival's boxes to be closed, on the home
/// that they were told on. The plan that its bit opens does not wait behind the end's guide, and the bit goes only once
/// the plan has opened. A home left first keeps the bits for the next arrival.
Routine takePlanStepsOnceQuiet(const PopupBaseManager* popups, AskedFrom asked) {
    if (isSet(noticeWord(), ContentsNoticeFlag::SevenDaysPlanEnd)) {
        co_await QuietHome::wait(popups, asked);
        // Another look at the notices on this home may have waited beside this one and told the end already.
        if (asked.isSceneLeft() || !isSet(noticeWord(), ContentsNoticeFlag::SevenDaysPlanEnd))
            co_return;
        // The server tells every learner whose first week is over; only those of the plan's trial had a plan to end.
        if (GroupTestManager::Instance().isInSevenDayPlanTrial())
            HomeEvents::get().startDailyMissionGuide();
        clear(ContentsNoticeFlag::SevenDaysPlanEnd);
        if (!QuietHome::isQuiet())
            co_return;
    }
    if (isSet(noticeWord(), ContentsNoticeFlag::SevenDaysPlanPopup))
        HomeEvents::get().openDailyPlan(true,
                                        Callback<>::permanent([] { clear(ContentsNoticeFlag::SevenDaysPlanPopup); }));
}

} // namespace

namespace EventChannelController {

void InitNoticeEvent() {
    ProcessEvent();
}

void ProcessEvent() {
    const qint32 word = noticeWord();
    const auto contents = MyAccount::ContentsInfo();
    const PendingAttendance& pending = PendingAttendance::Instance();

    HomeEvents::get().offerFriendNews();

    if (isSet(word, ContentsNoticeFlag::NewWeeklyStart)) {
        tellOfNewWeek();
        Packet::User::LMSLogDataReq(
            DatePeriodType::Weekly, true,
            {&PopupBaseManager::Instance(), [asked = AskedFrom()](const auto& ack) { queueReportCard(asked, ack); }});
    }

    const int day = contents ? *contents->attendanceCount : 0;
    if ((isSet(word, ContentsNoticeFlag::AttendanceBonus) || pending.s_EnableAttendance) &&
        (day != 0 || pending.s_AttendanceCount != 0)) {
        static const Callback<> open = Callback<>::permanent(&openAttendance);
        PopupCreator::CreateSequencePopup<Popup_UGUI_Attendance>({}, open);
    }

    if (isSet(word, ContentsNoticeFlag::AttendanceEvent) && !HomeEvents::get().isCardRoomWaiting()) {
        HomeEvents::get().showAttendanceEvent();
        clear(ContentsNoticeFlag::AttendanceEvent);
    }

    if (isSet(noticeWord(), ContentsNoticeFlag::VIPLevelUp)) {
        if (const auto level = VIPLevelTable::GetLevelInfo(Popup_VIP::points()))
            Popup_VIPLevelUp::Create(level->rewardItemList);
    }

    if (isSet(noticeWord(), ContentsNoticeFlag::SevenDaysPlanEnd) ||
        isSet(noticeWord(), ContentsNoticeFlag::SevenDaysPlanPopup))
        takePlanStepsOnceQuiet(&PopupBaseManager::Instance(), AskedFrom());
}

} // namespace EventChannelController
