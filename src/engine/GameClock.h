#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAbstractAnimation;

/// The one clock that everything timed reads, QML's animations included. It makes frames only while something has
/// asked for one, so a still screen costs nothing.
class GameClock : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        RealTime,
        Stepped, ///< Time stands still between calls of step().
    };
    static constexpr double FrameLength = 1.0 / 60;

    explicit GameClock(Mode mode);
    ~GameClock() override;

    static GameClock& instance();

    /// Seconds since the game started.
    static double now();
    /// Seconds since the game started by the device's clock, which runs on while the device sleeps, where now()
    /// stands still. A countdown to a moment that the server set reads it, so that time slept needs no adding on
    /// waking and none counts twice. Setting the device's time does not move it.
    static double deviceNow();
    /// The number of frames begun so far.
    static qint64 frameCount();
    /// The main thread's processor time spent on the running frame so far, in nanoseconds.
    static qint64 frameWork();

    /// Seconds by which frames have come later than they were asked for, a frame still due included: time in which
    /// the game stood still, frozen by its system or held up on its own thread. A frame's usual slack is not counted.
    static double stoodStill();

    /// Makes sure that a frame runs at the given time, or as soon after it as the frame rate allows.
    void requestFrame(double time = 0);
    /// Out of sight, animations draw for nobody: while held they ask for no frames of their own, and move on only in
    /// those that timers ask for; let go, they are given a frame at once.
    void holdAnimations(bool isHeld);

    bool isStepped() const { return m_mode == Mode::Stepped; }
    /// Moves a stepped clock on and runs one frame.
    void step(double seconds = FrameLength);
    /// Lets a stepped clock's device sleep for so long: the device's clock and the wall clock move on, the game's
    /// clock stands still and no frame runs.
    void sleep(double seconds);

signals:
    void frameStarted();
    void frameEnding();

private:
    class AnimationDriver;

    void runFrame();
    void runDueFrame();
    double lateness(double time) const;

    const Mode m_mode;
    QElapsedTimer m_realTime;
    double m_deviceStart = 0;
    double m_steppedTime = 0;
    double m_slept = 0; ///< a stepped clock's
    double m_lastFrameTime = -FrameLength;
    double m_nextFrameTime = 0;
    double m_stoodStill = 0;
    qint64 m_frameCount = 0;
    qint64 m_frameWorkStart = 0;
    QTimer m_frameTimer;
    std::unique_ptr<AnimationDriver> m_animationDriver;
    bool m_animationsHeld = false;
    std::unique_ptr<QAbstractAnimation> m_keepDriving;
};
