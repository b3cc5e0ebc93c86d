/*
 * Starts this same executable again as a child that runs one chosen test, and passes it the
 * server's port and data folder as environment variables, which server() reads back inside the
 * child. The parent then watches the child's state and gathered output until it ends or is killed.
 */
#include "faults/GameProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
constexpr auto ServerPort = "LUMORA_GAME_SERVER_PORT";
constexpr auto ServerData = "LUMORA_GAME_SERVER_DATA";
} // namespace

GameProcess::GameProcess(const QString& test, const TestServer& server, const QMap<QString, QString>& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(ServerPort, QString::number(QUrl(server.url()).port()));
    variables.insert(ServerData, server.dataFolder());
    for (const auto& [name, value] : environment.asKeyValueRange())
        variables.insert(name, value);
    // Set after the caller's variables, so that none of them can redirect the temporary folder.
    variables.insert("TMPDIR", m_temporaries.path());
    m_process.setProcessEnvironment(variables);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
    if (!m_process.waitForStarted())
        throw std::runtime_error("the game's process does not start");
}

GameProcess::~GameProcess() {
    kill();
}

bool GameProcess::endsWithin(std::chrono::milliseconds time, const std::function<bool()>& isDone) {
    constexpr int LookEveryMs = 20;
    const QDeadlineTimer deadline(time);
    // Waits in slices of at most 20 ms, since isDone is asked again only between waits; with 5 ms
    // left, the slice is 5 ms.
    while (m_process.state() != QProcess::NotRunning && !isDone() && !deadline.hasExpired())
        m_process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), LookEveryMs)));
    return m_process.state() == QProcess::NotRunning;
}

void GameProcess::kill() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waits for the end to be noticed, as wasKilled() gives false while the state is still
    // running.
    m_process.waitForFinished();
}

bool GameProcess::wasKilled() const {
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::CrashExit;
}

QByteArrayList GameProcess::lines() {
    // Each read drains the process's buffer, so the text is kept for later calls. The last entry
    // is empty or a line still unfinished.
    m_standardOutput += m_process.readAllStandardOutput();
    return m_standardOutput.split('\n');
}

std::string GameProcess::output() {
    m_standardOutput += m_process.readAllStandardOutput();
    m_standardError += m_process.readAllStandardError();
    return (m_standardOutput + m_standardError).toStdString();
}

TestServer::Running GameProcess::server() {
    return {.port = qEnvironmentVariableIntValue(ServerPort), .dataFolder = qEnvironmentVariable(ServerData)};
}
