/*
 * Shows where the tutorial stands, and on the next button closes and, if the tutorial is running,
 * hands the chosen parts to it and to the account before it moves on.
 */
#include "avatar/creation/Popup_SelectAvatar.h"

#include "model/MyAccount.h"

void Popup_SelectAvatar::Init(bool showNextButton, bool showPreviousButton, int step) {
    m_showsNext = showNextButton;
    m_showsPrevious = showPreviousButton;
    m_step = step;
    m_stepCount = AvatarTutorial::get().totalStepCount();
    // Sent once, after all four fields are set, so no view sees a new step with an old count.
    emit changed();
}

void Popup_SelectAvatar::OnClickClose() {
    close();
    AvatarTutorial& tutorial = AvatarTutorial::get();
    if (!tutorial.isRunning())
        return;
    // The parts first: the tutorial's next step may be the one that saves them.
    tutorial.keepParts(chosenItems());
    MyAccount::SetEquipItems(chosenItems());
    tutorial.next();
}

void Popup_SelectAvatar::OnClickPrevious() {
    if (AvatarTutorial::get().isRunning())
        AvatarTutorial::get().back();
}
