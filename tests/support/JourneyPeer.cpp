/*
 * Runs a second game in a child process and plays it from the journey by lines of text. The parent
 * writes commands to the child's standard input, and serve() there carries each out with run() and
 * prints an answer marked "@ok" or "@fail", with "@warn" lines for failed checks on the way.
 * m_unanswered holds the commands in the order sent, and reply() matches answers to it from the
 * front. While it waits, reply() steps the journey's own game, so the two can act on each other.
 */
#include "support/JourneyPeer.h"

#include "model/MyAccount.h"
#include "support/Journey.h"
#include "support/JourneyBattle.h"
#include "support/JourneyLesson.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QUrl>

#include <cstdio>
#include <iostream>

namespace {

using namespace std::chrono_literals;

/// Commands that sign in take several seconds, and more on a busy machine.
constexpr auto ReplyPatience = 120s;
// How long the other game may take to end by itself once its input is closed, before it is killed.
constexpr auto EndPatience = 30s;
// The program is looked for under this name in the folder of the running test.
constexpr char Program[] = "lumora-journey-peer";

// Keeps a text of several lines on one line of the protocol. Backslashes are doubled first; the
// other way round, the backslash of each new \n would be doubled as well.
QString escaped(QString text) {
    return text.replace('\\', "\\\\").replace('\n', "\\n");
}

// Goes from left to right and takes an escape as a pair, so two backslashes and an n become one
// backslash and an n, not a line break. A lone backslash at the end stays.
QString unescaped(const QString& text) {
    QString result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size())
            result += text[++at] == 'n' ? QChar('\n') : text[at];
        else
            result += text[at];
    }
    return result;
}

// The space after the kind is there even when the text is empty, and reply() looks for it: a plain
// success is "@ok ". The flush matters because output to a pipe is buffered, and the parent would
// wait for a line still held here.
void say(const char* kind, const QString& text) {
    std::fputs(qPrintable(QString("@%1 %2\n").arg(kind, escaped(text))), stdout);
    std::fflush(stdout);
}

/// Hands each failure of the other game's own checks, such as a QML warning, to the journey.
class ForwardFailures : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            say("warn", QString("%1:%2: %3")
                            .arg(result.file_name() ? result.file_name() : "")
                            .arg(result.line_number())
                            .arg(result.message()));
    }
};

// Gives the text to answer with, empty for commands that only act. Whatever it throws becomes the
// "@fail" answer in serve().
QString run(JourneyDriver& app, const QString& command) {
    const QString verb = command.section(' ', 0, 0);
    const QString name = command.section(' ', 1, 1);
    // All that follows the verb, so a name may contain spaces. Only "wait" goes by single words,
    // as its third may be a time: "wait bt_Ok 20" waits up to 20 instead of the driver's usual
    // patience.
    const QString rest = command.section(' ', 1);
    if (verb == "sign-in") {
        signInAs(app, {.studied = rest.toInt()});
        return MyAccount::UserGUID().toHex();
    }
    if (verb == "tap")
        app.tap(rest);
    else if (verb == "wait")
        app.waitFor(name, command.section(' ', 2, 2).isEmpty() ? JourneyDriver::Patience
                                                               : command.section(' ', 2, 2).toDouble());
    else if (verb == "gone")
        app.waitUntilGone(rest);
    else if (verb == "text")
        return app.waitForText(rest);
    else if (verb == "back")
        app.back();
    else if (verb == "answer")
        JourneyBattle::answer(app, rest == "right");
    else if (verb == "screenshot")
        app.screenshot(rest);
    else
        throw std::runtime_error("no such command: " + command.toStdString());
    return {};
}

} // namespace

PeerGame::PeerGame(JourneyDriver& app) : m_app(app), m_process(std::make_unique<QProcess>()) {
    app.speedLimit = SpeedLimit;
    // The child's errors go straight to this process's error stream, which leaves its standard
    // output for reply() to read.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A run split into shards gives each of its processes its own share; the other game takes none of this one's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    m_process->setProcessEnvironment(environment);
    m_process->start(
        QCoreApplication::applicationDirPath() + '/' + Program,
        {"--server-port", QString::number(QUrl(app.server.url()).port()), "--server-data", app.server.dataFolder()});
    if (!m_process->waitForStarted())
        throw std::runtime_error("the other game does not start");
}

PeerGame::~PeerGame() {
    // A journey that ended halfway leaves the other game waiting on something that will not come.
    if (!m_unanswered.isEmpty())
        m_process->kill();
    // The end of input ends the loop in serve(), and with it the other game.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(int(std::chrono::milliseconds(EndPatience).count()))) {
        ADD_FAILURE() << "The other game did not end";
        m_process->kill();
        m_process->waitForFinished();
    }
    // Picks up the warnings that came after the last answer was read; they fail the test here.
    for (const QByteArray& line : m_process->readAllStandardOutput().split('\n')) {
        if (line.startsWith("@warn "))
            ADD_FAILURE() << "The other game: " << unescaped(QString::fromUtf8(line.mid(6))).toStdString();
    }
    // A killed process counts as crashed, so the check is left out when a command was still open
    // and the game was killed above.
    if (m_unanswered.isEmpty())
        EXPECT_EQ(m_process->exitStatus(), QProcess::NormalExit) << "the other game crashed";
}

// Several commands may be sent before the first reply(); the answers come in the same order.
void PeerGame::send(const QString& command) {
    m_process->write((command + '\n').toUtf8());
    m_unanswered.append(command);
}

QString PeerGame::reply() {
    if (m_unanswered.isEmpty())
        throw std::logic_error("no command waits for an answer");
    // The command stays unanswered until its answer has come, so that a journey that fails meanwhile stops the game.
    const QString command = m_unanswered.first();
    const QString about = "The other game, at \"" + command + "\": ";
    const QDeadlineTimer patience(ReplyPatience);
    for (;;) {
        // Reads whole lines only; part of a line stays until the rest has come.
        while (m_process->canReadLine()) {
            const QString line = QString::fromUtf8(m_process->readLine()).chopped(1);
            // Either answer closes the command. After "@fail" the other game is idle again, so the
            // destructor can let it end by itself.
            if (line.startsWith("@ok ") || line.startsWith("@fail "))
                m_unanswered.removeFirst();
            if (line.startsWith("@ok "))
                return unescaped(line.mid(4));
            if (line.startsWith("@fail "))
                m_app.fail(about + unescaped(line.mid(6)));
            if (line.startsWith("@warn "))
                ADD_FAILURE() << (about + unescaped(line.mid(6))).toStdString();
            else if (!line.startsWith('[')) // the other test program's own progress
                std::fprintf(stderr, "other game: %s\n", qPrintable(line));
        }
        // Looked at after the lines are read, so an answer printed just before the process ended
        // still counts.
        if (m_process->state() == QProcess::NotRunning)
            m_app.fail(about + "it has ended");
        if (patience.hasExpired())
            m_app.fail(about + "no answer in time");
        m_app.step();
    }
}

void PeerGame::serve() {
    const QStringList arguments = QCoreApplication::arguments();
    // Gives the argument after the name, or an empty string if the name is missing or comes last.
    const auto option = [&](const QString& name) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    JourneyDriver app(
        TestServer::Running{.port = option("--server-port").toInt(), .dataFolder = option("--server-data")});
    app.speedLimit = SpeedLimit;
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    auto* forwarder = new ForwardFailures;
    listeners.Append(forwarder);
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line).trimmed();
        try {
            // run() finishes before the answer is printed, so the warnings that it raises reach
            // the parent ahead of its "@ok".
            say("ok", run(app, command));
        } catch (const std::exception& failure) {
            // The failure is sent as the answer and the loop goes on to the next command.
            say("fail", QString::fromUtf8(failure.what()));
        }
    }
    // The listeners own what is appended to them, so the forwarder is released before it is
    // deleted.
    delete listeners.Release(forwarder);
}
