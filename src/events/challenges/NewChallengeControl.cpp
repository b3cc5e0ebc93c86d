/*
 * Holds whether home's challenge icon shows, and opens the challenges on a click.
 */
#include "events/challenges/NewChallengeControl.h"

#include "events/challenges/Popup_NewChallenge.h"

void NewChallengeControl::Init(bool on) {
    m_isShown = on;
    emit changed();
}

void NewChallengeControl::OnClickNewChellenge() {
    Popup_NewChallenge::Create();
}
