/*
 * Ties coroutines to the scheduler through a RoutineState that the promise, the handles and the
 * scheduler's side share, so that it can outlive the coroutine's frame. A routine registers its
 * state as it starts; each co_await puts a condition into that state, asks for a frame and
 * suspends. When the frame is destroyed, the promise's destructor marks the state as ended and
 * wakes the routine that awaits it.
 */
#include "engine/Routine.h"

#include "engine/GameClock.h"
#include "engine/Scheduler.h"

#include <QCoreApplication>
#include <QDebug>

using StatePointer = std::shared_ptr<RoutineState>;

Routine::promise_type::promise_type(Owner owner) : m_state(std::make_shared<RoutineState>()) {
    Q_ASSERT_X(owner.object, "Routine", "a routine needs an owner");
    m_state->owner = owner.object;
    // The copy made for the call keeps the state alive throughout, although ending the routine
    // disconnects this connection and drops the promise's share.
    m_state->ownerWatch =
        QObject::connect(owner.object, &QObject::destroyed, [state = m_state] { StatePointer(state)->stop(); });
    Scheduler::instance().add(m_state);
}

Routine::promise_type::~promise_type() {
    QObject::disconnect(std::exchange(m_state->ownerWatch, {}));
    // Without a handle isRunning() is false, so this comes before the waiter is woken. Clearing
    // the condition lets go of what its test captured.
    m_state->handle = nullptr;
    m_state->condition = {};
    if (const auto waiter = m_state->awaitedBy.lock())
        waiter->wake();
}

Routine Routine::promise_type::get_return_object() {
    m_state->handle = Handle::from_promise(*this);
    Routine routine;
    routine.m_state = m_state;
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Thrown again only to learn its type. After the report the routine ends as if it had
        // returned.
        throw;
    } catch (const std::exception& failure) {
        qWarning() << "A routine failed:" << failure.what();
        emit Scheduler::instance().routineFailed(QString::fromUtf8(failure.what()));
    }
}

bool Routine::isRunning() const {
    return m_state && m_state->handle && !m_state->isStopped;
}

void Routine::stop() {
    // The local copy holds the state, as stopping may destroy the object that this handle belongs
    // to.
    if (const StatePointer state = m_state)
        state->stop();
}

Wait::Wait(Condition condition, Subscribe subscribe)
    : m_condition(std::move(condition)), m_subscribe(std::move(subscribe)) {}

bool Wait::await_suspend(Routine::Handle routine) {
    const StatePointer state = routine.promise().state();
    if (state->isStopped) {
        // A routine that stopped itself has run on to this wait. The result must be true, since
        // false would resume the destroyed frame.
        routine.destroy(); // And this object with it.
        return true;
    }
    // A plain pointer is enough: this object lives in the coroutine's frame, whose promise holds
    // the state.
    m_state = state.get();
    state->timedOut = false;
    state->isWoken = false;
    // A test that already holds lets the routine go on without suspending, and nothing is
    // subscribed.
    if (m_condition.test && m_condition.test())
        return false;
    if (m_subscribe)
        m_subscription = m_subscribe(state);
    state->condition = std::move(m_condition);
    state->isWaiting = true;
    Scheduler::instance().requestFrameFor(*state);
    return true;
}

bool Wait::await_resume() const {
    return !m_state->timedOut;
}

Wait seconds(double duration) {
    // At time 10 in frame 600, half a second is over at 10.5 and not before frame 601.
    return Wait({.time = GameClock::now() + duration, .frame = GameClock::frameCount() + 1});
}

Wait frames(int count) {
    return Wait({.frame = GameClock::frameCount() + count});
}

Wait nextFrame() {
    return frames(1);
}

Wait endOfFrame() {
    return Wait({.atFrameEnd = true});
}

Wait until(std::function<bool()> test, double timeout) {
    return Wait({.time = GameClock::now() + timeout, .test = std::move(test)});
}

Wait operator co_await(const Routine& routine) {
    return until([routine] { return !routine.isRunning(); });
}

Wait operator co_await(Routine&& routine) {
    // A child that ended before it was awaited has nobody left to wake, so the wait is over at
    // once.
    if (!routine.isRunning())
        return until([] { return true; });
    return Wait({.time = Wait::Never}, [child = routine.m_state](const StatePointer& waiter) {
        child->awaitedBy = waiter;
        // The pointer is null, but its deleter still runs when the wait is let go. It clears
        // awaitedBy first, so that stopping the child does not wake the routine that is leaving.
        return std::shared_ptr<void>(nullptr, [child](void*) {
            child->awaitedBy.reset();
            child->stop();
        });
    });
}

Wait detail::waitForSignal(const QObject* sender, Connector connect, double timeout) {
    return Wait({.time = GameClock::now() + timeout, .frame = GameClock::frameCount() + 1},
                [sender, connect = std::move(connect)](const StatePointer& waiter) {
                    // Both connections hang on this object and go with it when the wait is over,
                    // so a later signal cannot reach the plain state pointer.
                    auto context = std::make_shared<QObject>();
                    const auto wake = [state = waiter.get()] { state->wake(); };
                    connect(context.get(), wake);
                    QObject::connect(sender, &QObject::destroyed, context.get(), wake);
                    return context;
                });
}

// The owner is not used in the body, but the promise's constructor takes it from the first
// argument.
Routine after(const QObject* /*owner*/, double delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

void stopRoutines(const QObject* owner) {
    Scheduler::instance().stopRoutines(owner);
}

void atFrameEnd(Callback<> action) {
    Scheduler::instance().defer(std::move(action));
}

void destroyAtFrameEnd(QObject* object) {
    atFrameEnd({object, [object] { delete object; }});
}

void letGoAtFrameEnd(QObject* object) {
    // The application holds it meanwhile, so that it goes at the latest with the application.
    object->setParent(QCoreApplication::instance());
    atFrameEnd({object, [object] { object->deleteLater(); }});
}
