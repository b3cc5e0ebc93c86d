/*
 * Starts the quiz manager with the scene and hands the same singleton to QML, so the scene holds
 * no quiz state itself.
 */
#pragma once

#include "engine/SceneManager.h"
#include "games/quizquiz/QuizQuizManager.h"

/// The scene "QuizQuiz", of the matched word quiz.
class QuizQuizScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuizQuizManager* manager READ manager CONSTANT)
public:
    static constexpr auto Name = "QuizQuiz";

    void Start() override { manager()->Start(); }

private:
    static QuizQuizManager* manager() { return &QuizQuizManager::Instance(); }
};
