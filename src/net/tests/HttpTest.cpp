#include "engine/Http.h"

#include "support/EngineTest.h"
#include "support/TestServer.h"

#include <thread>

namespace {

using namespace std::chrono_literals;
using Status = WebExceptionStatus;

class HttpClientTest : public EngineTest {
protected:
    HttpClientTest() { server.replace("/file", "0123456789"); }

    HttpResponse fetchLater(HttpRequest request) {
        HttpResponse result;
        Http::start(std::move(request), {&owner, [&](const HttpResponse& response) { result = response; }});
        step();
        return result;
    }

    TestServer server;
    QObject owner;
};

TEST_F(HttpClientTest, TellsFailuresApartWhetherOrNotItBlocks) {
    server.inject("/cut", {.times = 2, .cutsOff = true});
    server.inject("/slow", {.times = 2, .delayMs = 10'000});
    const std::pair<HttpRequest, Status> cases[] = {
        {{.url = server.url("file")}, Status::Success},
        {{.url = server.url("file"), .maxSize = 9}, Status::MessageLengthLimitExceeded},
        {{.url = server.url("missing")}, Status::ProtocolError},
        {{.url = server.url("cut")}, Status::ReceiveFailure},
        {{.url = server.url("slow"), .readTimeout = 50ms}, Status::Timeout},
        {{.url = "http://127.0.0.1:1/"}, Status::ConnectFailure},
        {{.url = "file:///etc/passwd"}, Status::UnknownError},
    };
    for (const auto& [request, status] : cases) {
        for (const HttpResponse& response : {Http::send(request), fetchLater(request)}) {
            EXPECT_EQ(response.status, status) << request.url;
            EXPECT_EQ(response.body, status == Status::Success ? "0123456789" : "") << request.url;
        }
    }
}

TEST_F(HttpClientTest, ACancelledOrOrphanedCallIsSilentAndNoneHoldsUpTheEnd) {
    const auto fail = [] { ADD_FAILURE() << "called back"; };
    server.inject("/slow", {.times = 2, .delayMs = 600'000});
    Http::get(server.url("slow"), {&owner, fail}).cancel();
    Http::get(server.url("file"), {std::make_unique<QObject>().get(), fail});
    std::this_thread::sleep_for(300ms); // Both have ended, and posted whatever they would.
    step();

    Http::get(server.url("slow"), {&owner, fail});
    restartEngine();
    step();
}

} // namespace
