#include "games/pause/UnitGame.h"

#include "games/pause/Popup_QuizPause.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"

void UnitGame::pause(bool withPenalty) {
    if (isPaused() || !isRunning())
        return;
    // The back key has taken the entry already; the button leaves it, and the box gives it back once.
    AndroidBackButton::RemoveAction(pauseAction());
    if (withPenalty)
        PausePenalty();
    SetPause(true);
    PopupCreator::CreatePopup<Popup_QuizPause>();
}
