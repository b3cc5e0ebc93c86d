/*
 * Lets tests steer a running server through requests below "/test/", and spoils chosen answers to
 * the others. obey() carries out the commands, among them planting faults; intercept() records
 * each other request and applies the newest fault that fits. What must happen after the service
 * has answered travels back to the caller in `afterwards`. One mutex guards the faults, the record
 * and the counters, and is let go during delays so that a heal can get in.
 */
#include "server/http/TestControl.h"

#include "core/Random.h"
#include "core/WallClock.h"
#include "server/http/StaticContent.h"

#include <QJsonObject>

#include <csignal>
#include <map>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Server {
namespace {

/// Promises a body and hangs up in the middle of it.
void cutOff(httplib::Response& out) {
    constexpr size_t Promised = 64;
    // Returning false ends the transfer, so the client gets 3 of the 64 bytes it was told to
    // expect.
    out.set_content_provider(Promised, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("cut", 3);
        return false;
    });
}

/// The library keeps its connections to itself, so the one to close is found by the port at its far end.
void hangUp(int clientPort) {
    constexpr int MostSockets = 4096;
    for (int socket = 0; socket < MostSockets; ++socket) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == clientPort) {
            // Shut down but not closed: the descriptor still belongs to whoever serves the
            // connection, and closing it here could free its number for another.
            shutdown(socket, SHUT_RDWR);
            return;
        }
    }
}

TestControl::Death deathOf(const QString& name) {
    using enum TestControl::Death;
    static const std::map<QString, TestControl::Death> Deaths{
        {"arrival", OnArrival}, {"unanswered", BeforeAnswer}, {"answered", AfterAnswer}};
    const auto found = Deaths.find(name);
    // A missing or unknown name means that the server lives on.
    return found == Deaths.end() ? None : found->second;
}

} // namespace

bool TestControl::intercept(const Service::Request& request, int clientPort, httplib::Response& out,
                            Afterwards& afterwards) {
    std::unique_lock lock(m_mutex);
    if (request.path.startsWith("/test/")) {
        out.set_content(obey(request).toStdString(), "application/json");
        return true;
    }

    // Recorded before a fault is looked for, so that requests which are refused or delayed show up
    // too.
    m_received.push_back({PageRequest(request), request.requestId}); // NOLINT(cppcoreguidelines-slicing)
    const std::optional<Fault> fault = takeFault(request.path, request.requestId);
    if (!fault)
        return false;
    // A heal during the delay ends the answer's hold too.
    const quint64 ends = m_ends;
    if (fault->delayMs > 0)
        waitForEnd(lock, fault->delayMs, ends);
    if (fault->dies == Death::OnArrival)
        die();
    afterwards = {.death = fault->dies, .answerDelayMs = fault->answerDelayMs, .ends = ends};

    // The first that applies wins: a fault with both a status and a body sends the status alone.
    if (fault->refuses) {
        hangUp(clientPort);
    } else if (fault->status != 0) {
        out.status = fault->status;
    } else if (fault->cutsOff) {
        cutOff(out);
    } else if (fault->body) {
        Page page = contentPage(request.path, *fault->body);
        fillInContentUrl(page, request.contentUrl);
        out.set_content(page.body.toStdString(), page.type.toStdString());
    } else {
        // With only delays or a death set, the service still answers, and the caller then acts on
        // `afterwards`.
        return false;
    }
    return true;
}

void TestControl::die() {
    // SIGKILL cannot be caught, so no destructor or exit handler runs, as in a sudden crash.
    std::raise(SIGKILL);
    std::abort(); // not reached
}

void TestControl::holdAnswer(const Afterwards& afterwards) {
    std::unique_lock lock(m_mutex);
    // Counted before the wait, so that a test can ask "/test/held" whether an answer has got this
    // far.
    ++m_held;
    waitForEnd(lock, afterwards.answerDelayMs, afterwards.ends);
}

void TestControl::waitForEnd(std::unique_lock<std::mutex>& lock, int delayMs, quint64 ends) {
    // Returns at once if the delays have ended since `ends` was read: a fault taken at 3 does not
    // wait once `m_ends` is 4.
    m_delaysEnded.wait_for(lock, std::chrono::milliseconds(delayMs), [this, ends] { return m_ends != ends; });
}

void TestControl::endDelays() {
    const std::scoped_lock lock(m_mutex);
    endDelaysLocked();
}

// For callers that hold the mutex already, such as obey() under intercept(); locking it again
// would deadlock.
void TestControl::endDelaysLocked() {
    ++m_ends;
    m_delaysEnded.notify_all();
}

QByteArray TestControl::obey(const Service::Request& command) {
    const auto& query = command.query;
    QJsonArray result;
    if (command.path == "/test/clock") {
        if (query.contains("set"))
            WallClock::set(QDateTime::fromSecsSinceEpoch(query["set"].toLongLong(), Qt::UTC));
        WallClock::advance(query["advance"].toDouble());
    } else if (command.path == "/test/seed") {
        Random::seed(query["seed"].toUInt());
    } else if (command.path == "/test/fault") {
        // Without "times" the fault is stored but never taken. A negative number counts away from
        // 0, so it lasts until a heal; without "path" it fits any path.
        m_faults.push_back({.pathPart = query["path"],
                            .requestId = query["id"].toLatin1(),
                            .remaining = query["times"].toInt(),
                            .status = query["status"].toInt(),
                            .delayMs = query["delay"].toInt(),
                            .answerDelayMs = query["late"].toInt(),
                            .cutsOff = query.contains("cut"),
                            .refuses = query.contains("refuse"),
                            .body = query.contains("body") ? std::optional(command.body) : std::nullopt,
                            .dies = deathOf(query["die"])});
    } else if (command.path == "/test/heal") {
        m_faults.clear();
        endDelaysLocked();
    } else if (command.path == "/test/held") {
        result.append(m_held);
    } else if (command.path == "/test/forget") {
        m_received.clear();
    } else if (command.path == "/test/received") {
        for (const auto& [request, id] : m_received) {
            if (!request.path.contains(query["path"]))
                continue;
            QJsonObject items;
            for (const auto& [name, value] : request.query.asKeyValueRange())
                items.insert(name, value);
            // The body goes as Base64, since JSON text cannot carry arbitrary bytes.
            result.append(
                QJsonArray{request.path, QString::fromLatin1(request.body.toBase64()), items, QString::fromLatin1(id)});
        }
    }
    // Commands with nothing to report answer with an empty array.
    return QJsonDocument(result).toJson(QJsonDocument::Compact);
}

std::optional<TestControl::Fault> TestControl::takeFault(const QString& path, const QByteArray& requestId) {
    // The newest comes first, so that a passing fault can lie over a lasting replacement.
    for (auto fault = m_faults.rbegin(); fault != m_faults.rend(); ++fault) {
        if (fault->remaining != 0 && path.contains(fault->pathPart) &&
            (fault->requestId.isEmpty() || fault->requestId == requestId)) {
            // Lowered in the list before the copy is made. The caller needs a copy, as a heal may
            // clear the list while it waits.
            --fault->remaining;
            return *fault;
        }
    }
    return std::nullopt;
}

} // namespace Server
