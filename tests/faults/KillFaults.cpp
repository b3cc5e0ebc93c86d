#include "faults/GameProcess.h"
#include "faults/Player.h"
#include "lesson/engine/LearningInfo.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/Answering.h"
#include "protocol/Answering.h"
#include "protocol/Common.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "tables/ContentsTable.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <condition_variable>
#include <iostream>
#include <random>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto PlayerData = "LUMORA_AUTOPLAY_DATA";
constexpr auto PlayerLessons = "LUMORA_AUTOPLAY_LESSONS";
constexpr std::string_view Finished = "finished ";

int killCount() {
    constexpr int Short = 4;
    constexpr int Long = 100;
    return qEnvironmentVariableIntValue("LUMORA_LONG") ? Long : Short;
}

/// A server that another thread kills and starts again, on the same port and data folder.
class KillableServer {
public:
    explicit KillableServer(const QString& dataFolder)
        : m_program((QCoreApplication::applicationDirPath() + "/lumora-server").toStdString()),
          m_dataFolder(dataFolder.toStdString()) {}

    ~KillableServer() { kill(); }

    /// Returns once it listens.
    void start() {
        const std::string port = std::to_string(m_port);
        const std::vector<const char*> arguments{
            "lumora-server", "--port",  port.c_str(),         "--data", m_dataFolder.c_str(),
            "--edition",     "english", "--exit-with-parent", nullptr};
        int output[2];
        if (pipe(output) != 0)
            throw std::runtime_error("no pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            execv(m_program.c_str(), const_cast<char* const*>(arguments.data()));
            _exit(EXIT_FAILURE);
        }
        close(output[1]);
        FILE* const lines = fdopen(output[0], "r");
        char line[32] = {};
        const bool listens = lines && fgets(line, sizeof line, lines) != nullptr;
        if (lines)
            fclose(lines);
        if (!listens)
            throw std::runtime_error("the server does not start");
        m_port = std::atoi(line);

        const std::scoped_lock lock(m_mutex);
        m_pid = pid;
        m_changed.notify_all();
    }

    void kill() {
        const std::scoped_lock lock(m_mutex);
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    void waitUntilUp() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_pid > 0; });
    }

    QString url() const { return "http://127.0.0.1:" + QString::number(m_port) + '/'; }
    QString databasePath() const {
        return TestServer::databasePath(QString::fromStdString(m_dataFolder), LanguageType::English);
    }

private:
    const std::string m_program;
    const std::string m_dataFolder;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    pid_t m_pid = -1;
};

/// What the server holds of the one learner, once the game's processes have been killed again and again.
class Killed : public Journey {
protected:
    struct Records {
        QList<int> cards;
        int exp = 0;
        int combo = 0;
    };

    static Records recordsIn(Server::Database& db) {
        EXPECT_EQ(db.value<QString>("PRAGMA integrity_check"), "ok");
        Records records{.cards = db.column<int>("SELECT card FROM user_cards ORDER BY card")};
        std::tie(records.exp, records.combo) = *db.row<int, int>("SELECT exp, combo_count FROM learners");
        return records;
    }

    /// Signs in again with nothing in the way, and finds on screen what the server holds.
    void expectWholeAfterSignIn(const QStringList& arguments, const Records& records) {
        app.signIn(arguments);
        EXPECT_EQ(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study),
                  records.cards.size());
        EXPECT_EQ(MyAccount::Exp(), records.exp);
        app.quit();
    }

    static QList<int> firstCards(int count) {
        QList<int> cards;
        for (int card = 1; card <= count; ++card)
            cards.append(card);
        return cards;
    }

    std::mt19937 random{20261228};
};

} // namespace

/// Not a test by itself: the process that the client kills play in. It plays as many lessons as it is told, says which
/// card each finished lesson was about, and then waits where it stands until it is killed.
TEST(AutoPlayer, DISABLED_PlaysLessonsUntilKilled) {
    JourneyDriver app(GameProcess::server());
    Player player(app);
    player.launch({"--data", qEnvironmentVariable(PlayerData)});
    for (int lessons = qEnvironmentVariableIntValue(PlayerLessons); lessons > 0; --lessons) {
        player.playLessons(1);
        std::cout << Finished << LearningInfo::Instance().cardIndex() << std::endl;
    }
    for (;;)
        app.step(1);
}

TEST_F(Killed, TheClientLosesNoFinishedCardAndCountsNoneTwice) {
    const QTemporaryDir clientData;
    const QStringList arguments{"--data", clientData.path()};
    app.signIn(arguments);
    // The classroom stops at the end of a unit until its quiz is passed, which the player does not take. A fast
    // machine plays a unit's cards within a life or two, so each life is given its share of the unit's lessons, and
    // is killed at a random moment or as its last result is counted, whichever comes first.
    const int lessonsBeforeTheQuiz = ContentsTable::GetQuizCardCount(MyAccount::CurrentContentsType()) - 1;
    ASSERT_GT(lessonsBeforeTheQuiz, 0);
    app.quit();

    QSet<int> finished;
    std::uniform_int_distribution<int> lifetimeMs(200, 4000);
    for (int kill = 0; kill < killCount(); ++kill) {
        // A life adds no more cards than it plays lessons, whether or not it lives to tell of the last.
        const auto held = int(recordsIn(app.server.db()).cards.size());
        const int lessons = std::max(0, lessonsBeforeTheQuiz - held) / (killCount() - kill);
        GameProcess client("AutoPlayer.*", app.server,
                           {{PlayerData, clientData.path()}, {PlayerLessons, QString::number(lessons)}});
        const auto finishedLines = [&client] {
            return int(std::ranges::count_if(client.lines(),
                                             [](const QByteArray& line) { return line.startsWith(Finished.data()); }));
        };
        ASSERT_FALSE(client.endsWithin(std::chrono::milliseconds(lifetimeMs(random)),
                                       [&] { return lessons > 0 && finishedLines() >= lessons; }))
            << "the client ended by itself:\n"
            << client.output();
        client.kill();
        for (const QByteArray& line : client.lines()) {
            if (line.startsWith(Finished.data()))
                finished.insert(line.mid(Finished.size()).toInt());
        }
    }

    const Records records = recordsIn(app.server.db());
    for (const int card : finished)
        EXPECT_TRUE(records.cards.contains(card)) << "card " << card << " was finished and is lost";
    EXPECT_EQ(records.cards, firstCards(int(records.cards.size()))) << "the cards follow each other without a gap";
    EXPECT_LE(records.combo, records.cards.size()) << "a lesson counted twice";
    expectWholeAfterSignIn(arguments, records);

    QDirIterator damaged(clientData.path(), {"*.damaged"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(damaged.hasNext()) << "a stored file was damaged: " << damaged.next().toStdString();
}

TEST_F(Killed, TheServerLosesNoFinishedCardAndCountsNoneTwice) {
    const QTemporaryDir serverData;
    KillableServer server(serverData.path());
    server.start();
    const QStringList arguments{"--server", server.url()};
    Server::Database db(server.databasePath());
    TestServer::putNewLearnersPastTheTutorial(db);
    db.run("DELETE FROM notices");
    app.signIn(arguments);
    JourneyDriver::equipAvatar(db, MyAccount::UserGUID());

    std::atomic<int> kills = 0;
    std::jthread killer([&](const std::stop_token& stop) {
        // Several kills a lesson, so that the course of 36 cards holds enough for them all.
        std::uniform_int_distribution<int> lifetimeMs(20, 200);
        while (!stop.stop_requested() && kills < killCount()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(lifetimeMs(random)));
            server.kill();
            server.start();
            ++kills;
        }
        // Started from this thread, the server ends with it.
        while (!stop.stop_requested())
            std::this_thread::sleep_for(10ms);
    });

    Player player(app);
    player.onMessage = [&](const QString&) { server.waitUntilUp(); };
    int exp = MyAccount::Exp();
    QList<int> played;
    player.onResult = [&] {
        const auto& result = *Packet::Answering::answeringAck();
        exp += result.takeUserExp;
        played.append(LearningInfo::Instance().cardIndex());
        EXPECT_TRUE(*result.success) << "the server refused the result of card " << played.last();
    };
    while (kills < killCount())
        player.playLessons(1);
    player.playLessons(1);
    player.returnHome();
    const int results = player.results();
    app.quit();
    killer.request_stop();
    killer.join();
    server.kill();

    const Records records = recordsIn(db);
    EXPECT_EQ(records.cards, firstCards(results))
        << "cards played to their result, in turn: " << testing::PrintToString(played);
    EXPECT_LE(records.combo, results);
    EXPECT_EQ(records.exp, exp) << "the experience of each result counts once";
    server.start();
    expectWholeAfterSignIn(arguments, records);
}
