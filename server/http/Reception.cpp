/*
 * Collects a whole request from each connection and passes it to a worker thread. A connection
 * moves one way: admit() puts it in `m_reading` and on the epoll set, readFrom() fills it and
 * moves it to `m_ready`, work() takes it from there, and release() closes it. `m_mutex` guards
 * these containers and the counts for each address, but is not held while a handler runs. An
 * address stays counted from admit() until drop() or release(), so both must undo what admit()
 * added.
 */
#include "server/http/Reception.h"

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

// Bounds both how late a passed deadline is noticed and how long an idle reader takes to see a
// stop.
constexpr int SweepMs = 100;
constexpr size_t ReadSize = size_t{64} * 1024;
constexpr std::string_view EndOfHead = "\r\n\r\n";

// Gives the text that the counts are keyed by. A peer that is neither IPv4 nor IPv6, such as the
// other end of a socket pair, makes inet_ntop() fail and gives an empty string, so such
// connections share one count.
std::string addressOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return {};
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* address = peer.ss_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    return inet_ntop(peer.ss_family, address, text.data(), text.size()) ? text.data() : std::string();
}

void setBlocking(int socket, bool isBlocking) {
    const int flags = fcntl(socket, F_GETFL, 0);
    fcntl(socket, F_SETFL, isBlocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

/// Says so before hanging up on a client that has too many connections open.
void refuseBusy(int socket) {
    constexpr std::string_view Answer = "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\nContent-Length: 0\r\n"
                                        "Connection: close\r\n\r\n";
    // One try without waiting, so that a client that does not read cannot hold up admit(). The
    // result does not matter, as the socket is closed next either way.
    [[maybe_unused]] const ssize_t sent = ::send(socket, Answer.data(), Answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// The length that the head announces for the body: 0 without one, nothing if it cannot be read.
std::optional<size_t> contentLength(std::string_view head) {
    for (const QByteArray& line : QByteArray(head.data(), qsizetype(head.size())).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().toLower() != "content-length")
            continue;
        // A value such as "12, 12" is no number and gives nothing, which readFrom() treats as a
        // body of length 0.
        bool isNumber = false;
        const qulonglong length = line.mid(colon + 1).trimmed().toULongLong(&isNumber);
        return isNumber ? std::optional(size_t(length)) : std::nullopt;
    }
    return size_t{0};
}

} // namespace

Reception::Reception(const Limits& limits, Handler handler)
    : m_limits(limits), m_handler(std::move(handler)), m_poll(epoll_create1(EPOLL_CLOEXEC)) {
    if (m_poll < 0)
        throw std::runtime_error("no epoll");
    // With 8 processors and both limits at 0 there are 16 workers, and one address may hold 8. The
    // maximum covers hardware_concurrency() giving 0 when it does not know.
    const int workers =
        limits.workers > 0 ? limits.workers : int(std::max(2U, 2 * std::thread::hardware_concurrency()));
    m_workersPerAddress = limits.workersPerAddress > 0 ? limits.workersPerAddress : std::max(1, workers / 2);
    m_reader = std::thread(&Reception::read, this);
    for (int worker = 0; worker < workers; ++worker)
        m_workers.emplace_back(&Reception::work, this);
}

Reception::~Reception() {
    stop();
    ::close(m_poll);
}

void Reception::admit(int socket) {
    const std::string address = addressOf(socket);
    std::unique_lock lock(m_mutex);
    // The count covers connections being read, waiting and being answered. With a limit of 256,
    // the 257th of an address is refused.
    if (m_isStopping || m_perAddress[address] >= m_limits.connectionsPerAddress) {
        lock.unlock();
        refuseBusy(socket);
        ::close(socket);
        return;
    }
    ++m_perAddress[address];
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    setBlocking(socket, false);
    // Entered before epoll can report the socket, since readFrom() ignores a socket that it does
    // not find here.
    m_reading[socket] = {.address = address, .deadline = Clock::now() + m_limits.requestTime};
    // Without EPOLLET a socket is reported again while bytes are left in it, so one recv() for
    // each event is enough.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
    epoll_ctl(m_poll, EPOLL_CTL_ADD, socket, &event);
}

// Joins the threads before closing what is left, so handlers already running finish first, while
// requests still waiting get no answer. Not to be called from a handler: its worker would join
// itself. Later calls return at once.
void Reception::stop() {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_isStopping)
            return;
        m_isStopping = true;
    }
    m_readied.notify_all();
    if (m_reader.joinable())
        m_reader.join();
    for (std::thread& worker : m_workers)
        worker.join();
    const std::scoped_lock lock(m_mutex);
    for (const auto& [socket, connection] : m_reading)
        ::close(socket);
    for (const auto& [socket, connection] : m_ready)
        ::close(socket);
    m_reading.clear();
    m_ready.clear();
}

void Reception::read() {
    constexpr int MostEvents = 64;
    std::array<epoll_event, MostEvents> events{};
    auto lastSweep = Clock::now();
    for (;;) {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_isStopping)
                return;
        }
        const int count = epoll_wait(m_poll, events.data(), MostEvents, SweepMs);
        for (int event = 0; event < count; ++event)
            readFrom(events[size_t(event)].data.fd);
        if (Clock::now() - lastSweep >= std::chrono::milliseconds(SweepMs)) {
            sweep();
            lastSweep = Clock::now();
        }
    }
}

// Runs on the reader thread alone, so `m_buffer` is filled without the lock.
void Reception::readFrom(int socket) {
    std::vector<char>& buffer = m_buffer;
    buffer.resize(ReadSize);
    const ssize_t size = ::recv(socket, buffer.data(), buffer.size(), 0);
    const std::scoped_lock lock(m_mutex);
    const auto found = m_reading.find(socket);
    if (found == m_reading.end())
        return;
    Connection& connection = found->second;
    if (size <= 0) {
        // A client that closes its side before the request is whole gets no answer. drop() erases
        // the entry, so `connection` must not be touched after it.
        if (size == 0 || (errno != EAGAIN && errno != EINTR))
            drop(socket);
        return;
    }
    // Reached once the head of a body that is too large has been parsed. When the count gets to 0,
    // `bytes` already holds the head that `wanted` asks for, and the request is handed on below.
    if (connection.skipped > 0) {
        connection.skipped -= std::min(connection.skipped, size_t(size));
        if (connection.skipped > 0)
            return;
    } else {
        connection.bytes.append(buffer.data(), size_t(size));
    }

    if (connection.wanted == 0) {
        const size_t end = connection.bytes.find(EndOfHead);
        if (end == std::string::npos) {
            if (connection.bytes.size() > m_limits.largestHead)
                drop(socket);
            return;
        }
        const size_t headSize = end + EndOfHead.size();
        const std::optional<size_t> body = contentLength(std::string_view(connection.bytes).substr(0, headSize));
        // The library refuses what is too large or unreadable from the head alone. A body too large is still read
        // and thrown away, so that its client gets to read the refusal.
        const size_t length = body.value_or(0);
        const bool isKept = length <= m_limits.largestBody;
        // No longer 0 from here on, so the head is parsed once and time is added once. With the
        // default limits, a body of 1 MiB earns 16 s on top of the first 5.
        connection.wanted = headSize + (isKept ? length : 0);
        // Only what is kept earns time: a client that announces a body past the limit and then sends nothing, or
        // sends it slowly, is dropped as soon as the largest body would have been read.
        connection.deadline +=
            std::chrono::milliseconds(1000 * std::min(length, m_limits.largestBody) / m_limits.bodyBytesPerSecond);
        if (!isKept) {
            // Part of the body may have come with the head. If 10485760 bytes are announced and
            // 65336 of them are here, 10420424 are left to skip.
            connection.skipped = length - std::min(length, connection.bytes.size() - headSize);
            connection.bytes.resize(headSize);
            if (connection.skipped > 0)
                return;
        }
    }
    if (connection.bytes.size() < connection.wanted)
        return;
    connection.bytes.resize(connection.wanted); // a client that sends more gets no more read
    // Taken off epoll before a worker can have the socket, or the reader would go on taking bytes
    // from it.
    epoll_ctl(m_poll, EPOLL_CTL_DEL, socket, nullptr);
    m_ready.emplace_back(socket, std::move(connection));
    m_reading.erase(found);
    m_readied.notify_one();
}

void Reception::sweep() {
    const std::scoped_lock lock(m_mutex);
    const auto now = Clock::now();
    std::vector<int> late;
    for (const auto& [socket, connection] : m_reading) {
        if (connection.deadline <= now)
            late.push_back(socket);
    }
    // Dropped in a second pass, because drop() erases from the map that the first loop walks.
    for (const int socket : late)
        drop(socket);
}

/// With the lock held.
void Reception::drop(int socket) {
    // The socket must be in `m_reading`: the result is used unchecked. The entry goes last, as its
    // address is needed for the count.
    const auto found = m_reading.find(socket);
    epoll_ctl(m_poll, EPOLL_CTL_DEL, socket, nullptr);
    ::close(socket);
    if (--m_perAddress[found->second.address] <= 0)
        m_perAddress.erase(found->second.address);
    m_reading.erase(found);
}

// The counterpart of admit() and of the count that work() raised. Entries that reach 0 are erased,
// so the maps do not grow with every address ever seen.
void Reception::release(int socket, const std::string& address) {
    ::close(socket);
    {
        const std::scoped_lock lock(m_mutex);
        if (--m_perAddress[address] <= 0)
            m_perAddress.erase(address);
        if (--m_working[address] <= 0)
            m_working.erase(address);
    }
    // A request of that address may wait for a worker.
    m_readied.notify_one();
}

// Passes over addresses at their limit without reordering the queue. If A holds 8 of 8 and the
// queue is A, A, B, the request of B goes first.
std::deque<std::pair<int, Reception::Connection>>::iterator Reception::nextReady() {
    return std::ranges::find_if(m_ready, [this](const std::pair<int, Connection>& ready) {
        const auto working = m_working.find(ready.second.address);
        return working == m_working.end() || working->second < m_workersPerAddress;
    });
}

void Reception::work() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        auto next = m_ready.end();
        // The condition runs with the lock held, and so does the code after it, so `next` is still
        // valid when it is used.
        m_readied.wait(lock, [&] { return m_isStopping || (next = nextReady()) != m_ready.end(); });
        if (m_isStopping)
            return;
        auto [socket, connection] = std::move(*next);
        m_ready.erase(next);
        // Raised before the lock is let go, so that the next worker to look already sees this one.
        ++m_working[connection.address];
        lock.unlock();
        // The reader needed a socket that never waits; the handler gets a blocking one.
        setBlocking(socket, true);
        try {
            m_handler(socket, connection.bytes);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the answer has failed, and so has its client
        }
        release(socket, connection.address);
    }
}

} // namespace Server
