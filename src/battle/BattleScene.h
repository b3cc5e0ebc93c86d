/*
 * Starting the scene enters the lobby without an immediate search. QML reaches the lobby and the
 * game through two constant properties, which hand out the singletons rather than members of the
 * scene.
 */
#pragma once

#include "battle/BattleGameManager.h"
#include "battle/BattleManager.h"
#include "engine/SceneManager.h"

/// The scene "Battle": the lobby, the arena and the battle itself.
class BattleScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BattleManager* lobby READ lobby CONSTANT)
    Q_PROPERTY(BattleGameManager* game READ game CONSTANT)
public:
    static constexpr auto Name = "Battle";

    void Start() override { lobby()->Init(false); }

private:
    static BattleManager* lobby() { return &BattleManager::Instance(); }
    static BattleGameManager* game() { return &BattleGameManager::Instance(); }
};
