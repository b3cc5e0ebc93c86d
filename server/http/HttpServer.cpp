#include "server/http/HttpServer.h"

#include "server/http/Reception.h"
#include "server/http/StaticContent.h"
#include "server/http/TestControl.h"

#include <QCryptographicHash>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>

namespace Server {
namespace {

const QByteArray CookiePrefix = "session=";

QByteArray sessionTokenOf(const httplib::Request& in) {
    for (const QByteArray& cookie : QByteArray::fromStdString(in.get_header_value("Cookie")).split(';')) {
        if (cookie.trimmed().startsWith(CookiePrefix))
            return cookie.trimmed().mid(CookiePrefix.size());
    }
    return {};
}

Service::Request toRequest(const httplib::Request& in) {
    Service::Request request;
    request.path = QString::fromStdString(in.path);
    for (const auto& [name, value] : in.params)
        request.query.insert(QString::fromStdString(name), QString::fromStdString(value));
    request.body = QByteArray::fromStdString(in.body);
    request.isPost = in.method == "POST";
    request.sessionToken = sessionTokenOf(in);
    request.requestId = QByteArray::fromStdString(in.get_header_value("Idempotency-Key"));
    request.clientAddress = QString::fromStdString(in.remote_addr);
    return request;
}

void write(const Service::Reply& reply, httplib::Response& out) {
    if (const auto& token = reply.sessionToken) {
        const QByteArray lifetime = token->isEmpty() ? "; Max-Age=0" : "";
        const QByteArray cookie = CookiePrefix + *token + "; Path=/; HttpOnly; SameSite=Strict" + lifetime;
        out.set_header("Set-Cookie", cookie.toStdString());
    }
    // Left alone, the status becomes 200, or 206 when a range was asked for.
    if (reply.status != Status::Ok) {
        out.status = int(reply.status);
    } else if (!reply.page.redirect.isEmpty()) {
        out.set_redirect(QUrl(reply.page.redirect).toEncoded().toStdString());
    } else {
        out.set_header("Accept-Ranges", "bytes");
        out.set_content(reply.page.body.toStdString(), reply.page.type.toStdString());
    }
}

/// Names a content file by its bytes, and spares a client that holds them already the download.
void revalidate(const httplib::Request& in, httplib::Response& out) {
    constexpr int NotModified = 304;
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(out.body), QCryptographicHash::Md5);
    const std::string tag = '"' + digest.toHex().toStdString() + '"';
    out.set_header("ETag", tag);
    if (in.get_header_value("If-None-Match") == tag && in.ranges.empty()) {
        out.status = NotModified;
        out.body.clear();
    }
}

/// Only a body that announces its plain length can be held to the limit before it is read.
httplib::Server::HandlerResponse requireLength(const httplib::Request& in, httplib::Response& out) {
    constexpr int LengthRequired = 411;
    const bool hasBody = in.method != "GET" && in.method != "HEAD";
    const bool isEncoded = in.has_header("Transfer-Encoding") || in.has_header("Content-Encoding");
    if (!hasBody || (in.has_header("Content-Length") && !isEncoded))
        return httplib::Server::HandlerResponse::Unhandled;
    out.status = LengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

/// A request that has come whole, and the connection that its answer goes back on.
class ReadStream : public httplib::Stream {
public:
    /// How long a client may take none of its answer, and all of it, before the worker gives up on it. The answer may
    /// have been long in the making: the clock starts when it is written.
    static constexpr auto StallTime = std::chrono::seconds(2);
    static constexpr auto WriteTime = std::chrono::seconds(30);

    ReadStream(int socket, const std::string& request) : m_socket(socket), m_request(request) {}

    bool is_readable() const override { return m_read < m_request.size(); }

    bool is_writable() const override {
        const auto now = std::chrono::steady_clock::now();
        if (!m_deadline)
            m_deadline = now + WriteTime;
        const auto left = std::min(std::chrono::duration_cast<std::chrono::milliseconds>(*m_deadline - now),
                                   std::chrono::milliseconds(StallTime));
        pollfd socket{.fd = m_socket, .events = POLLOUT, .revents = 0};
        return left.count() > 0 && ::poll(&socket, 1, int(left.count())) == 1 && (socket.revents & POLLOUT) != 0;
    }

    ssize_t read(char* data, size_t size) override {
        if (!is_readable())
            return -1;
        const size_t taken = std::min(size, m_request.size() - m_read);
        std::copy_n(m_request.data() + m_read, taken, data);
        m_read += taken;
        return ssize_t(taken);
    }

    /// Sends what the connection takes now, so that a client that stops reading halfway cannot hold the worker.
    ssize_t write(const char* data, size_t size) override {
        while (is_writable()) {
            const ssize_t sent = ::send(m_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0)
                return sent;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                break;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { nameOf(&getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { nameOf(&getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    void nameOf(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (get(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        if (address.ss_family == AF_INET6) {
            const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &in6.sin6_addr, text.data(), text.size());
            port = ntohs(in6.sin6_port);
        } else {
            const auto& in4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &in4.sin_addr, text.data(), text.size());
            port = ntohs(in4.sin_port);
        }
        ip = text.data();
    }

    const int m_socket;
    const std::string& m_request;
    size_t m_read = 0;
    mutable std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

/// Set by a fault that kills the server once the answer to the request that this worker serves has gone out.
thread_local bool t_diesAfterAnswer = false;

/// Runs a task where it is given: the library's loop only accepts, and the reception takes each connection over.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

} // namespace

/// The library, with its connections read by the reception instead of a thread each.
class HttpServer::Library : public httplib::Server {
public:
    explicit Library(Reception*& reception) : m_reception(reception) {
        new_task_queue = [] { return new AtOnce; };
    }

    void serve(int socket, const std::string& request) {
        ReadStream stream(socket, request);
        bool isClosed = false;
        process_request(stream, true, isClosed, [](httplib::Request&) {});
        if (t_diesAfterAnswer)
            TestControl::die();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        m_reception->admit(socket);
        return true;
    }

    Reception*& m_reception;
};

HttpServer::HttpServer(Service& service, bool hasTestControl, int connectionsPerAddress, int workers,
                       int workersPerAddress)
    : m_service(service),
      m_testControl(hasTestControl ? std::make_unique<TestControl>() : nullptr),
      m_server(std::make_unique<Library>(m_receptionPointer)) {
    m_reception = std::make_unique<Reception>(
        Reception::Limits{.connectionsPerAddress = connectionsPerAddress,
                          .largestBody = LargestBody,
                          .workers = workers,
                          .workersPerAddress = workersPerAddress},
        [this](int socket, const std::string& request) { m_server->serve(socket, request); });
    m_receptionPointer = m_reception.get();
    m_server->set_payload_max_length(LargestBody);
    m_server->set_tcp_nodelay(true);
    m_server->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = socket;
    });
    m_server->set_pre_routing_handler(&requireLength);
    m_server->Get(".*", std::bind_front(&HttpServer::handle, this));
    m_server->Post(".*", httplib::Server::Handler(std::bind_front(&HttpServer::handle, this)));
}

HttpServer::~HttpServer() {
    m_reception->stop();
}

std::optional<int> HttpServer::bind(const QString& host, int port) {
    if (port == 0)
        port = m_server->bind_to_any_port(host.toStdString());
    else if (!m_server->bind_to_port(host.toStdString(), port))
        return std::nullopt;
    // The library's own queue holds five connections, and a lesson asks for dozens of files at once.
    if (port < 0 || ::listen(m_socket, SOMAXCONN) != 0)
        return std::nullopt;
    return port;
}

void HttpServer::run() {
    m_server->listen_after_bind();
}

void HttpServer::admit(int socket) {
    m_reception->admit(socket);
}

void HttpServer::stop() {
    if (m_testControl)
        m_testControl->endDelays();
    while (!m_server->is_running())
        std::this_thread::yield();
    m_server->stop();
    m_reception->stop();
}

void HttpServer::handle(const httplib::Request& in, httplib::Response& out) {
    Service::Request request = toRequest(in);
    request.contentUrl = m_contentUrl;
    TestControl::Afterwards afterwards;
    t_diesAfterAnswer = false;
    if (m_testControl && m_testControl->intercept(request, in.remote_port, out, afterwards))
        return;
    write(m_service.answer(request), out);
    if (afterwards.death == TestControl::Death::BeforeAnswer)
        TestControl::die();
    if (afterwards.answerDelayMs > 0)
        m_testControl->holdAnswer(afterwards);
    t_diesAfterAnswer = afterwards.death == TestControl::Death::AfterAnswer;
    if (!request.isPost && request.path.startsWith(ContentPath) && !out.body.empty())
        revalidate(in, out);
}

} // namespace Server
