#pragma once

#include "app/Options.h"
#include "core/Port.h"
#include "engine/Engine.h"
#include "engine/RunningGame.h"
#include "ui/GameWindow.h"

/// One run of the game: the engine, the features plugged together, and the window.
class Game {
public:
    /// Gives null, and a sentence for the user in `error`, if the options cannot be carried out.
    static std::unique_ptr<Game> create(const Options& options, GameClock::Mode clockMode, QString& error);
    ~Game();

    /// Starts the root object and the first scene.
    void start();

    GameWindow& window() { return *m_window; }

private:
    explicit Game(GameClock::Mode clockMode);

    void openLink(const QString& link);

    Engine m_engine;
    Plugs m_plugs;
    std::unique_ptr<GameWindow> m_window;
    RunningGame m_listener;
};
