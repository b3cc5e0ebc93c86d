/*
 * Sends requests for the quiz hub, the contest and the battle on to what opens them; the battle
 * loads a level instead of a popup.
 */
#include "home/GamesDoors.h"

#include "games/hub/Popup_UGUI_QuizMain.h"
#include "games/quizquiz/ContestDoors.h"
#include "navigation/LoadLevelController.h"

void GamesDoors::openQuizHub() {
    Popup_UGUI_QuizMain::Create();
}

bool GamesDoors::isQuizHubOpen() const {
    return Popup_UGUI_QuizMain::Exists();
}

void GamesDoors::openContest(const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>& prepare) {
    ContestDoors::openContest(prepare);
}

void GamesDoors::openBattle() {
    LoadLevelController::LoadLevelInBattle();
}
