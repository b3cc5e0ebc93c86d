#pragma once

#include "core/Callback.h"

#include <QObject>

#include <coroutine>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>

struct RoutineState;

/// A timed routine: a coroutine that starts at once, waits on the game clock and ends with its owner.
///
///     Routine Checking::showVerdict() {
///         co_await seconds(0.5);
///         co_await until([this] { return m_card->IsCompletedPlayDirection(); });
///         Complete();
///     }
///
/// The owner is `this` of a QObject's method, or a free function's first parameter. Take parameters by value: a
/// reference would dangle after the first wait. The returned handle may be dropped; the routine runs on. Local
/// variables are destroyed however the routine ends, so a guard object undoes its work even when it is stopped; by
/// then the owner may be gone.
class Routine {
public:
    class promise_type {
    public:
        promise_type(const QObject& owner, const auto&...) : promise_type(Owner{&owner}) {}
        promise_type(const QObject* owner, const auto&...) : promise_type(Owner{owner}) {}
        ~promise_type();

        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        const std::shared_ptr<RoutineState>& state() const { return m_state; }

    private:
        struct Owner {
            const QObject* object;
        };
        explicit promise_type(Owner owner);

        std::shared_ptr<RoutineState> m_state;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;

    bool isRunning() const;

    /// Ends the routine where it waits. One that stops itself runs on as far as its next wait.
    void stop();

private:
    friend class Wait;
    friend class Wait operator co_await(const Routine& routine);
    friend class Wait operator co_await(Routine&& routine);

    std::shared_ptr<RoutineState> m_state;
};

/// What a routine awaits; the functions below make them. `co_await` gives false if the wait timed out.
class [[nodiscard]] Wait {
public:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    /// The wait is over once the frame has come, and then the time has come or the test holds.
    struct Condition {
        double time = 0;
        qint64 frame = 0;
        std::function<bool()> test;
        bool atFrameEnd = false;
    };
    /// Given the waiting routine as it suspends; what it returns is kept until the wait is over.
    using Subscribe = std::function<std::shared_ptr<void>(const std::shared_ptr<RoutineState>&)>;

    explicit Wait(Condition condition, Subscribe subscribe = {});

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle routine);
    bool await_resume() const;

private:
    Condition m_condition;
    Subscribe m_subscribe;
    RoutineState* m_state = nullptr;
    std::shared_ptr<void> m_subscription;
};

/// Waits for game time to pass, and for one frame at least.
Wait seconds(double duration);
Wait frames(int count);
Wait nextFrame();
/// Waits until the other routines have had their turn in this frame.
Wait endOfFrame();
/// Tries the test now and then once a frame. For a wait that may last minutes prefer emitted(), which lets the
/// clock sleep.
Wait until(std::function<bool()> test, double timeout = Wait::Never);

/// Waits for another routine to end. One that was started for the purpose is stopped with the waiting one.
Wait operator co_await(const Routine& routine);
Wait operator co_await(Routine&& routine);

namespace detail {
using Connector = std::function<void(const QObject* context, std::function<void()> wake)>;
Wait waitForSignal(const QObject* sender, Connector connect, double timeout);
} // namespace detail

/// Waits for a signal, or for its sender to die, and goes on in the next frame.
template <class Sender, class Signal>
Wait emitted(const Sender* sender, Signal signal, double timeout = Wait::Never) {
    const auto connect = [sender, signal](const QObject* context, const std::function<void()>& wake) {
        QObject::connect(sender, signal, context, wake);
    };
    return detail::waitForSignal(sender, connect, timeout);
}

/// Runs an action after a time on the game clock, unless its owner dies first.
Routine after(const QObject* owner, double delay, std::function<void()> action);

void stopRoutines(const QObject* owner);

/// Runs an action when the current frame ends, after every routine.
void atFrameEnd(Callback<> action);
void destroyAtFrameEnd(QObject* object);
/// Lets go of an object that a view may still show, as a list's cell: it leaves its parent, so as to outlive it, and
/// goes once the frame has ended and what was already due to be deleted later has gone, as the rows that a list drops
/// when its model is filled anew.
void letGoAtFrameEnd(QObject* object);

/// Lets go of each object of a list, a vector or any other range of them.
template <std::ranges::input_range Objects>
    requires std::convertible_to<std::ranges::range_value_t<Objects>, QObject*>
void letGoAtFrameEnd(const Objects& objects) {
    for (QObject* object : objects)
        letGoAtFrameEnd(object);
}
