/*
 * Runs a countdown that shows the box at its end; a start or a hide first cancels the one that is
 * running.
 */
#include "lesson/questions/effects/HintTextBoxTimer.h"

#include "model/TutorialController.h"

void HintTextBoxTimer::StartTimer() {
    if (!isTutorial())
        StartTimer(DelayTime);
}

void HintTextBoxTimer::StartTimer(double delayTime) {
    Hide();
    Timer(delayTime);
}

Routine HintTextBoxTimer::Timer(double delayTime) {
    co_await seconds(delayTime);
    // Covers a countdown started while the button was already away, since setButtonVisible() stops
    // only one that is running.
    if (m_isButtonVisible)
        Show();
}

void HintTextBoxTimer::Show() {
    m_isShow = true;
    emit shownChanged();
}

void HintTextBoxTimer::Hide() {
    stopRoutines(this);
    m_isShow = false;
    emit shownChanged();
}

void HintTextBoxTimer::setButtonVisible(bool isVisible) {
    if (std::exchange(m_isButtonVisible, isVisible) && !isVisible)
        Hide();
}
