#pragma once

#include "server/Service.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Server {

class TestControl;

/// Puts the service on a socket.
class HttpServer {
public:
    static constexpr size_t LargestBody = size_t{8} * 1024 * 1024;

    HttpServer(Service& service, bool hasTestControl);
    ~HttpServer();

    /// Port 0 takes any free one. Gives the port, or nothing if it cannot be had.
    std::optional<int> bind(const QString& host, int port);

    /// Serves until another thread calls stop().
    void run();
    void stop();

private:
    void handle(const httplib::Request& in, httplib::Response& out);

    Service& m_service;
    std::unique_ptr<TestControl> m_testControl;
    std::unique_ptr<httplib::Server> m_server;
    int m_socket = -1;
};

} // namespace Server
