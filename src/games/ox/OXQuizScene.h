/*
 * Ties the scene to the single OXQuizManager instance: starting the scene starts a run, and QML
 * reaches the same object through `manager`.
 */
#pragma once

#include "engine/SceneManager.h"
#include "games/ox/OXQuizManager.h"

/// The scene "OXQuiz", of the true-or-false quiz.
class OXQuizScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OXQuizManager* manager READ manager CONSTANT)
public:
    static constexpr auto Name = "OXQuiz";

    void Start() override { manager()->Start(); }

private:
    static OXQuizManager* manager() { return &OXQuizManager::Instance(); }
};
