#pragma once

#include "core/Callback.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "model/OpenUnitTry.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include <QObject>
#include <QPointer>

/// A timed game over one unit of a course, as its pause box sees it.
class UnitGame {
public:
    virtual ~UnitGame() = default;

    virtual void SetPause(bool isPause) = 0;
    virtual bool isPaused() const = 0;
    virtual void SetStart(bool isStart) = 0;
    /// Ends the run; its result shows after the delay.
    virtual void GoToResult(double delayTime) = 0;
    /// Started and not yet over: the clock runs unless the game is paused.
    virtual bool isRunning() const = 0;
    /// What the back key does while the game runs: pause it.
    virtual Callback<> pauseAction() = 0;
    /// Takes the price of a pause off the clock.
    virtual void PausePenalty() = 0;

    /// Whether a game of that unit is refused, and says so, because the classroom's quiz of the unit has a try kept
    /// that the game would take the place of, or because the score of a killed game of the unit is still on its way
    /// in from home, and would book itself into the new try.
    static bool refusesOverKeptQuiz(int unit);
    /// Pays for another try of the unit from the result screen, unless the checks above or the purse refuse it:
    /// `started` runs once the server has booked it. Too few keys, shown here or found by the server, are told as for
    /// that kind of spend.
    static void retry(QObject* owner, OpenUnitTry::Kind kind, int unit, int price, NotEnoughType type,
                      const std::function<void()>& started);
    /// Keeps the try of the unit's game of that kind that the server has just booked, before the game's scene loads:
    /// one killed before the game has started hands in what it had at the next arrival at home, as one killed later
    /// does, and the keys paid for it are not lost. Gives it, or none for the tutorial's free game, which is not kept.
    static std::optional<OpenUnitTry> keepPaidTry(OpenUnitTry::Kind kind, int unit);

protected:
    /// The game's pause button pauses it at its price; the game going out of sight (a call, another app) pauses it
    /// free, behind the same box, so that its clock stands still meanwhile and the learner loses no time for it.
    template <typename Button, typename Signal>
    void connectPause(QObject* owner, const Button* button, Signal pauseRequested) {
        QObject::connect(button, pauseRequested, owner, [this] { pause(true); });
        QObject::connect(&Engine::instance(), &Engine::paused, owner, [this] { pause(false); });
    }

    /// A game that starts while the game is away, its scene loaded behind another app or a minimised window, waits
    /// paused behind the box, as one that was running would.
    void pauseIfAway();

    /// The device keeps the paid try from its start, with its score at each point, until its result is taken: a game
    /// killed meanwhile hands that score in at the next arrival at home. The tutorial's free game is not kept.
    void keepTry(OpenUnitTry::Kind kind, int unit);
    void keepScore(int score);
    void letTryGo();
    /// A game that finds nothing to play hands nothing in: the try kept for it as it was paid for goes.
    void letUnplayedTryGo(OpenUnitTry::Kind kind, int unit);

    /// The result has not come however often it was sent: the learner sends it again, or goes the way that the result
    /// would have led. A kept try stays kept then, and the next arrival at home hands its score in.
    void offerResultAgain(QObject* owner, const Callback<>& askAgain, const Callback<>& wayOut) const;

private:
    void pause(bool withPenalty);

    std::optional<OpenUnitTry> m_try;
};

/// The unit game of the scene, if one is running. A scene has one at most.
class RunningUnitGame : public NonMonoSingletonBase<RunningUnitGame> {
public:
    static void set(QObject* owner, UnitGame* game) {
        Instance().m_owner = owner;
        Instance().m_game = game;
    }
    /// Null once the game's scene is gone.
    static UnitGame* get() { return Instance().m_owner ? Instance().m_game : nullptr; }

private:
    QPointer<QObject> m_owner;
    UnitGame* m_game = nullptr;
};
