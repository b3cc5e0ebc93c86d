#include "server/http/Reception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// A reception with short limits, and the requests that reach its workers.
struct Fixture {
    std::atomic<int> handled{0};
    std::string last;
    Server::Reception reception{{.requestTime = 200ms, .largestBody = 1024, .workers = 1},
                                [this](int, const std::string& request) {
                                    last = request;
                                    ++handled;
                                }};

    /// Sends the bytes down a fresh connection, and tells whether the server hung up within the time.
    bool hangsUpWithin(const std::string& bytes, std::chrono::milliseconds time) {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        reception.admit(ends[1]);
        EXPECT_EQ(::send(ends[0], bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
        pollfd client{.fd = ends[0], .events = POLLIN, .revents = 0};
        char byte = 0;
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

    const std::string whole = "POST /a HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
    EXPECT_TRUE(server.hangsUpWithin(whole, 3s));
    EXPECT_EQ(server.handled, 1);
    EXPECT_EQ(server.last, whole);
}

} // namespace
