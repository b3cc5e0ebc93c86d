#include "home/bars/HotDealControl.h"

#include "engine/GameClock.h"
#include "model/MyAccount.h"
#include "model/VersionInfo.h"
#include "operations/Ports.h"
#include "protocol/Common.h"
#include "services/store/Popup_UGUI_HotDeal.h"

void HotDealControl::Init(double endTime) {
    m_countdown.stop();
    const bool hasEventProduct = MyAccount::HasFlag(UserInfoExFlag::ApplyEventSubsProduct) ||
                                 MyAccount::HasFlag(ContentsNoticeFlag::InAppPurchaseEvent);
    if (!hasEventProduct || VersionInfo::Instance().inProgressReview)
        return Hide();
    m_countdown = countDown(endTime);
}

void HotDealControl::Hide() {
    m_countdown.stop();
    m_shown = false;
    emit changed();
}

void HotDealControl::OnClickHotDeal() {
    HotDealDisplay::get().openPopup();
}

Routine HotDealControl::countDown(double endTime) {
    while (GameClock::now() < endTime) {
        m_shown = true;
        m_remainTime = Popup_UGUI_HotDeal::timeLeft(endTime);
        emit changed();
        co_await seconds(1);
    }
    m_shown = false;
    emit changed();
}
