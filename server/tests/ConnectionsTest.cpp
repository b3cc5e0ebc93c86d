#include "core/AppConfig.h"
#include "protocol/Login.h"
#include "server/http/HttpServer.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using namespace std::chrono_literals;

/// A client that connects and then sends its request a line at a time, or not at all.
class SlowClient {
public:
    explicit SlowClient(const TestServer& server) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (m_socket < 0)
            throw std::runtime_error("no socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(QUrl(server.url()).port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no connection");
        send("POST /Login/CheckDeviceIDReq HTTP/1.1\r\n");
    }
    ~SlowClient() { ::close(m_socket); }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;

    void send(const QByteArray& bytes) const {
        [[maybe_unused]] const ssize_t sent = ::send(m_socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    }

    /// Whether the server has closed it, or answered.
    bool isClosedOrAnswered() const {
        pollfd socket{.fd = m_socket, .events = POLLIN, .revents = 0};
        return ::poll(&socket, 1, 0) == 1;
    }

    QByteArray answer() const {
        QByteArray bytes(256, '\0');
        const ssize_t size = ::recv(m_socket, bytes.data(), size_t(bytes.size()), 0);
        return bytes.left(qMax<ssize_t>(size, 0));
    }

private:
    int m_socket;
};

qint64 millisecondsFor(TestClient& client) {
    QElapsedTimer timer;
    timer.start();
    client.call(Login::CheckDeviceIDReq{.deviceID = QString("quick")});
    return timer.elapsed();
}

TEST(Connections, SlowClientsHoldNoWorkerAndAreDroppedWithinSeconds) {
    TestServer server;
    TestClient quick(server);
    std::vector<std::unique_ptr<SlowClient>> slow;
    slow.reserve(200);
    for (int client = 0; client < 200; ++client)
        slow.push_back(std::make_unique<SlowClient>(server));
    std::this_thread::sleep_for(100ms);
    for (int request = 0; request < 5; ++request)
        EXPECT_LT(millisecondsFor(quick), 500) << "with 200 slow connections open";

    // One header line a second keeps no connection for long. A busy machine may accept the last of
    // them a little later than the first, so each is given its own few seconds.
    const auto allDropped = [&] {
        return std::ranges::all_of(slow, [](const auto& client) { return client->isClosedOrAnswered(); });
    };
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15'000 && !allDropped()) {
        for (const auto& client : slow)
            client->send("X-Slow: 1\r\n");
        std::this_thread::sleep_for(1s);
    }
    EXPECT_TRUE(allDropped()) << "after " << waited.elapsed() << " ms";
    EXPECT_GE(waited.elapsed(), 3'000) << "a connection is given its few seconds";
    EXPECT_LT(millisecondsFor(quick), 500);
}

TEST(Connections, AnAddressHasOnlySoManyConnectionsOpen) {
    TestServer server;
    std::vector<std::unique_ptr<SlowClient>> open;
    open.reserve(256);
    for (int client = 0; client < 256; ++client)
        open.push_back(std::make_unique<SlowClient>(server));
    const SlowClient oneTooMany(server);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(oneTooMany.answer().startsWith("HTTP/1.1 429"));
    EXPECT_FALSE(open.back()->isClosedOrAnswered());

    open.back()->send("Content-Length: 0\r\n\r\n");
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(open.back()->answer().startsWith("HTTP/1.1 400")) << "a whole request is answered, if refused";
}

/// A socket of this machine that listens on the port, or -1 if it cannot.
int listenOn(const QString& url, bool reusesAddress) {
    const int other = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (reusesAddress)
        ::setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(QUrl(url).port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(other, SOMAXCONN) == 0)
        return other;
    ::close(other);
    return -1;
}

// A game keeps the address that it was given, so a server stopped and started again comes back on its port, which
// no other socket of the machine is given while the server is down.
TEST(Connections, AServerStartedAgainComesBackOnItsPortWhichNothingTakesWhileItIsDown) {
    TestServer server;
    const QString url = server.url();
    server.stop();
    const int other = listenOn(url, false);
    EXPECT_EQ(other, -1) << "another socket listens on the stopped server's port";
    server.start();
    if (other >= 0)
        ::close(other);
    EXPECT_EQ(server.url(), url);
    EXPECT_FALSE(TestClient::guest(server).account()->memberItem->userGUID->isEmpty());
}

// Should another program listen on the port all the same, the server starts on another, where clients that ask it
// for its address find it.
TEST(Connections, AServerWhosePortIsTakenWhileItIsDownStartsOnAnother) {
    TestServer server;
    const QString url = server.url();
    server.stop();
    const int other = listenOn(url, true);
    ASSERT_GE(other, 0);
    server.start();
    ::close(other);
    EXPECT_NE(server.url(), url);
    EXPECT_FALSE(TestClient::guest(server).account()->memberItem->userGUID->isEmpty());
}

// A server that cannot listen on its port says so with an exit code of its own, which tells that failure from others.
TEST(Connections, AServerThatCannotListenOnItsPortExitsWithACodeOfItsOwn) {
    const TestServer running;
    const QTemporaryDir folder;
    QProcess second;
    second.start(QCoreApplication::applicationDirPath() + "/lumora-server",
                 {"--port", QString::number(QUrl(running.url()).port()), "--data", folder.path()});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), Server::CannotListenExit);
    EXPECT_THAT(second.readAllStandardError().toStdString(), testing::HasSubstr("cannot listen"));
}

// Only a server that cannot listen moves to another port: one that fails for any other reason, here a database that
// is none, fails its start with its exit code, on its port.
TEST(Connections, AServerThatFailsToStartForAnotherReasonIsNotMovedToAnotherPort) {
    TestServer server;
    const QString url = server.url();
    const QTemporaryDir broken;
    QFile database(broken.filePath(AppConfig::editionFolder(LanguageType::English) + ".sqlite"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.write(QByteArray(4096, 'x'));
    database.close();
    try {
        server.takeData(broken.path());
        ADD_FAILURE() << "the server started on a broken database";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("the server does not start"));
        EXPECT_THAT(error.what(), testing::HasSubstr("exit code " + std::to_string(EXIT_FAILURE)));
    }
    EXPECT_EQ(server.url(), url);
}

} // namespace
