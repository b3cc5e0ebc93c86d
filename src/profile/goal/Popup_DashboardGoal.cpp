/*
 * Keeps the chosen count in Count, whether it comes from a preset or from the free count, and
 * sends it on completion. The free count is remembered apart in m_FreeCount, so picking a preset
 * doesn't lose it. The up and down buttons work only while the free count is on.
 */
#include "profile/goal/Popup_DashboardGoal.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "operations/User.h"
#include "protocol/Login.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

Popup_DashboardGoal* Popup_DashboardGoal::Create(int goalCardCount) {
    auto* popup = PopupCreator::CreatePopup<Popup_DashboardGoal>();
    if (popup)
        popup->Init(goalCardCount);
    return popup;
}

void Popup_DashboardGoal::Init(int goalCardCount) {
    Count = goalCardCount;
    m_isFree = !m_Data.contains(goalCardCount);
    // With a preset such as 12 the free count starts at 100; a count such as 70 becomes the free
    // count itself.
    SetFreeCount(m_isFree ? goalCardCount : m_DefaultFree);
}

void Popup_DashboardGoal::SetFreeCount(int count) {
    m_FreeCount = count;
    m_freeText = format(StringTable::GetString("ui_text_count"), format("{0:N0}", count));
    emit changed();
}

void Popup_DashboardGoal::OnTogglePreset(int index) {
    if (index < 0 || index >= m_Data.size())
        return;
    m_isFree = false;
    Count = m_Data[index];
    emit changed();
}

void Popup_DashboardGoal::OnToggleFree(bool value) {
    m_isFree = value;
    if (value)
        Count = m_FreeCount;
    emit changed();
}

void Popup_DashboardGoal::OnClickUP() {
    if (!m_isFree)
        return;
    Count += m_SetUnit;
    SetFreeCount(Count);
}

void Popup_DashboardGoal::OnClickDown() {
    if (!m_isFree)
        return;
    // Stops at the minimum: 52 goes to 50, not 47.
    Count = std::max(Count - m_SetUnit, m_MinFree);
    SetFreeCount(Count);
}

void Popup_DashboardGoal::OnClickComplete() {
    Packet::User::ChangeDailyGoalCardCountNtf(Count);
    if (const auto account = MyAccount::AccountData())
        account->dailyGoalCardCount = Count;
    // Raised before close(), so whatever runs on closing finds it set.
    Set = true;
    close();
}
