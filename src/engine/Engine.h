#pragma once

#include "engine/GameClock.h"
#include "engine/Moments.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Views.h"

/// One run of the game: the clock, routines, views, scenes and every single instance. Destroying it leaves nothing
/// behind, so that another can follow in the same process.
class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(GameClock::Mode mode = GameClock::Mode::RealTime);
    ~Engine() override;

    static bool exists();
    static Engine& instance();

    static Views& views() { return instance().m_views; }
    static SceneManager& scenes() { return instance().m_scenes; }
    static Moments& moments() { return instance().m_moments; }

    /// Takes an object that outlives scenes.
    void keep(QObject* object) { m_keptObjects.adopt(object); }

    /// The first step of shutting down: destroys the popups and the scene.
    void closeScreens();

    /// The game is paused while it is out of sight: minimised, or behind another app on a phone.
    bool isPaused() const { return m_isPaused; }
    void setPaused(bool isPaused);

signals:
    void paused();
    void resumed();
    /// The run is ending. Whoever holds views outside a scene destroys them now.
    void shuttingDown();

private:
    Moments m_moments;
    GameClock m_clock;
    Scheduler m_scheduler{m_clock};
    Views m_views;
    SceneManager m_scenes{m_views};
    ObjectPool m_keptObjects;
    bool m_isPaused = false;
};
