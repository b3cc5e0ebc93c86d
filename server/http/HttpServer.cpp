#include "server/http/HttpServer.h"

#include "server/http/StaticContent.h"
#include "server/http/TestControl.h"

#include <QCryptographicHash>

#include <httplib.h>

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

QString contentUrlOf(const httplib::Request& in) {
    QUrl url("http:");
    url.setAuthority(QString::fromStdString(in.get_header_value("Host")));
    url.setPath(ContentPath);
    return url.toString(QUrl::FullyEncoded);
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
    request.contentUrl = contentUrlOf(in);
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

} // namespace

HttpServer::HttpServer(Service& service, bool hasTestControl)
    : m_service(service),
      m_testControl(hasTestControl ? std::make_unique<TestControl>() : nullptr),
      m_server(std::make_unique<httplib::Server>()) {
    m_server->set_payload_max_length(LargestBody);
    m_server->set_keep_alive_max_count(1); // An idle connection would hold one of the few threads.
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

HttpServer::~HttpServer() = default;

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

void HttpServer::stop() {
    if (m_testControl)
        m_testControl->endDelays();
    while (!m_server->is_running())
        std::this_thread::yield();
    m_server->stop();
}

void HttpServer::handle(const httplib::Request& in, httplib::Response& out) {
    const Service::Request request = toRequest(in);
    if (m_testControl && m_testControl->intercept(request, in.remote_port, out))
        return;
    write(m_service.answer(request), out);
    if (!request.isPost && request.path.startsWith(ContentPath) && !out.body.empty())
        revalidate(in, out);
}

} // namespace Server
