/*
 * Starts the word-jump game with the scene by calling Init() on the shared VocaJumpManager, the
 * same object that QML reaches through the manager property.
 */
#pragma once

#include "engine/SceneManager.h"
#include "games/jump/VocaJumpManager.h"

/// The scene "VocaJump", of the word-jump game.
class VocaJumpScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VocaJumpManager* manager READ manager CONSTANT)
public:
    static constexpr auto Name = "VocaJump";

    void Start() override { manager()->Init(); }

private:
    static VocaJumpManager* manager() { return &VocaJumpManager::Instance(); }
};
