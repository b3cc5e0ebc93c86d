#include "engine/Http.h"
#include "engine/http/Transfer.h"

#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Status = WebExceptionStatus;

/// A server that answers each connection as a script says, piece by piece, for what the game's own server never does:
/// an answer split across reads, a pause, a close too early.
class ScriptedServer {
public:
    struct Piece {
        QByteArray bytes;
        std::chrono::milliseconds pauseAfter{};
    };
    /// The pieces of the answer to a request; after the last, the connection is closed unless `holdsOpen`, and reset
    /// rather than closed if `resets`.
    struct Script {
        std::vector<Piece> pieces;
        bool holdsOpen = false;
        bool resets = false;
    };

    explicit ScriptedServer(std::function<Script(const QByteArray& request)> answer) : m_answer(std::move(answer)) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof(address);
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, 8) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no port to listen on");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~ScriptedServer() {
        m_isStopping = true;
        m_thread.join();
        close(m_listener);
    }

    QString url(const QString& path) const { return QString("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }
    int port() const { return m_port; }

    QByteArrayList requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    void serve() {
        while (!m_isStopping) {
            pollfd waiting{.fd = m_listener, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 20) != 1)
                continue;
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            const Script script = m_answer(readRequest(connection));
            for (const auto& [bytes, pause] : script.pieces) {
                send(connection, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
                std::this_thread::sleep_for(pause);
            }
            if (script.holdsOpen)
                holdUntilClosed(connection);
            if (script.resets) {
                const linger abrupt{.l_onoff = 1, .l_linger = 0};
                setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            }
            close(connection);
        }
    }

    /// Keeps the connection open until the client closes it, or for a few seconds.
    void holdUntilClosed(int connection) const {
        char byte = 0;
        for (auto until = std::chrono::steady_clock::now() + 3s;
             !m_isStopping && std::chrono::steady_clock::now() < until;) {
            pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 10) == 1 && recv(connection, &byte, 1, 0) <= 0)
                return;
        }
    }

    QByteArray readRequest(int connection) {
        QByteArray request;
        char buffer[4096];
        for (qsizetype headEnd = -1; headEnd < 0 || request.size() < headEnd + 4 + lengthOf(request);) {
            pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 2000) != 1)
                break;
            const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
            if (read <= 0)
                break;
            request.append(buffer, read);
            headEnd = request.indexOf("\r\n\r\n");
        }
        const std::scoped_lock lock(m_mutex);
        m_requests.append(request);
        return request;
    }

    static qsizetype lengthOf(const QByteArray& request) {
        const qsizetype at = request.indexOf("Content-Length: ");
        return at < 0 ? 0 : request.mid(at + 16, request.indexOf('\r', at) - at - 16).toLongLong();
    }

    std::function<Script(const QByteArray&)> m_answer;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_isStopping = false;
    mutable std::mutex m_mutex;
    QByteArrayList m_requests;
    std::thread m_thread;
};

/// A listener on this machine that accepts nothing. A deaf one has its queue filled, so that a further connection to
/// it waits for an answer that never comes; another lets a few connect.
class Listener {
public:
    explicit Listener(bool isDeaf) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        socklen_t size = sizeof(address);
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(m_listener, isDeaf ? 0 : 8) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no port to listen on");
        for (int i = 0; isDeaf && i < 4; ++i) {
            m_queued.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            EXPECT_TRUE(connect(m_queued.back(), reinterpret_cast<sockaddr*>(&address), size) == 0 ||
                        errno == EINPROGRESS);
        }
    }
    Q_DISABLE_COPY_MOVE(Listener)
    ~Listener() {
        for (const int connection : m_queued)
            close(connection);
        close(m_listener);
    }

    int port() const { return ntohs(address.sin_port); }
    int descriptor() const { return m_listener; }

    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};

private:
    int m_listener = -1;
    std::vector<int> m_queued;
};

/// A server that answers every connection on a thread of its own after a pause, and counts how many it holds at once.
class SlowServer {
public:
    SlowServer() : m_listener(false) {
        m_thread = std::thread([this] {
            while (!m_isStopping) {
                pollfd waiting{.fd = m_listener.descriptor(), .events = POLLIN, .revents = 0};
                if (poll(&waiting, 1, 20) == 1)
                    if (const int connection = accept(m_listener.descriptor(), nullptr, nullptr); connection >= 0)
                        m_answering.emplace_back([this, connection] { answer(connection); });
            }
        });
    }
    Q_DISABLE_COPY_MOVE(SlowServer)
    ~SlowServer() {
        m_isStopping = true;
        m_thread.join();
        for (std::thread& answering : m_answering)
            answering.join();
    }

    QString url(const QString& host) const { return QString("http://%1:%2/file").arg(host).arg(m_listener.port()); }
    int mostAtOnce() const { return m_mostAtOnce; }

private:
    void answer(int connection) {
        const int atOnce = ++m_atOnce;
        for (int most = m_mostAtOnce; most < atOnce && !m_mostAtOnce.compare_exchange_weak(most, atOnce);) {
        }
        std::this_thread::sleep_for(100ms);
        // No longer counted before the answer goes, since the client may connect again as soon as it has it.
        --m_atOnce;
        const QByteArray text = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        send(connection, text.constData(), size_t(text.size()), MSG_NOSIGNAL);
        close(connection);
    }

    Listener m_listener;
    std::atomic<bool> m_isStopping = false;
    std::atomic<int> m_atOnce = 0;
    std::atomic<int> m_mostAtOnce = 0;
    std::vector<std::thread> m_answering; ///< The accepting thread's own, until it has ended.
    std::thread m_thread;
};

/// A server over TLS, with a certificate for 127.0.0.1 that `trusted()` lets the client take. It answers one request,
/// by default with no length, and ends the connection as told.
class SecureServer {
public:
    /// A close of TLS and of the connection, the same sent at once with the answer, a close of TLS alone with the
    /// connection held open, a reset, a close of the connection alone.
    enum class End { Close, CloseWithAnswer, CloseTlsAlone, Reset, CloseBelowTls };

    explicit SecureServer(End end, QByteArray answer = "HTTP/1.0 200 OK\r\n\r\nhello")
        : m_listener(false), m_end(end), m_answer(std::move(answer)) {
        m_thread = std::thread([this] { serve(); });
    }
    Q_DISABLE_COPY_MOVE(SecureServer)
    ~SecureServer() { m_thread.join(); }

    QString url() const { return QString("https://127.0.0.1:%1/file").arg(m_listener.port()); }

    /// The default configuration of TLS, with the server's certificate trusted.
    static QSslConfiguration trusted() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(certificate());
        return configuration;
    }

private:
    static QSslCertificate certificate() {
        return QSslCertificate(R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUW/ahhoZN4baAwCjnes1ay1psIGswCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTAwMDEwMTAwMDAwMFoYDzIwOTkxMjMx
MjM1OTU5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAS2u0jsHXvWwFBvJAthPDt0fVehUDfNunlkeHDw80gT0M6+/lEPAy4e
wQgct99fQQMeaOogLWC9OSZ/t1ahJDwPo2QwYjAdBgNVHQ4EFgQUANVLjO4yY0jx
3IYgrsaamMdGiWkwHwYDVR0jBBgwFoAUANVLjO4yY0jx3IYgrsaamMdGiWkwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IGttGmErzPonBAKftMTB1Yjb4SPtYASrOY11fBNsc1xMAiEA2efepmpH4V6k1CVs
WhvSmr1TiGeOBmwAdM7T8MgeAx4=
-----END CERTIFICATE-----)");
    }

    void serve() {
        pollfd waiting{.fd = m_listener.descriptor(), .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, 5000) != 1)
            return;
        QSslSocket socket;
        socket.setLocalCertificate(certificate());
        socket.setPrivateKey(QSslKey(R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg7Ra+SzWCOxgy+mBP
6ffuXdhvdQM4o9516edj86YKvzyhRANCAAS2u0jsHXvWwFBvJAthPDt0fVehUDfN
unlkeHDw80gT0M6+/lEPAy4ewQgct99fQQMeaOogLWC9OSZ/t1ahJDwP
-----END PRIVATE KEY-----)",
                                     QSsl::Ec));
        if (!socket.setSocketDescriptor(accept(m_listener.descriptor(), nullptr, nullptr)))
            return;
        socket.startServerEncryption();
        QByteArray request;
        while (!request.contains("\r\n\r\n") && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(5000)))
            request += socket.readAll();
        // Held back until the close, so that the client reads the answer and the close of TLS together.
        const int corked = m_end == End::CloseWithAnswer;
        setsockopt(int(socket.socketDescriptor()), IPPROTO_TCP, TCP_CORK, &corked, sizeof corked);
        socket.write(m_answer);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
        }
        if (!corked)
            std::this_thread::sleep_for(50ms);
        switch (m_end) {
        case End::Close:
        case End::CloseWithAnswer:
            socket.disconnectFromHost();
            if (socket.state() != QAbstractSocket::UnconnectedState)
                socket.waitForDisconnected(2000);
            break;
        case End::CloseTlsAlone: {
            // A copy of the descriptor keeps the connection open once the socket has closed its own.
            const int held = dup(int(socket.socketDescriptor()));
            socket.disconnectFromHost();
            if (socket.state() != QAbstractSocket::UnconnectedState)
                socket.waitForDisconnected(2000);
            pollfd closed{.fd = held, .events = POLLIN, .revents = 0};
            poll(&closed, 1, 3000);
            close(held);
            break;
        }
        case End::Reset: {
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            socket.abort();
            break;
        }
        case End::CloseBelowTls:
            shutdown(int(socket.socketDescriptor()), SHUT_RDWR);
            std::this_thread::sleep_for(100ms);
            socket.abort();
            break;
        }
    }

    Listener m_listener;
    End m_end;
    QByteArray m_answer;
    std::thread m_thread;
};

/// Clears the variables of the environment that choose a proxy for plain http while it lasts, and gives them back as
/// they were.
class ProxySettingsCleared {
public:
    ProxySettingsCleared() {
        for (const char* name : Names) {
            if (qEnvironmentVariableIsSet(name))
                m_kept.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
    }
    Q_DISABLE_COPY_MOVE(ProxySettingsCleared)
    ~ProxySettingsCleared() {
        for (const char* name : Names)
            qunsetenv(name);
        for (const auto& [name, value] : m_kept)
            qputenv(name, value);
    }

private:
    static constexpr const char* Names[] = {"http_proxy", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
    std::vector<std::pair<const char*, QByteArray>> m_kept;
};

class HttpWireTest : public EngineTest {
protected:
    HttpResponse fetchLater(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http::start(std::move(request), {&owner, [&](const HttpResponse& response) { result = response; }});
        EXPECT_TRUE(stepUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResponse{});
    }

    /// Both ways of asking, which must come to the same.
    std::vector<HttpResponse> fetchBothWays(const HttpRequest& request) {
        return {Http::send(request), fetchLater(request)};
    }

    QObject owner;
};

TEST_F(HttpWireTest, ReadsAnswersHoweverTheyArriveAndTellsTheBrokenOnesApart) {
    struct Case {
        const char* what;
        ScriptedServer::Script script;
        Status status;
        QByteArray body;
        qint64 contentLength = -1;
        HttpRequest::Method method = HttpRequest::Method::Get;
    };
    const Case cases[] = {
        {"split across reads",
         {{{"HTTP/1.1 200 OK\r\nContent-Le", 50ms}, {"ngth: 5\r\n\r\nhel", 50ms}, {"lo"}}, true},
         Status::Success,
         "hello",
         5},
        {"no length, read to the close",
         {{{"HTTP/1.0 200 OK\r\n\r\nhello", 50ms}, {" world"}}},
         Status::Success,
         "hello world"},
        {"chunked, on a connection left open",
         {{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel"}, {"lo\r\n6;x=y\r\n world\r\n0\r\n\r\n"}},
          true},
         Status::Success,
         "hello world"},
        {"an interim answer first",
         {{{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}, true},
         Status::Success,
         "ok",
         2},
        {"a head alone announces a length",
         {{{"HTTP/1.1 200 OK\r\nContent-Length: 1234\r\n\r\n"}}, true},
         Status::Success,
         "",
         1234,
         HttpRequest::Method::Head},
        {"line ends without returns", {{{"HTTP/1.1 200 OK\nContent-Length: 2\n\nok"}}}, Status::Success, "ok", 2},
        {"closed before all that it announced",
         {{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"}}},
         Status::ReceiveFailure,
         ""},
        {"no length, reset within", {{{"HTTP/1.0 200 OK\r\n\r\nhel", 50ms}}, false, true}, Status::ReceiveFailure, ""},
        {"chunked, closed after a whole chunk",
         {{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"}}},
         Status::ReceiveFailure,
         ""},
        {"chunked, a chunk without its line end",
         {{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhelloXY\r\n0\r\n\r\n"}}, true},
         Status::ReceiveFailure,
         ""},
        {"closed within a chunk",
         {{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nhel"}}},
         Status::ReceiveFailure,
         ""},
        {"closed within the head", {{{"HTTP/1.1 200 OK\r\nContent-"}}}, Status::ReceiveFailure, ""},
        {"closed without a word", {}, Status::ReceiveFailure, ""},
        {"silent after its head", {{{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhe"}}, true}, Status::Timeout, ""},
        {"silent from the start", {{}, true}, Status::Timeout, ""},
        {"not speaking HTTP", {{{"SSH-2.0-OpenSSH_9.2\r\n"}}, true}, Status::UnknownError, ""},
        {"an error status", {{{"HTTP/1.1 503 Busy\r\nContent-Length: 4\r\n\r\nbusy"}}}, Status::ProtocolError, ""},
    };
    for (const Case& test : cases) {
        ScriptedServer server([&test](const QByteArray&) { return test.script; });
        const HttpRequest request{.url = server.url("file"), .method = test.method, .readTimeout = 300ms};
        for (const HttpResponse& response : fetchBothWays(request)) {
            EXPECT_EQ(response.status, test.status) << test.what << ": " << response.message.toStdString();
            EXPECT_EQ(response.body, test.body) << test.what;
            if (test.status == Status::Success)
                EXPECT_EQ(response.contentLength, test.contentLength) << test.what;
            else
                EXPECT_FALSE(response.message.isEmpty()) << test.what;
        }
    }
}

TEST_F(HttpWireTest, OverTlsAnAnswerWithoutALengthIsWholeOnlyAtATlsClose) {
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration::setDefaultConfiguration(SecureServer::trusted());
    const std::pair<SecureServer::End, Status> cases[] = {
        {SecureServer::End::Close, Status::Success},
        {SecureServer::End::CloseWithAnswer, Status::Success},
        {SecureServer::End::CloseTlsAlone, Status::Success},
        {SecureServer::End::Reset, Status::ReceiveFailure},
        {SecureServer::End::CloseBelowTls, Status::ReceiveFailure},
    };
    for (const auto& [end, status] : cases) {
        for (const bool blocks : {true, false}) {
            const SecureServer server(end);
            const HttpRequest request{.url = server.url(), .readTimeout = 2s};
            const HttpResponse response = blocks ? Http::send(request) : fetchLater(request);
            EXPECT_EQ(response.status, status) << int(end) << ": " << response.message.toStdString();
            EXPECT_EQ(response.body, status == Status::Success ? "hello" : "") << int(end);
        }
    }

    // A redirect to plain http whose TLS close came with it: the close ended that connection alone.
    ScriptedServer plain([](const QByteArray&) {
        return ScriptedServer::Script{{{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhere"}}};
    });
    for (const bool blocks : {true, false}) {
        const SecureServer server(SecureServer::End::CloseWithAnswer,
                                  "HTTP/1.1 301 Moved\r\nLocation: " + plain.url("file").toLatin1() +
                                      "\r\nContent-Length: 0\r\n\r\n");
        const HttpRequest request{.url = server.url(), .readTimeout = 2s};
        const HttpResponse response = blocks ? Http::send(request) : fetchLater(request);
        EXPECT_EQ(response.status, Status::Success) << response.message.toStdString();
        EXPECT_EQ(response.body, "here");
    }
    QSslConfiguration::setDefaultConfiguration(before);
}

TEST_F(HttpWireTest, SendsWhatTheServerExpects) {
    ScriptedServer server([](const QByteArray&) { return ScriptedServer::Script{{{"HTTP/1.0 200 OK\r\n\r\n"}}}; });
    Http::send({.url = server.url("service/call?x=1#part"),
                .method = HttpRequest::Method::Post,
                .body = "payload",
                .headers = {"Content-Type: application/x-thrift", "Accept: application/x-thrift", "Expect:"},
                .usesHttp10 = true});
    Http::send({.url = server.url("file")});
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(server.port()) + "\r\n";
    EXPECT_EQ(server.requests(),
              QByteArrayList({"POST /service/call?x=1 HTTP/1.0\r\n" + host +
                                  "Content-Type: application/x-thrift\r\nAccept: application/x-thrift\r\n"
                                  "Content-Length: 7\r\n\r\npayload",
                              "GET /file HTTP/1.1\r\n" + host + "Accept: */*\r\n\r\n"}));
}

TEST_F(HttpWireTest, KeepsCookiesForTheRequestsThatUseThemUntilCleared) {
    ScriptedServer server([](const QByteArray& request) {
        const QByteArray cookie = request.contains("/login") ? "Set-Cookie: session=abc; Path=/; HttpOnly\r\n" : "";
        return ScriptedServer::Script{{{"HTTP/1.1 200 OK\r\n" + cookie + "Content-Length: 0\r\n\r\n"}}};
    });
    const auto cookieSent = [&server](bool usesCookies) {
        Http::send({.url = server.url("game"), .usesCookies = usesCookies});
        return server.requests().last().contains("\r\nCookie: session=abc\r\n");
    };
    Http::send({.url = server.url("login")});
    EXPECT_FALSE(cookieSent(true)) << "kept from a request that did not use cookies";
    Http::send({.url = server.url("login"), .usesCookies = true});
    EXPECT_TRUE(cookieSent(true));
    EXPECT_FALSE(cookieSent(false));
    Http::clearCookies();
    EXPECT_FALSE(cookieSent(true));
}

TEST_F(HttpWireTest, FollowsRedirectsOnlyForWhatIsNotAPost) {
    ScriptedServer server([](const QByteArray& request) {
        const auto answer = [](const QByteArray& text) { return ScriptedServer::Script{{{text}}}; };
        if (request.startsWith("GET /loop") || request.contains(" /a "))
            return answer("HTTP/1.1 302 Found\r\nLocation: " + QByteArray(request.contains("loop") ? "/loop" : "b") +
                          "\r\nContent-Length: 0\r\n\r\n");
        return answer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhere");
    });
    for (const HttpResponse& response : fetchBothWays({.url = server.url("a")})) {
        EXPECT_EQ(response.status, Status::Success);
        EXPECT_EQ(response.body, "here");
    }
    const HttpResponse posted = Http::send({.url = server.url("a"), .method = HttpRequest::Method::Post});
    EXPECT_EQ(posted.status, Status::ProtocolError);
    EXPECT_EQ(posted.code, 302);
    EXPECT_EQ(Http::send({.url = server.url("loop")}).status, Status::UnknownError);
}

TEST_F(HttpWireTest, GoesThroughTheProxyThatTheEnvironmentNamedAsTheRunBegan) {
    // Cleared before the client of the test's engine is made, which reads them then.
    const ProxySettingsCleared cleared;
    ScriptedServer proxy(
        [](const QByteArray&) { return ScriptedServer::Script{{{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}}; });
    // Another address of this machine, where nothing listens on the proxy's port.
    const QString url = QString("http://127.0.0.2:%1/file").arg(proxy.port());
    const auto throughProxy = [&] {
        const qsizetype before = proxy.requests().size();
        const HttpResponse response = Http::send({.url = url});
        const bool hasGone = proxy.requests().size() > before;
        EXPECT_EQ(response.status, hasGone ? Status::Success : Status::ConnectFailure)
            << response.message.toStdString();
        return hasGone && proxy.requests().last().startsWith("GET " + url.toLatin1() + " HTTP/1.1\r\n");
    };
    EXPECT_FALSE(throughProxy());
    qputenv("http_proxy", proxy.url("").toLatin1());
    EXPECT_FALSE(throughProxy()) << "the run began without one";
    restartEngine();
    EXPECT_TRUE(throughProxy());
    qunsetenv("http_proxy");
    EXPECT_TRUE(throughProxy()) << "the run keeps what it read";

    qputenv("http_proxy", proxy.url("").toLatin1());
    qputenv("no_proxy", "example.org,127.0.0.2");
    restartEngine();
    EXPECT_FALSE(throughProxy()) << "a host that no_proxy names";
}

TEST_F(HttpWireTest, ManyCallsAtOnceAllEndWithNoMoreThanAFewRunning) {
    const SlowServer server;
    constexpr int Calls = 3 * Http::MostAtOnce;
    std::vector<HttpResponse> answers;
    for (int i = 0; i < Calls; ++i) // By a name, whose lookup the calls under way at once share.
        Http::get(server.url("localhost"),
                  {&owner, [&](const HttpResponse& response) { answers.push_back(response); }});
    ASSERT_TRUE(stepUntil([&] { return answers.size() == Calls; }));
    for (const HttpResponse& response : answers)
        EXPECT_EQ(response.body, "ok") << response.message.toStdString();
    EXPECT_LE(server.mostAtOnce(), Http::MostAtOnce);
    EXPECT_GT(server.mostAtOnce(), 1) << "one at a time";
}

TEST_F(HttpWireTest, CallsToAHostThatKeepsStillHoldUpNoneToAnother) {
    const Listener stalled(false); // Takes connections, and never reads or answers them.
    std::vector<HttpCall> waiting;
    for (int i = 0; i <= Http::MostAtOnce; ++i)
        waiting.push_back(Http::start({.url = QString("http://127.0.0.1:%1/file").arg(stalled.port())},
                                      {&owner, [] { ADD_FAILURE() << "answered"; }}));
    ScriptedServer other(
        [](const QByteArray&) { return ScriptedServer::Script{{{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}}}; });
    std::this_thread::sleep_for(200ms);

    // Not stepped, since a step waits for the stalled calls to end.
    std::optional<HttpResponse> answer;
    Http::get(other.url("file"), {&owner, [&](const HttpResponse& response) { answer = response; }});
    for (const auto until = std::chrono::steady_clock::now() + 2s;
         !answer && std::chrono::steady_clock::now() < until;) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(answer.value_or(HttpResponse{}).body, "ok");

    // The last of the stalled host's calls still waits for its turn, unconnected. The connections are closed only once
    // all are counted, since a closed one ends its call and lets the next one in.
    std::vector<int> connected;
    for (pollfd ready{.fd = stalled.descriptor(), .events = POLLIN, .revents = 0}; poll(&ready, 1, 0) == 1;)
        connected.push_back(accept(stalled.descriptor(), nullptr, nullptr));
    EXPECT_EQ(std::ssize(connected), Http::MostAtOnce);
    for (const int connection : connected)
        close(connection);
    for (HttpCall& call : waiting)
        call.cancel();
}

TEST_F(HttpWireTest, ACallStillConnectingEndsSoonOnACancelOrTheShutdown) {
    const Listener deaf(true);
    const QString url = QString("http://127.0.0.1:%1/file").arg(deaf.port());
    const auto fail = [] { ADD_FAILURE() << "called back"; };

    // And a server that says nothing leaves a secure connection waiting in its handshake.
    ScriptedServer silent([](const QByteArray&) { return ScriptedServer::Script{{}, true}; });

    HttpCall connecting = Http::get(url, {&owner, fail});
    HttpCall handshaking = Http::get(QString("https://127.0.0.1:%1/").arg(silent.port()), {&owner, fail});
    std::this_thread::sleep_for(200ms);
    connecting.cancel();
    handshaking.cancel();
    // Each cancelled call ends within a slice; whatever it would post then is delivered here.
    std::this_thread::sleep_for(300ms);
    step();

    Http::get(url, {&owner, fail});
    std::this_thread::sleep_for(200ms);
    const auto begun = std::chrono::steady_clock::now();
    restartEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 500ms);
}

TEST(HttpConnectTest, AnAddressThatNeverAnswersLeavesTheNextItsTurn) {
    const Listener deaf(true);
    const Listener live(false);
    sockaddr_in liveAddress = live.address;
    sockaddr_in deafAddress = deaf.address;
    const auto entry = [](sockaddr_in& address, addrinfo* next) {
        return addrinfo{.ai_flags = 0,
                        .ai_family = AF_INET,
                        .ai_socktype = SOCK_STREAM,
                        .ai_protocol = 0,
                        .ai_addrlen = sizeof address,
                        .ai_addr = reinterpret_cast<sockaddr*>(&address),
                        .ai_canonname = nullptr,
                        .ai_next = next};
    };
    addrinfo second = entry(liveAddress, nullptr);
    addrinfo first = entry(deafAddress, &second);

    int error = 0;
    const auto begun = std::chrono::steady_clock::now();
    const int connection = connectToFirst(&first, begun + 1s, nullptr, error);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s);
    ASSERT_GE(connection, 0) << strerror(error);
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size);
    EXPECT_EQ(ntohs(peer.sin_port), live.port());
    close(connection);

    // Alone, it takes the whole time and is reported as too slow.
    first.ai_next = nullptr;
    EXPECT_EQ(connectToFirst(&first, std::chrono::steady_clock::now() + 300ms, nullptr, error), -1);
    EXPECT_EQ(error, ETIMEDOUT);
}

} // namespace
