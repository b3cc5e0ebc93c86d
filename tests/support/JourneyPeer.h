#pragma once

#include <QStringList>

#include <memory>

class JourneyDriver;
class QProcess;

/// Another learner's game, on a device of its own: a process that plays against the journey's server with a data
/// folder of its own, and is played by touch through commands, one a line, each answered in turn.
///
///     sign-in N          signs in a new learner who has studied N cards, and leaves them at home; answers their guid
///                        in hexadecimal
///     tap NAME           taps the item of that name, as the driver does
///     wait NAME          waits for it to show
///     gone NAME          waits for it to go
///     text NAME          waits for it and answers its text
///     back               presses the back key
///     answer right|wrong builds the battle's sentence
///     screenshot NAME    saves build/screens/NAME.png
///
/// Its clock stands still between commands. While it works on one, the journey's own game goes on beside it, and
/// neither runs more than four times as fast as real time, so that each has the time to do what the other waits for.
class PeerGame {
public:
    static constexpr double SpeedLimit = 4;

    explicit PeerGame(JourneyDriver& app);
    ~PeerGame();

    /// Gives the command, and returns at once.
    void send(const QString& command);
    /// Plays the journey's game until the answer to the oldest command comes, and gives it. A command that fails
    /// ends the test.
    QString reply();
    QString ask(const QString& command) {
        send(command);
        return reply();
    }

    /// The other side, in the other process: plays against the server that its arguments name, reads commands from
    /// the standard input until it closes, and answers each on the standard output.
    static void serve();

private:
    JourneyDriver& m_app;
    std::unique_ptr<QProcess> m_process;
    QStringList m_unanswered;
};
