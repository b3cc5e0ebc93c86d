#pragma once

#include "engine/Routine.h"

#include <deque>
#include <vector>

class GameClock;

/// What the scheduler knows of one routine. Only the engine uses this.
struct RoutineState {
    Routine::Handle handle; ///< Null once the routine has ended.
    const QObject* owner = nullptr;
    QMetaObject::Connection ownerWatch;
    Wait::Condition condition;
    std::weak_ptr<RoutineState> awaitedBy;
    bool isWaiting = false;
    bool isStopped = false;
    bool timedOut = false;
    bool isWoken = false;

    void stop();
    /// Ends the current wait in the next frame.
    void wake();
};

/// Resumes waiting routines frame by frame, and runs what was put off until the end of the frame.
class Scheduler : public QObject {
    Q_OBJECT
public:
    explicit Scheduler(GameClock& clock);
    ~Scheduler() override;

    static Scheduler& instance();

    void add(std::shared_ptr<RoutineState> routine);
    void requestFrameFor(const RoutineState& routine);
    void stopRoutines(const QObject* owner);

    void defer(Callback<> action);
    /// Runs the deferred actions now, and those that they defer in turn.
    void runDeferred();

signals:
    /// A routine ended on an exception.
    void routineFailed(const QString& message);

private:
    void resumeDue(bool atFrameEnd);
    void endFrame();

    GameClock& m_clock;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::deque<Callback<>> m_deferred;
};
