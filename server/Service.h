#pragma once

#include "server/Router.h"

#include <mutex>

namespace Server {

/// The server without its sockets: answers requests one at a time, each in a transaction of its own.
class Service {
public:
    struct Request : PageRequest {
        bool isPost = false;
        QByteArray sessionToken;
        QString contentUrl;
    };
    struct Reply {
        Status status = Status::Ok;
        Page page;
        std::optional<QByteArray> sessionToken; ///< Present when it has changed; empty after a sign-out.
    };

    /// Opens or creates the database, and brings its schema up to date.
    Service(const QString& databasePath, QString contentFolder, bool isDevelopment = false);

    /// Safe on any thread.
    Reply answer(const Request& request);

    QStringList unserved() const { return m_router.unserved(); }

private:
    Reply route(const Request& request);
    Reply transact(const Request& request, const std::function<std::optional<Page>(Call&)>& work);

    const QString m_contentFolder;
    std::mutex m_mutex;
    Database m_db;
    Router m_router;
};

} // namespace Server
