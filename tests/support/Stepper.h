#pragma once

#include "engine/GameClock.h"

#include <QElapsedTimer>

#include <functional>

/// Moves a stepped game clock on, frame by frame. On a clock that runs in real time it waits instead, while the game
/// makes its own frames.
class Stepper {
public:
    virtual ~Stepper() = default;

    /// Normally each frame first waits for downloads, requests and other work off the main thread, which so take
    /// no game time. Switch this off to see what the game does while an answer is outstanding.
    bool waitsForBackgroundWork = true;

    /// Told after each frame how long the main thread worked on it: its processor time, in nanoseconds. Drawing and
    /// blocking sends, which happen within, are the caller's to take away.
    std::function<void(qint64)> onFrameWork;

    /// When above 0, the game clock runs at most this many times as fast as real time: two games that wait for each
    /// other so keep in step. A game that falls behind does not hurry to catch up.
    double speedLimit = 0;

    void step(double seconds = GameClock::FrameLength);

    /// Steps until the test holds. Gives false if it still does not after `timeout` seconds of game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& test, double timeout = 30);

    /// The game goes out of sight and the phone sleeps for so long: the game's clock stands still meanwhile, but the
    /// device's clocks move on. A stepped clock only.
    void sleepThePhone(double seconds);
    /// The game goes out of sight for so long on a phone that stays awake: every clock runs on, but the game's timers
    /// fire only on its return, in one late frame. A stepped clock only.
    void leaveTheGame(double seconds);

private:
    virtual void afterFrame() {}
    void waitInRealTime(double seconds);
    /// Gives the time spent handling events, the waits left out.
    qint64 settle() const;
    void keepPace();

    QElapsedTimer m_paceSince;
    double m_paceGameSince = 0;
    double m_pacedLimit = 0;
};
