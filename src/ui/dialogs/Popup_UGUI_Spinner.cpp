/*
 * Keeps a count of the busy signs on show and tells every BusyScreen when it leaves or reaches
 * zero. A spinner counts its sign once as it shows, and takes it off as it hides or is destroyed.
 */
#include "ui/dialogs/Popup_UGUI_Spinner.h"

#include "ui/popup/PopupCreator.h"

BusyScreen::BusyScreen() {
    s_screens.append(this);
}

BusyScreen::~BusyScreen() {
    s_screens.removeOne(this);
}

void BusyScreen::countSign(bool isShown) {
    const bool wasShown = isSignShown();
    s_signs += isShown ? 1 : -1;
    // When a second spinner overlaps the first, the count runs 1, 2, 1, 0 and only the first and
    // last steps are announced.
    if (isSignShown() != wasShown)
        for (BusyScreen* screen : s_screens)
            emit screen->changed();
}

Popup_UGUI_Spinner* Popup_UGUI_Spinner::Create(bool isBackground, double delay) {
    auto* spinner = PopupCreator::CreatePopup<Popup_UGUI_Spinner>();
    spinner->Init(isBackground, delay);
    return spinner;
}

void Popup_UGUI_Spinner::Init(bool isBackground, double delay) {
    m_isDimmed = isBackground;
    // A later Init with a delay hides a sign that already shows.
    showSign(delay <= 0);
    // A delay that is already running stands, or a chain of requests would keep the sign hidden.
    if (delay > 0 && !m_delay.isRunning())
        m_delay = after(this, delay, [this] { showSign(true); });
}

Popup_UGUI_Spinner::~Popup_UGUI_Spinner() {
    if (m_isSignShown)
        BusyScreen::countSign(false);
}

void Popup_UGUI_Spinner::showSign(bool isShown) {
    if (std::exchange(m_isSignShown, isShown) != isShown)
        BusyScreen::countSign(isShown);
    emit changed();
}
