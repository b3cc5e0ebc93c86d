#pragma once

#include "engine/GameClock.h"
#include "operations/Ports.h"
#include "services/store/Popup_UGUI_HotDeal.h"
#include "ui/popup/PopupCreator.h"

/// Keeps the server's latest hot deal, and shows it in its popup.
class HotDealPopupDisplay : public HotDealDisplay {
public:
    void setEvent(const Event& event) override {
        m_event = event;
        m_endTime = GameClock::now() + event.remainSecond;
    }

    void openPopup() override {
        PopupCreator::CreatePopup<Popup_UGUI_HotDeal>()->Init(m_event.title, m_event.productIndex, m_endTime);
    }

protected:
    /// When the latest deal ends, on the game clock.
    double endTime() const { return m_endTime; }

private:
    Event m_event;
    double m_endTime = 0;
};
