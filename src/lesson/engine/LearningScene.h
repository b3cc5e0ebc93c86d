#pragma once

#include "engine/SceneManager.h"
#include "lesson/engine/LearningManager.h"

/// The scene "Learning", in which one card follows another.
class LearningScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LearningManager* manager READ manager CONSTANT)
public:
    static constexpr auto Name = "Learning";

    void Start() override;

private:
    static LearningManager* manager() { return &LearningManager::Instance(); }
};
