/*
 * Keeps one game listening per data folder and carries messages to it over a local socket whose
 * name comes from that folder. The constructor first probes with an empty message and listens only
 * if nobody answers. A sender connects, writes once and disconnects, and that disconnect marks the
 * end of the message.
 */
#include "engine/RunningGame.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

constexpr int TimeoutMs = 1000;
constexpr qint64 MaxMessageSize = qint64{64} * 1024;
constexpr int MaxSocketPathSize = 100;

/// The socket lies in the data folder where the length of its path allows.
QString socketName(const QString& dataFolder) {
    QString path = QDir(dataFolder).absoluteFilePath("game.socket");
    // Counted in UTF-8 bytes, not characters, because a Unix socket address holds only about a
    // hundred of them.
    if (path.toUtf8().size() <= MaxSocketPathSize)
        return path;
    return "lumora-" + QCryptographicHash::hash(QDir::cleanPath(path).toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace

RunningGame::RunningGame(const QString& dataFolder) {
    if (send(dataFolder, {}))
        return;
    connect(&m_server, &QLocalServer::newConnection, this, &RunningGame::accept);
    QLocalServer::removeServer(socketName(dataFolder)); // A crash leaves it behind.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(socketName(dataFolder));
}

bool RunningGame::send(const QString& dataFolder, const QString& message) {
    QLocalSocket socket;
    socket.connectToServer(socketName(dataFolder));
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.write(message.toUtf8());
    return message.isEmpty() || socket.waitForBytesWritten(TimeoutMs);
}

void RunningGame::accept() {
    QLocalSocket* socket = m_server.nextPendingConnection();
    socket->setReadBufferSize(MaxMessageSize);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        // Nothing arrives from a probe by another launch's constructor, so it must not be reported
        // as a message.
        if (const QByteArray message = socket->readAll(); !message.isEmpty())
            emit received(QString::fromUtf8(message));
        socket->deleteLater();
    });
}
