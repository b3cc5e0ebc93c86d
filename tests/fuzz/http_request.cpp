// The local server's HTTP reception, which reads what any client on the network sends: each input goes whole over a
// fresh loopback connection, which is then closed for writing. The server must answer it or hang up at once, and
// stay up for the next.

#include "FuzzInput.h"
#include "server/Service.h"
#include "server/http/HttpServer.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

/// Longer than the reception lets a client take over its head, after which it hangs up, and shorter than the fuzzer's
/// own limit for one input, so that a request that is neither answered nor dropped says so.
constexpr int AnswerMs = 8000;

struct Target {
    Server::Service service{":memory:", QCoreApplication::applicationDirPath() + "/../content"};
    Server::HttpServer http{service, false, 256, 2};
    int port = 0;
    std::thread serving;

    Target() {
        const auto bound = http.bind("127.0.0.1", 0);
        if (!bound)
            Fuzz::fail("no loopback port to serve on");
        port = *bound;
        serving = std::thread([this] { http.run(); });
    }

    /// Sends the request and reads until the server hangs up.
    void send(const QByteArray& request) const {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        if (client < 0)
            Fuzz::fail("no socket for a client");
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(quint16(port)), .sin_addr = {}, .sin_zero = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            Fuzz::fail("the server takes no more connections");
        for (qsizetype sent = 0; sent < request.size();) {
            const ssize_t done =
                ::send(client, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
            if (done <= 0)
                break; // it may hang up on a head too large before the rest is sent
            sent += done;
        }
        ::shutdown(client, SHUT_WR);
        char answer[4096];
        for (;;) {
            pollfd readable{.fd = client, .events = POLLIN, .revents = 0};
            if (::poll(&readable, 1, AnswerMs) != 1)
                Fuzz::fail("the server neither answered nor hung up");
            if (::recv(client, answer, sizeof answer, 0) <= 0)
                break;
        }
        ::close(client);
    }
};

Target* server = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    Fuzz::silenceLogs();
    server = new Target; // serves until the process ends, which stops its thread
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    server->send(Fuzz::bytes(data, size));
    return 0;
}
