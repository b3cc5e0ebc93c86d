/*
 * Drives the icon with a countdown routine: Init restarts it if the sale applies, Hide ends it,
 * and each tick publishes the popup's remaining time through changed.
 */
#include "home/bars/HotDealControl.h"

#include "model/MyAccount.h"
#include "model/VersionInfo.h"
#include "protocol/Common.h"
#include "services/store/Popup_UGUI_HotDeal.h"
#include "ui/popup/PopupCreator.h"

void HotDealControl::Init() {
    m_countdown.stop();
    if (!HasEventProduct() || VersionInfo::Instance().inProgressReview)
        return Hide();
    m_countdown = countDown();
}

bool HotDealControl::HasEventProduct() {
    return MyAccount::HasFlag(UserInfoExFlag::ApplyEventSubsProduct) ||
           MyAccount::HasFlag(ContentsNoticeFlag::InAppPurchaseEvent);
}

void HotDealControl::Hide() {
    // Stopped first, or the next tick would set m_shown to true again.
    m_countdown.stop();
    m_shown = false;
    emit changed();
}

void HotDealControl::OnClickHotDeal() {
    PopupCreator::CreatePopup<Popup_UGUI_HotDeal>()->Init();
}

Routine HotDealControl::countDown() {
    // A sale with no seconds left skips the loop, so the icon goes straight to hidden.
    while (Popup_UGUI_HotDeal::RemainSeconds() > 0) {
        m_shown = true;
        m_remainTime = Popup_UGUI_HotDeal::RemainTimeText();
        emit changed();
        co_await seconds(1);
    }
    m_shown = false;
    emit changed();
}
