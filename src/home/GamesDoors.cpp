#include "home/GamesDoors.h"

#include "games/hub/Popup_UGUI_QuizMain.h"

void GamesDoors::openQuizHub() {
    Popup_UGUI_QuizMain::Create();
}

bool GamesDoors::isQuizHubOpen() const {
    return Popup_UGUI_QuizMain::Exists();
}
