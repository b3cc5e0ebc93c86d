/*
 * Opens the word quiz as contest or practice, writing the mode into the shared settings before the
 * level loads, and passes time spent away to a game.
 */
#include "games/quizquiz/ContestDoors.h"

#include "games/quizquiz/QuizQuizManager.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Quiz.h"

void ContestDoors::openContest(const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>& prepare) {
    QuizQuizInfo::Settings& settings = QuizQuizInfo::settings();
    settings.takePreparation(prepare);
    settings.s_Type = QuizQuizInfo::PlayType::Challenge;
    LoadLevelController::LoadLevelInQuizQuiz();
}

void ContestDoors::openPractice() {
    QuizQuizInfo::settings().s_Type = QuizQuizInfo::PlayType::Bootcamp;
    LoadLevelController::LoadLevelInQuizQuiz();
}

void ContestDoors::paused(int seconds) {
    // Asked first, so that time away with no quiz open is simply dropped.
    if (QuizQuizManager::Exists())
        QuizQuizManager::Instance().Pause(seconds);
}
