// The local server's HTTP reception, which reads what any client on the network sends. Each input goes whole down
// one end of a fresh socket pair, whose other end the server takes as an accepted connection; the client's end is
// then closed for writing. The server must answer it or hang up, and stay up for the next; one that does neither is
// found by the fuzzer's own limit on an input's time. A socket pair holds no network port, so that any number of
// inputs can be sent.

#include "FuzzInput.h"
#include "server/Service.h"
#include "server/http/HttpServer.h"

#include <QCoreApplication>

#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Target {
    // Unlimited: any number of guests may sign in from the one address that all these connections share.
    Server::Service service{":memory:", QCoreApplication::applicationDirPath() + "/../content", false, true};
    Server::HttpServer http{service, false, 256, 2};

    /// Sends the request and reads until the server hangs up.
    void send(const QByteArray& request) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            Fuzz::fail("no socket pair");
        const int client = ends[0];
        http.admit(ends[1]); // closed by the server once it has answered or hung up
        for (qsizetype sent = 0; sent < request.size();) {
            const ssize_t done =
                ::send(client, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
            if (done <= 0)
                break; // it may hang up on a head too large before the rest is sent
            sent += done;
        }
        ::shutdown(client, SHUT_WR);
        char answer[4096];
        while (::recv(client, answer, sizeof answer, 0) > 0) {
        }
        ::close(client);
    }
};

Target* server = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    Fuzz::silenceLogs();
    server = new Target; // serves until the process ends, which stops its threads
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    server->send(Fuzz::bytes(data, size));
    return 0;
}
