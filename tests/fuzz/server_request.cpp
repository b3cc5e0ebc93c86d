// The local server's requests: a real operation's address with any body, from a signed-in guest, against a fresh
// database and the sample courses.

#include "FuzzInput.h"
#include "protocol/Catalogue.h"
#include "protocol/Login.h"
#include "server/Service.h"

#include <QCoreApplication>

namespace {

struct Target {
    // Unlimited: a request may withdraw or sign out the guest many times over, and each time a new one signs in.
    Server::Service service{":memory:", QCoreApplication::applicationDirPath() + "/../content", false, true};
    QByteArray session;

    Server::Service::Reply post(const QString& address, const QByteArray& body) {
        Server::Service::Request request;
        request.path = '/' + address;
        request.body = body;
        request.isPost = true;
        request.sessionToken = session;
        request.contentUrl = "http://127.0.0.1:1/content";
        Server::Service::Reply reply = service.answer(request);
        if (reply.sessionToken)
            session = *reply.sessionToken;
        return reply;
    }

    /// A request may withdraw the guest or sign it out; the next one comes from a new guest.
    void signIn() {
        const ThPacket::Login::AuthenticationReq guest{.deviceID = "fuzz", .loginType = LoginType::Guest};
        if (post(ThPacket::findOperation(Operator::AuthenticationReq)->address(), ThPacket::serialize(guest)).status !=
            Server::Status::Ok)
            Fuzz::fail("a guest cannot sign in");
    }
};

Target* server = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    Fuzz::silenceLogs();
    static Target instance;
    server = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto operations = ThPacket::operations();
    const auto choice = Fuzz::choose(data, size, operations.size());
    if (!choice)
        return 0;
    if (server->session.isEmpty())
        server->signIn();
    const auto reply = server->post(operations[choice->index].address(), choice->rest);
    if (reply.status == Server::Status::Unauthorized)
        server->session.clear();
    return 0;
}
