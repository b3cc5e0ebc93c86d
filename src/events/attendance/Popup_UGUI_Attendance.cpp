/*
 * Fills the attendance popup, books the day's reward and loyalty points into the local account,
 * and holds the popup shut until its effect is over. Init() does the booking and starts Play(),
 * which brings the stamp down and hands on to OnCompleteEffect(). From there
 * EnableCloseEvent(true) is reached directly or, on the last day, through the chest's callback. A
 * level gained in Init() is remembered until that moment and celebrated then.
 */
#include "events/attendance/Popup_UGUI_Attendance.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "events/attendance/Popup_VIP.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "operations/Log.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "services/ads/AppLovinMaxManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ItemTable.h"
#include "tables/progress/AttendanceTable.h"
#include "tables/progress/VIPLevelTable.h"
#include "ui/sound/SoundManager.h"

namespace {

QString emojiOf(int itemIndex) {
    if (ItemTable::IsRuby(itemIndex))
        return "💎";
    if (ItemTable::IsGoldKey(itemIndex))
        return "🔑";
    return "🎁";
}

} // namespace

Popup_UGUI_Attendance::Popup_UGUI_Attendance() {
    AllowCancelClose = true;
}

void Popup_UGUI_Attendance::InitInstance() {
    top()->Init(true, false, true);
    // Locked from the start; only the end of the effect unlocks it.
    EnableCloseEvent(false);
}

QString Popup_UGUI_Attendance::amountText(int count) {
    return format("<size=75%>x<size=100%>{0}", count);
}

void Popup_UGUI_Attendance::Init(int attendanceDay, int attendanceGainVIPPoint) {
    if (attendanceDay < 1) {
        Packet::Log::ClientLog("attendanceDay : 0", {}, ThPacket::Log::ClientLogType::Error);
        attendanceDay = 1;
    }
    m_showsAd = false;
    const auto& rows = AttendanceTable::GetItemList();
    // With 7 rows, day 9 becomes 7. With no rows the day stays 1 and the range 0, which
    // IsLastDay() counts as the last day.
    m_AttendanceRange = int(rows.size());
    // A day beyond the table shows as its last, so that the popup still closes.
    m_AttendanceDay = std::min(attendanceDay, std::max(1, m_AttendanceRange));
    m_days.clear();
    // On day 3, days 1 and 2 are stamped and day 3 is today. Today's own stamp is not in the list:
    // it follows m_stamped, which Play() sets later.
    for (int i = 0; i < rows.size(); ++i) {
        const int day = i + 1;
        m_days.append(QVariantMap{{"day", day},
                                  {"emoji", emojiOf(rows[i]->itemIndex)},
                                  {"amount", amountText(rows[i]->itemCount)},
                                  {"stamped", day < m_AttendanceDay},
                                  {"today", day == m_AttendanceDay}});
    }
    takeReward();
    setLoyalty(attendanceGainVIPPoint);
    // Comes after setLoyalty(), which may have switched the loyalty display on. Points and level
    // rewards are booked in either case; only the display is dropped, and the ad offer can appear
    // only then.
    if (!Popup_VIP::IsShown()) {
        m_showsLoyalty = false;
        m_showsAd = MyAccount::IsADUser();
    }
    emit changed();
    // Started after the cells are announced, so the stamp has a filled popup to fall on.
    m_EffectCoroutine = Play();

    if (const auto today = AttendanceTable::GetAttendanceRewardItem(m_AttendanceDay)) {
        AnalyticsManager::Instance().logUserAction(
            "Attendance",
            {{"Attendance Count", m_AttendanceDay},
             {"Reward Type", ItemTable::IsRuby(today->itemIndex) ? "Ruby" : "Gold Key"},
             {"Reward Count", today->itemCount}},
            false);
    }
}

void Popup_UGUI_Attendance::takeReward() {
    // The server has paid the day's reward with the answer that brought the attendance, after the account's.
    const auto today = AttendanceTable::GetAttendanceRewardItem(m_AttendanceDay);
    if (today)
        MyAccount::AddPaid({.itemIndex = today->itemIndex, .itemCount = today->itemCount});
}

// Books the points and the rewards of every level crossed, then prepares the gauge. Without
// account data nothing is booked; without a gauge the booking stands and only the display is left
// out.
void Popup_UGUI_Attendance::setLoyalty(int gained) {
    const auto account = MyAccount::AccountData();
    if (!account)
        return;
    // Read before the account is overwritten, as both level checks need the old and the new total:
    // 90 points and 20 gained are compared as 90 and 110.
    const int before = account->VIPPoint;
    const int points = before + gained;
    m_IsVIPLevelUp = VIPLevelTable::IsLevelUp(before, points);
    account->VIPPoint = points;
    // The server paid every level that the points crossed with the same answer, whether or not a popup celebrates.
    for (const UserItemInfo& reward : Popup_VIP::RewardsCrossed(before, points))
        MyAccount::AddPaid(reward);
    const auto gauge = Popup_VIP::GaugeOf(points);
    if (!gauge)
        return;
    m_showsLoyalty = true;
    m_loyaltyFraction = gauge->fraction;
    m_loyaltyPoints = gauge->points;
    m_currentLevel = gauge->currentLevel;
    m_nextLevel = gauge->nextLevel;
}

// The stamp falls after 1 s and the effect ends 2 s later, so on an ordinary day the popup can be
// closed after 3 s.
Routine Popup_UGUI_Attendance::Play() {
    co_await seconds(StampDelay);
    m_stamped = true;
    emit changed();
    SoundManager::Instance().PlaySFX("10");
    co_await seconds(StampSeconds);
    OnCompleteEffect();
}

void Popup_UGUI_Attendance::OnCompleteEffect() {
    if (!IsLastDay()) {
        EnableCloseEvent(true);
        return;
    }
    // The popup stays locked while the chest is open; the callback, bound to this popup, unlocks
    // it.
    Popup_UGUI_TreasureChest::OpenFromServer(TreasureChestType::AttendanceBonus, this,
                                             {this, [this] { EnableCloseEvent(true); }});
}

void Popup_UGUI_Attendance::EnableCloseEvent(bool on) {
    m_canClose = on;
    top()->Init(on, false, true);
    emit changed();
    // Locking leaves the mark alone, and the first unlocking spends it, so a level is celebrated
    // once even if unlocking is repeated.
    if (on && std::exchange(m_IsVIPLevelUp, false)) {
        if (const auto level = VIPLevelTable::GetLevelInfo(Popup_VIP::points()))
            Popup_VIPLevelUp::Create(level->rewardItemList);
    }
}

void Popup_UGUI_Attendance::OnClickClose() {
    if (m_canClose)
        close();
    else
        keepBackKey();
}

void Popup_UGUI_Attendance::OnClickAds() {
    // The offer is locked along with closing, so an ad can't cut the stamp or the chest short.
    if (!m_canClose)
        return;
    // With no ad to be had the offer stays, to be taken once one has come: the attendance does not open again today.
    if (AppLovinMaxManager::Instance().ShowAD(ADRewardType::BonusAttendance))
        close();
}
