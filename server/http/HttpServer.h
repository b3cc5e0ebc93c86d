#pragma once

#include "server/Service.h"
#include "server/http/StaticContent.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Server {

/// The exit code of a server that cannot bind or listen on its address and port, as when another program has it.
inline constexpr int CannotListenExit = 3;

class Reception;
class TestControl;

/// Puts the service on a socket.
class HttpServer {
public:
    static constexpr size_t LargestBody = size_t{8} * 1024 * 1024;

    /// `workers` 0 takes twice the processors; `workersPerAddress` 0 lets one address hold half of them.
    HttpServer(Service& service, bool hasTestControl, int connectionsPerAddress = 256, int workers = 0,
               int workersPerAddress = 0);
    ~HttpServer();

    /// Port 0 takes any free one. Gives the port, or nothing if it cannot be had.
    std::optional<int> bind(const QString& host, int port);

    /// What the content's addresses begin with, such as "http://192.168.1.5:8080", as learners reach this server.
    void setPublicUrl(const QString& url) { m_contentUrl = url + ContentPath; }

    /// Serves until another thread calls stop().
    void run();
    /// Serves a connection that was made elsewhere, such as one end of a socket pair, as if it had been accepted.
    void admit(int socket);
    void stop();

private:
    class Library;

    void handle(const httplib::Request& in, httplib::Response& out);

    Service& m_service;
    QString m_contentUrl;
    std::unique_ptr<TestControl> m_testControl;
    std::unique_ptr<Library> m_server;
    Reception* m_receptionPointer = nullptr; ///< For the library, which is made first.
    std::unique_ptr<Reception> m_reception;
    int m_socket = -1;
};

} // namespace Server
