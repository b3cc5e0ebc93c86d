#include "services/store/Popup_UGUI_HotDeal.h"

#include "core/Format.h"
#include "engine/GameClock.h"
#include "services/store/InAppController.h"
#include "services/store/Popup_PremiumWebView.h"

void Popup_UGUI_HotDeal::Init(const QString& title, int productIndex, double endTime) {
    top()->Init(true, false, true);
    m_title = title;
    m_productIndex = productIndex;
    m_countdown.stop();
    m_countdown = countDown(endTime);
}

Routine Popup_UGUI_HotDeal::countDown(double endTime) {
    while (GameClock::now() < endTime) {
        m_remainTime = timeLeft(endTime);
        emit changed();
        co_await seconds(1);
    }
    close();
}

QString Popup_UGUI_HotDeal::timeLeft(double endTime) {
    const std::chrono::hh_mm_ss left(std::chrono::seconds(std::lround(endTime - GameClock::now())));
    return format("{0:D2}:{1:D2}:{2:D2}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

void Popup_UGUI_HotDeal::OnClickBuy() {
    if (m_productIndex == 0)
        Popup_PremiumWebView::Create(Popup_PremiumWebView::FunnelType::EventSale);
    else
        InAppController::Purchase(QString::number(m_productIndex));
}
