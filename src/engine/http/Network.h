#pragma once

#include "engine/Http.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <map>
#include <memory>

/// The exchanges of the game's one network manager, on a thread of their own. Each exchange has its own connection,
/// as the server expects, and the cookies of one jar; nothing is loaded for secure connections until one is asked for.
class Network : public QObject {
public:
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    /// Called on the network thread, once.
    using Finished = std::function<void(HttpResponse response)>;

    Network();
    ~Network() override;
    Q_DISABLE_COPY_MOVE(Network)

    // All of these on the network thread.
    void run(quint64 id, HttpRequest request, Progress progress, Finished finished);
    /// Ends the exchange without telling anyone.
    void cancel(quint64 id);
    void clearCookies();

private:
    struct Exchange;

    void checkPatience(quint64 id);
    void finish(quint64 id);

    QNetworkAccessManager m_manager{this}; // a child, so that it moves to the network thread too
    std::map<quint64, std::unique_ptr<Exchange>> m_exchanges;
};
