#pragma once

#include "server/Service.h"

#include <condition_variable>

namespace httplib {
struct Response;
}

namespace Server {

/// The addresses below /test/, by which a test sets the clock, reads the traffic and injects faults. They exist only
/// with --test-control; tests/support/TestServer.h is their client.
class TestControl {
public:
    /// Where a fault kills the server, as a learner's server may be killed at any moment.
    enum class Death {
        None,
        OnArrival,    ///< Before the request is handled.
        BeforeAnswer, ///< Once it has been handled, before the answer goes out.
        AfterAnswer,  ///< Once its answer has gone out.
    };

    /// What the caller is to do once it has handled a request that intercept() has let through.
    struct Afterwards {
        Death death = Death::None;
        /// How long its answer is held back, in real time, or until the faults are ended.
        int answerDelayMs = 0;
        /// How often the faults had been ended as the request was let through: a later end also ends its hold.
        quint64 ends = 0;
    };

    /// Notes the request. Gives true if it has also answered it, or hung up on it. `clientPort` is the port from which
    /// the request came. A death after the request has been handled is the caller's to bring about, with die(), and
    /// so is holding its answer back, with holdAnswer().
    bool intercept(const Service::Request& request, int clientPort, httplib::Response& out, Afterwards& afterwards);
    /// Holds the answer back for as long as `afterwards` says, or until the faults have been ended since the request
    /// was let through.
    void holdAnswer(const Afterwards& afterwards);

    [[noreturn]] static void die();

    /// Ends every delay and hold, those under way and those of requests let through but not yet held.
    void endDelays();

private:
    struct Fault {
        QString pathPart;
        QByteArray requestId; ///< Only the request with this id, when there is one.
        int remaining = 0;    ///< Negative for ever.
        int status = 0;
        int delayMs = 0;
        int answerDelayMs = 0; ///< Handled at once, but answered late.
        bool cutsOff = false;
        bool refuses = false; ///< Hangs up before anything is answered.
        std::optional<QByteArray> body;
        Death dies = Death::None;
    };

    QByteArray obey(const Service::Request& command);
    std::optional<Fault> takeFault(const QString& path, const QByteArray& requestId);
    /// With the lock held: waits that long, or until the faults are ended after `ends`.
    void waitForEnd(std::unique_lock<std::mutex>& lock, int delayMs, quint64 ends);
    void endDelaysLocked();

    std::mutex m_mutex;
    std::condition_variable m_delaysEnded;
    quint64 m_ends = 0; ///< How often the faults have been ended.
    int m_held = 0;     ///< How many answers have been held back, each once it was ready.
    struct Received {
        PageRequest page;
        QByteArray requestId;
    };
    std::vector<Received> m_received;
    std::vector<Fault> m_faults;
};

} // namespace Server
