#pragma once

#include <QLocalServer>

/// Lets a second launch hand a message to the game that already runs on the same data folder.
class RunningGame : public QObject {
    Q_OBJECT
public:
    /// Listens, unless another game on that folder does.
    explicit RunningGame(const QString& dataFolder);

    /// False if no game is running there.
    static bool send(const QString& dataFolder, const QString& message);

    /// Whether this is the one game on its folder.
    bool isListening() const { return m_server.isListening(); }

signals:
    void received(const QString& message);

private:
    void accept();

    QLocalServer m_server;
};
