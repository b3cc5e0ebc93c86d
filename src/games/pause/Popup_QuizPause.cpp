#include "games/pause/Popup_QuizPause.h"

#include "games/pause/UnitGame.h"
#include "ui/popup/AndroidBackButton.h"

namespace {

constexpr double ResultDelay = 1;

} // namespace

void Popup_QuizPause::InitInstance() {
    AndroidBackButton::PushCloseInfo({this, &Popup_QuizPause::close});
}

void Popup_QuizPause::OnClickResume() {
    close();
}

void Popup_QuizPause::OnClickExit() {
    if (UnitGame* game = RunningUnitGame::get()) {
        game->SetStart(false);
        game->GoToResult(ResultDelay);
    }
    close();
}

/// The back key took the game's own entry when it paused the game: a game that goes on gets it back, however the box
/// closed, and has only ever one.
void Popup_QuizPause::OnDestroy() {
    UnitGame* game = RunningUnitGame::get();
    if (!game)
        return;
    if (game->isRunning() && !AndroidBackButton::GetCloseInfo(game->pauseAction()))
        AndroidBackButton::PushCloseInfo(game->pauseAction());
    game->SetPause(false);
}
