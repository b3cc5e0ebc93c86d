// The exchanges with the server over the HTTP library: a test's own requests, and those of another device. The bench's
// played game, which maps no such library, makes its own (tests/bench/PlayedServer.cpp).

#include "support/TestServer.h"

#include "protocol/Enum.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"

#include <QUuid>
#include <arpa/inet.h>
#include <chrono>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
// How long a read from the server may wait before the request counts as failed.
constexpr int PatienceSeconds = 60;
}

// A body makes it a POST, even an empty one; only a missing body makes it a GET. Each call has a
// client of its own, so no connection is shared between requests.
TestServer::Reply TestServer::request(const QString& path, const std::optional<QByteArray>& body,
                                      const QMap<QByteArray, QByteArray>& headers) const {
    httplib::Client client("127.0.0.1", m_port);
    // Paths go out as they are given, because TestServer::control has already percent-encoded its
    // values: a second pass would turn %20 into %2520.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(PatienceSeconds);
    httplib::Headers lines;
    for (const auto& [name, value] : headers.asKeyValueRange())
        lines.emplace(name.toStdString(), value.toStdString());

    const auto result = body ? client.Post(path.toStdString(), lines, body->toStdString(), "application/x-thrift")
                             : client.Get(path.toStdString(), lines);
    // No answer at all, as when the connection is refused or cut off, gives a default Reply
    // instead of throwing, so callers look at the status.
    if (!result)
        return {};
    return {result->status, QByteArray::fromStdString(result->body),
            QByteArray::fromStdString(result->get_header_value("Content-Type")),
            QByteArray::fromStdString(result->get_header_value("Set-Cookie"))};
}

TestClient TestClient::guest(const TestServer& server, const QString& deviceId) {
    TestClient client(server);
    client.call(ThPacket::Login::AuthenticationReq{.deviceID = deviceId, .loginType = LoginType::Guest});
    return client;
}

TestServer::Reply TestClient::post(Operator op, const QByteArray& body, const QByteArray& requestId) {
    // A call without an id is a request of its own. A caller that wants to repeat a request gives
    // the id itself, as sendTwice does.
    const QByteArray id = requestId.isEmpty() ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : requestId;
    TestServer::Reply reply =
        m_server.request(TestServer::pathOf(op), body, {{"Cookie", m_cookie}, {"Idempotency-Key", id}});
    // Only the name and value go back to the server: "a=b; Path=/" is kept as "a=b". An answer
    // that sets no cookie leaves the present one in use.
    if (!reply.cookie.isEmpty())
        m_cookie = reply.cookie.split(';').first();
    return reply;
}

QByteArray TestClient::expectSuccess(Operator op, const ThPacket::Message& request) {
    const TestServer::Reply reply = post(op, ThPacket::serialize(request));
    if (reply.status != 200)
        throw std::runtime_error(enumName(op).toStdString() + " got status " + std::to_string(reply.status));
    return reply.body;
}

TestServer::Reply TestClient::sendTwice(Operator op, const QByteArray& body, const QByteArray& requestId) {
    // Counted before the first send; counted after it, the request might already be included, and
    // the wait below would not end.
    const int received = m_server.count(TestServer::pathOf(op));
    postAndHangUp(op, body, requestId);
    // The second request goes out only once the server has counted the first, so the two cannot
    // change places.
    while (m_server.count(TestServer::pathOf(op)) == received)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return post(op, body, requestId);
}

void TestClient::postAndHangUp(Operator op, const QByteArray& body, const QByteArray& requestId) {
    const QUrl url(m_server.url());
    // Written by hand because the HTTP library would wait for the answer. Content-Length must be
    // the body's size in bytes, as it tells the server where the request ends: 12 for a body of 12
    // bytes.
    const QByteArray request = "POST " + TestServer::pathOf(op).toUtf8() +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-thrift\r\n"
                               "Cookie: " +
                               m_cookie + "\r\nIdempotency-Key: " + requestId +
                               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(url.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the test process. A send that takes only part of the request counts as failed.
    const bool isSent = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        ::send(socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
    ::close(socket);
    if (!isSent)
        throw std::runtime_error("the request cannot be sent");
}

std::shared_ptr<ThPacket::Login::AccountDataAck> TestClient::account() {
    auto account = std::make_shared<ThPacket::Login::AccountDataAck>();
    // ProtocolUtil fills the account from the answer's accountData field.
    ProtocolUtil(call(ThPacket::Login::AccountDataReq{}).accountData).GetAccountDataAck(*account);
    return account;
}
