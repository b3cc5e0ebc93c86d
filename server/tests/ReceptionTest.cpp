/*
 * Hands connected sockets straight to a reception and watches from the client's end what it does
 * with them. One test checks that a huge announced length does not keep a connection open, the
 * other that a single address cannot take up all the workers. The handlers run on the reception's
 * threads, so what they share with the test is an atomic counter or guarded by a mutex.
 */
#include "server/http/Reception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// A reception with short limits, and the requests that reach its workers.
struct Fixture {
    // Declared before the reception, so that the members its handler writes to are destroyed after
    // it.
    std::atomic<int> handled{0};
    std::string last;
    Server::Reception reception{{.requestTime = 200ms, .largestBody = 1024, .workers = 1},
                                [this](int, const std::string& request) {
                                    // The string is stored before the counter goes up, so a test
                                    // that has seen the new count can read it.
                                    last = request;
                                    ++handled;
                                }};

    /// Sends the bytes down a fresh connection, and tells whether the server hung up within the time.
    bool hangsUpWithin(const std::string& bytes, std::chrono::milliseconds time) {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        // The reception takes over this end and closes it; that close is the hang-up awaited
        // below.
        reception.admit(ends[1]);
        // Without MSG_NOSIGNAL, a server that had already hung up would end the whole test program
        // with SIGPIPE.
        EXPECT_EQ(::send(ends[0], bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
        pollfd client{.fd = ends[0], .events = POLLIN, .revents = 0};
        char byte = 0;
        // poll() gives 0 when the time runs out, and recv() gives 0 only at the end of the stream.
        // A byte received or an error therefore does not count as a hang-up.
        const bool isClosed = ::poll(&client, 1, int(time.count())) == 1 && ::recv(ends[0], &byte, 1, 0) == 0;
        ::close(ends[0]);
        return isClosed;
    }
};

TEST(Reception, ABodyAnnouncedPastTheLimitEarnsNoMoreTimeThanTheLargestBody) {
    Fixture server;
    // A terabyte, announced and never sent: the connection must not stay open for the months it would take.
    EXPECT_TRUE(server.hangsUpWithin("POST /a HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n", 3s));
    // Past what a duration can hold once it is counted in time.
    EXPECT_TRUE(server.hangsUpWithin("POST /a HTTP/1.1\r\nContent-Length: 999999992992999\r\n\r\n", 3s));
    EXPECT_EQ(server.handled, 0);

    // Five bytes announced and five sent. That this request is handled also shows that the two
    // connections before it left the only worker free.
    const std::string whole = "POST /a HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
    EXPECT_TRUE(server.hangsUpWithin(whole, 3s));
    EXPECT_EQ(server.handled, 1);
    EXPECT_EQ(server.last, whole);
}

/// A connection to `listener` from `from`, a loopback address, taken over by the reception.
int connectFrom(Server::Reception& reception, int listener, const char* from) {
    // The listener was bound to port 0, so the port that the system chose has to be read back.
    sockaddr_in server{};
    socklen_t size = sizeof server;
    EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&server), &size), 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    ::inet_pton(AF_INET, from, &local.sin_addr);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::bind(client, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    // The listener's backlog completes the connection, so one thread can connect first and accept
    // afterwards.
    EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
    reception.admit(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    return client;
}

/// A client whose requests are answered slowly holds half the workers at most; another address is served beside it.
TEST(Reception, OneAddressHoldsHalfTheWorkersAtMost) {
    std::mutex mutex;
    std::condition_variable changed;
    int slowAtOnce = 0;
    int mostSlowAtOnce = 0;
    bool isOtherServed = false;
    bool isReleased = false;
    Server::Reception reception{{.workers = 4}, [&](int, const std::string& request) {
                                    std::unique_lock lock(mutex);
                                    if (request.starts_with("GET /other")) {
                                        isOtherServed = true;
                                    } else {
                                        // Counts itself in before comparing: the second slow
                                        // request raises slowAtOnce from 1 to 2, and the peak with
                                        // it.
                                        mostSlowAtOnce = std::max(mostSlowAtOnce, ++slowAtOnce);
                                        changed.notify_all();
                                        // Waiting gives up the mutex, so other handlers can enter
                                        // while this one keeps its worker busy.
                                        changed.wait(lock, [&] { return isReleased; });
                                        --slowAtOnce;
                                    }
                                    changed.notify_all();
                                }};
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in any{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    std::vector<int> clients;
    const auto send = [&](const char* from, const std::string& path) {
        clients.push_back(connectFrom(reception, listener, from));
        const std::string bytes = "GET /" + path + " HTTP/1.1\r\n\r\n";
        EXPECT_EQ(::send(clients.back(), bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    };

    // As many slow requests as there are workers: two should be held and two left waiting.
    for (int slow = 0; slow < 4; ++slow)
        send("127.0.0.1", "slow");
    std::unique_lock lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, 2s, [&] { return slowAtOnce == 2; }));
    lock.unlock();
    send("127.0.0.2", "other");
    lock.lock();
    EXPECT_TRUE(changed.wait_for(lock, 2s, [&] { return isOtherServed; })) << "the other address waits for a worker";
    // Expected to last its full 200 ms: a third slow request starting within them would make it
    // true.
    EXPECT_FALSE(changed.wait_for(lock, 200ms, [&] { return slowAtOnce > 2; }));
    isReleased = true;
    changed.notify_all();
    EXPECT_TRUE(changed.wait_for(lock, 2s, [&] { return slowAtOnce == 0 && mostSlowAtOnce == 2; }));
    // The handlers need this mutex, so holding it during stop() could block a stop that waits for
    // them.
    lock.unlock();
    reception.stop();
    for (const int client : clients)
        ::close(client);
    ::close(listener);
}

} // namespace
