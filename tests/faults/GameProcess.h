#pragma once

#include <QByteArrayList>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestServer.h"

#include <chrono>
#include <functional>

/// A game played in a process of its own by one of this program's disabled tests, so that it can be killed as a
/// learner's phone kills an app. What it is told comes through its environment.
class GameProcess {
public:
    /// `test` is the disabled test's name in a gtest filter, such as "AutoPlayer.*". It plays against `server`.
    GameProcess(const QString& test, const TestServer& server, const QMap<QString, QString>& environment);
    ~GameProcess();

    /// Gives whether the process ended, by itself or killed, within that much real time. It waits no longer once what
    /// the process has written makes `isDone` true.
    bool endsWithin(std::chrono::milliseconds time, const std::function<bool()>& isDone = [] { return false; });
    void kill();
    /// Whether it ended by a signal rather than by itself.
    bool wasKilled() const;
    /// What it has written to its standard output so far, a line each.
    QByteArrayList lines();
    /// Both of its outputs, to tell what happened.
    std::string output();

    /// In the game's process, the server that it is to play against.
    static TestServer::Running server();

private:
    /// A killed game leaves its own temporary folders behind, so they go where this one clears them away.
    QTemporaryDir m_temporaries;
    QProcess m_process;
    QByteArray m_standardOutput;
    QByteArray m_standardError;
};
