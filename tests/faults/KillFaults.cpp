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
#include <QElapsedTimer>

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
constexpr std::string_view Playing = "playing";
constexpr std::string_view Finished = "finished ";

/// Game seconds a second, while the server is killed.
constexpr double GamePace = 20;

int killCount() {
    constexpr int Short = 4;
    constexpr int Long = 100;
    return qEnvironmentVariableIntValue("LUMORA_LONG") ? Long : Short;
}

/// A server that another thread kills and starts again, on the same port, which it holds meanwhile, and data folder.
class KillableServer {
public:
    explicit KillableServer(const QString& dataFolder)
        : m_program((QCoreApplication::applicationDirPath() + "/lumora-server").toStdString()),
          m_dataFolder(dataFolder.toStdString()) {}

    ~KillableServer() { kill(); }

    /// Returns once it listens.
    void start() {
        const std::string port = std::to_string(m_portHold.port());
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

    QString url() const { return "http://127.0.0.1:" + QString::number(m_portHold.port()) + '/'; }
    QString databasePath() const {
        return TestServer::databasePath(QString::fromStdString(m_dataFolder), LanguageType::English);
    }

private:
    const std::string m_program;
    const std::string m_dataFolder;
    const PortHold m_portHold;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    pid_t m_pid = -1;
};

/// How long lessons of a kind take, in real time.
class LessonTimes {
public:
    void add(qint64 ms) {
        m_totalMs += ms;
        ++m_lessons;
    }
    bool isEmpty() const { return m_lessons == 0; }
    /// A quarter longer than the lessons took on average, so that random moments in it reach the ends of the longer
    /// lessons too, and some come just after the result.
    qint64 window() const { return m_lessons == 0 ? 0 : m_totalMs * 5 / 4 / m_lessons; }

private:
    qint64 m_totalMs = 0;
    int m_lessons = 0;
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

    static void expectNoCardLost(const Records& records, const QSet<int>& finished) {
        for (const int card : finished)
            EXPECT_TRUE(records.cards.contains(card)) << "card " << card << " was finished and is lost";
        EXPECT_EQ(records.cards, firstCards(int(records.cards.size()))) << "the cards follow each other without a gap";
    }

    static void passUnitQuiz(Server::Database& db, const QByteArray& guid, ContentsType course, int unit) {
        db.run("INSERT INTO unit_quizzes (learner_id, course, unit, tries, passed, best) "
               "SELECT id, ?, ?, 1, 1, 100 FROM learners WHERE guid = ? "
               "ON CONFLICT DO UPDATE SET passed = 1",
               course, unit, guid);
    }

    /// As the learner does from the catalogue: the course's cards and the progress of its units go.
    static void beginCourseAgain(Server::Database& db, const QByteArray& guid, ContentsType course) {
        db.run("DELETE FROM user_cards WHERE course = ? AND learner_id = (SELECT id FROM learners WHERE guid = ?)",
               course, guid);
        db.run("DELETE FROM unit_quizzes WHERE course = ? AND learner_id = (SELECT id FROM learners WHERE guid = ?)",
               course, guid);
        db.run("DELETE FROM conversation_steps "
               "WHERE course = ? AND learner_id = (SELECT id FROM learners WHERE guid = ?)",
               course, guid);
    }

    std::mt19937 random{20261228};
};

} // namespace

/// Not a test by itself: the process that the client kills play in. It plays as many lessons as it is told, says as
/// each begins and which card each finished lesson was about, and then waits where it stands until it is killed.
TEST(AutoPlayer, DISABLED_PlaysLessonsUntilKilled) {
    JourneyDriver app(GameProcess::server());
    Player player(app);
    player.launch({"--data", qEnvironmentVariable(PlayerData)});
    for (int lessons = qEnvironmentVariableIntValue(PlayerLessons); lessons > 0; --lessons) {
        std::cout << Playing << std::endl;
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
    const ContentsType course = MyAccount::CurrentContentsType();
    const QByteArray guid = MyAccount::UserGUID();
    const int unitSize = ContentsTable::GetQuizCardCount(course);
    const int courseSize = ContentsTable::GetTotalCardCount(course);
    ASSERT_GT(unitSize, 0);
    ASSERT_GE(courseSize, unitSize);
    app.quit();

    Server::Database& db = app.server.db();
    // The cards finished in this round of the course, and those held when it was begun again.
    QSet<int> finished;
    int earlierCards = 0;
    int killsInALesson = 0;
    // How long the lessons that came to their result took, which is how long a kill may wait into a lesson: one that
    // begins at home, after the launch, takes longer than one that follows a result.
    LessonTimes fromHome;
    LessonTimes afterAResult;
    std::uniform_int_distribution<int> lessonsOfALife(1, 2);
    for (int kill = 0; kill < killCount(); ++kill) {
        auto held = int(recordsIn(db).cards.size());
        if (held >= courseSize) {
            expectNoCardLost(recordsIn(db), finished);
            earlierCards += held;
            beginCourseAgain(db, guid, course);
            finished.clear();
            held = 0;
        }
        // The first life plays two lessons, so that the time a lesson takes is known before a kill waits into one.
        const int lessons = std::min(fromHome.isEmpty() ? 2 : lessonsOfALife(random), courseSize - held);
        // The classroom stops at the end of a unit until its quiz is passed, which the player does not take; it is
        // passed for it, up to the unit in which this life's lessons end.
        for (int unit = 1; unit <= (held + lessons) / unitSize; ++unit)
            passUnitQuiz(db, guid, course, unit);

        GameProcess client("AutoPlayer.*", app.server,
                           {{PlayerData, clientData.path()}, {PlayerLessons, QString::number(lessons)}});
        const auto linesOf = [&client](std::string_view kind) {
            return int(std::ranges::count_if(client.lines(),
                                             [kind](const QByteArray& line) { return line.startsWith(kind.data()); }));
        };
        // Waits as long as a lesson may take, and fails the test if the client ends by itself meanwhile.
        const auto waitForLine = [&](std::string_view kind, int count) {
            const bool ended = client.endsWithin(60s, [&] { return linesOf(kind) >= count; });
            EXPECT_FALSE(ended) << "the client ended by itself:\n" << client.output();
            EXPECT_GE(linesOf(kind), count) << "the client went no further:\n" << client.output();
            return !ended && linesOf(kind) >= count;
        };
        QElapsedTimer lesson;
        for (int played = 1; played < lessons; ++played) {
            ASSERT_TRUE(waitForLine(Playing, played));
            lesson.start();
            ASSERT_TRUE(waitForLine(Finished, played));
            (played == 1 ? fromHome : afterAResult).add(lesson.elapsed());
        }
        // The last lesson is killed at a random moment of the time that such a lesson takes, or as its result is
        // counted.
        ASSERT_TRUE(waitForLine(Playing, lessons));
        lesson.start();
        LessonTimes& times = lessons == 1 ? fromHome : afterAResult;
        const qint64 window = (times.isEmpty() ? fromHome : times).window();
        std::uniform_int_distribution<qint64> moment(0, window);
        const qint64 drawn = moment(random);
        ASSERT_FALSE(client.endsWithin(std::chrono::milliseconds(drawn), [&] { return linesOf(Finished) >= lessons; }))
            << "the client ended by itself:\n"
            << client.output();
        client.kill();
        if (linesOf(Finished) < lessons) {
            ++killsInALesson;
        } else {
            times.add(lesson.elapsed());
        }
        for (const QByteArray& line : client.lines()) {
            if (line.startsWith(Finished.data()))
                finished.insert(line.mid(Finished.size()).toInt());
        }
    }
    std::cout << "Killed inside a lesson: " << killsInALesson << " of " << killCount() << std::endl;
    // Four lives may all outrun their kill by chance; a hundred may not.
    if (qEnvironmentVariableIntValue("LUMORA_LONG"))
        EXPECT_GT(killsInALesson, 0) << "every kill came after a lesson's result";

    const Records records = recordsIn(db);
    expectNoCardLost(records, finished);
    EXPECT_LE(records.combo, earlierCards + records.cards.size()) << "a lesson counted twice";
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
    // The classroom stops at the end of a unit until its quiz is passed, which the player does not take: each unit's
    // is passed for it, so that the lessons go on through the course.
    const ContentsType course = MyAccount::CurrentContentsType();
    const int unitSize = ContentsTable::GetQuizCardCount(course);
    const int courseSize = ContentsTable::GetTotalCardCount(course);
    ASSERT_GT(unitSize, 0);
    for (int unit = 1; unit <= courseSize / unitSize; ++unit)
        passUnitQuiz(db, MyAccount::UserGUID(), course, unit);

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

    // The kills come in real time: the game's clock is held to a pace at which a lesson outlasts several of the
    // server's lives, and the player's patience and the game's retries outlast a restart.
    app.speedLimit = GamePace;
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
    while (kills < killCount()) {
        ASSERT_LT(player.results() + 1, courseSize) << "the course ran out before the kills, after " << kills;
        player.playLessons(1);
    }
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
