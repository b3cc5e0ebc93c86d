#include "ui/dialogs/Popup_UGUI_Spinner.h"

#include "ui/popup/PopupCreator.h"

Popup_UGUI_Spinner* Popup_UGUI_Spinner::Create(bool isBackground, double delay) {
    auto* spinner = PopupCreator::CreatePopup<Popup_UGUI_Spinner>();
    spinner->Init(isBackground, delay);
    return spinner;
}

void Popup_UGUI_Spinner::Init(bool isBackground, double delay) {
    m_isDimmed = isBackground;
    showSign(delay <= 0);
    // A delay that is already running stands, or a chain of requests would keep the sign hidden.
    if (delay > 0 && !m_delay.isRunning())
        m_delay = after(this, delay, [this] { showSign(true); });
}

void Popup_UGUI_Spinner::showSign(bool isShown) {
    m_isSignShown = isShown;
    emit changed();
}
