// Plays the server as many learners at once would, and as attackers would, and prints what it measured.

#include "core/AppConfig.h"
#include "core/Util.h"
#include "protocol/Answering.h"
#include "protocol/Battle.h"
#include "protocol/Board.h"
#include "protocol/Catalogue.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/MailBox.h"
#include "protocol/Quiz.h"
#include "protocol/Ranking.h"
#include "protocol/Store.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "server/Database.h"
#include "server/accounts/Secrets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace {

using namespace ThPacket;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Both the account's creation and the wrong guesses use this address, so that the guesses are
// aimed at an account that exists.
const QString Email = "bench@example.com";

/// A lumora-server of a given build, on a port of its own, with an empty data folder.
class RunningServer {
public:
    // Asks the program for its help first, because builds differ in whether they know --unlimited.
    // The constructor returns once the server has printed its port.
    RunningServer(QString program, QString content) : m_program(std::move(program)), m_content(std::move(content)) {
        QProcess help;
        help.start(m_program, {"--help"});
        help.waitForFinished();
        m_isUnlimitable = help.readAllStandardOutput().contains("--unlimited");
        start();
    }
    // Runs before the members are destroyed, so the process has ended when QTemporaryDir removes
    // its data folder.
    ~RunningServer() { stop(); }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    // Starts the server on the same data folder each time. The first start passes port 0 and
    // learns the port from the first line that the server prints; later starts pass that port
    // again, so players made before a restart still reach it.
    void start() {
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList options{"--port",  QString::number(m_port), "--data", m_data.path(), "--content",
                            m_content, "--exit-with-parent"};
        if (m_isUnlimitable)
            options.append("--unlimited"); // every learner of the bench comes from this machine
        m_process->start(m_program, options);
        // A pipe may deliver part of a line, so it waits until a whole one is there. A server that
        // prints nothing for a minute, or ends before it prints, gives the exception.
        while (!m_process->canReadLine()) {
            if (!m_process->waitForReadyRead(60'000))
                throw std::runtime_error("the server does not start");
        }
        m_port = m_process->readLine().trimmed().toInt();
    }

    // Asks the process to end and waits for it. Does nothing if no process is held, so the
    // destructor may follow an earlier stop().
    void stop() {
        if (m_process) {
            m_process->terminate();
            m_process->waitForFinished();
            m_process.reset();
        }
    }

    /// As a crash would.
    void kill() {
        // On Unix this is SIGKILL, which the server cannot catch, so it gets no chance to finish
        // its writes. Unlike stop(), this needs a process to be held.
        m_process->kill();
        m_process->waitForFinished();
        m_process.reset();
    }

    int port() const { return m_port; }
    // The database that the server itself uses, for the bench to open beside it or after it.
    QString databasePath() const {
        return m_data.path() + '/' + AppConfig::editionFolder(LanguageType::English) + ".sqlite";
    }

private:
    const QString m_program;
    const QString m_content;
    QTemporaryDir m_data;
    bool m_isUnlimitable = false;
    int m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

/// Latencies in milliseconds, and what failed.
struct Figures {
    std::vector<double> latencies;
    /// The same, by operation.
    std::map<Operator, std::vector<double>> byOperation;
    // Counts failed requests, and also answers that came but gave nothing to claim, so it is not
    // bounded by the number of latencies.
    int errors = 0;
    // The wall time of the whole run. add() leaves it alone, because clients that run side by side
    // share the same time.
    double seconds = 0;

    void add(const Figures& other) {
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
        for (const auto& [op, each] : other.byOperation)
            byOperation[op].insert(byOperation[op].end(), each.begin(), each.end());
        errors += other.errors;
    }
    // Sorts the given list in place, then takes the element at share times size, rounded down. Ten
    // latencies at 0.5 give index 5, the sixth smallest; fifty at 0.99 give index 49, the last.
    // The limit to size - 1 keeps a share of 1 inside the list, and an empty list gives 0.
    static double percentile(std::vector<double>& latencies, double share) {
        if (latencies.empty())
            return 0;
        std::ranges::sort(latencies);
        return latencies[std::min(latencies.size() - 1, size_t(share * double(latencies.size())))];
    }
    double percentile(double share) { return percentile(latencies, share); }
    // Counts every timed request, failed ones included.
    double perSecond() const { return seconds > 0 ? double(latencies.size()) / seconds : 0; }
};

/// One device: a cookie, and a connection for each request, as the game makes them.
class Player {
public:
    Player(int port, QString device) : m_port(port), m_device(std::move(device)) {}

    /// Gives false for an error. The same id is sent again by a caller that retries.
    template <class Req>
    bool call(const Req& request, Figures* figures = nullptr, typename Req::Answer* answer = nullptr,
              const QByteArray& requestId = {}) {
        // A new client for each call means that the measured time includes making the connection.
        httplib::Client client("127.0.0.1", m_port);
        client.set_connection_timeout(10);
        client.set_read_timeout(30);
        // A caller that gives no id gets a fresh one, so each such call is a purchase or answer of
        // its own to the server. A retry must pass the id of the first try.
        const QByteArray id = requestId.isEmpty() ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces) : requestId;
        const httplib::Headers headers{{"Cookie", m_cookie}, {"Idempotency-Key", id.toStdString()}};
        const QByteArray body = serialize(request);
        const auto started = Clock::now();
        const auto result =
            client.Post(path(Req::operation), headers, body.constData(), size_t(body.size()), "application/x-thrift");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // The result is empty when no answer came at all, so it is tested before its status is
        // read.
        const bool isAnswered = result && result->status == 200;
        // A failed request adds its latency too, so a timeout shows in the percentiles as well as
        // in the errors. Callers pass no figures for requests that only prepare a measure.
        if (figures) {
            figures->latencies.push_back(ms);
            figures->byOperation[Req::operation].push_back(ms);
            figures->errors += isAnswered ? 0 : 1;
        }
        if (!isAnswered)
            return false;
        // Keeps the name and value alone: "sid=abc; Path=/" is stored as "sid=abc". An answer that
        // sets no cookie leaves the old one in use.
        if (const std::string cookie = result->get_header_value("Set-Cookie"); !cookie.empty())
            m_cookie = cookie.substr(0, cookie.find(';'));
        // Some requests have void as their answer type, for which deserialize could not be
        // compiled. With a typed answer, the result is that of decoding the body.
        if constexpr (!std::is_void_v<typename Req::Answer>) {
            if (answer)
                return deserialize(QByteArray::fromStdString(result->body), *answer);
        }
        return true;
    }

    // The answer's cookie is what ties the player's later calls to this learner, so it comes
    // before them.
    bool signIn(Figures* figures = nullptr) {
        return call(Login::AuthenticationReq{.deviceID = m_device, .loginType = LoginType::Guest}, figures);
    }

    const QString& device() const { return m_device; }
    const QByteArray& guid() const { return m_guid; }
    void setGuid(QByteArray guid) { m_guid = std::move(guid); }

private:
    static std::string path(Operator op) { return '/' + ThPacket::findOperation(op)->address().toStdString(); }

    const int m_port;
    const QString m_device;
    std::string m_cookie;
    QByteArray m_guid;
};

/// The ordinary mix: a sign-in, the account, home, an answer and a lesson's result, and the items; then what the
/// social and game screens ask for: the friend list, a ranking, a board page, the mailbox and a mail's item claimed, a
/// quiz contest's start and result, and an answer in a training battle.
void playMix(Player& player, int round, Figures& figures) {
    // Walks through the cards 1 to 30 and begins again: round 0 gives 1, round 29 gives 30, round
    // 30 gives 1.
    const qint16 card = qint16(1 + round % 30);
    player.signIn(&figures);
    player.call(Login::AccountDataReq{.UTCDiffHour = 9}, &figures);
    player.call(StudyBuilding::BuildingInfoReq{}, &figures);
    player.call(Answering::MidCheckingReq{.roomType = RoomType::Classroom,
                                          .stepType = StudyStepType::Sentence,
                                          .inputType = InputType::MultipleChoice,
                                          .correctAnswer = true,
                                          .cardIndex = card,
                                          .answerLevel = AnswerLevel::Level1,
                                          .time = 1000 + round,
                                          .contentsType = ContentsType::EverydayLife},
                &figures);
    player.call(Answering::AnsweringResultReq{.roomType = RoomType::Classroom,
                                              .cardIndex = card,
                                              .contentsType = ContentsType::EverydayLife,
                                              .totalTime = 9000},
                &figures);
    player.call(Etc::UserItemListReq{}, &figures);

    player.call(StudyMember::MyFriendReq{.page = 0, .sortType = SortType::Descending}, &figures);
    // The two remainders together bring all four pairs of kind and range within six rounds: round
    // 0 asks for the friends' top 100, round 1 for the battle score among members, round 3 for its
    // top 100.
    player.call(Ranking::RankingReq{.kind = round % 2 == 0 ? RankingKind::LibraryFriendScore : RankingKind::BattleScore,
                                    .span = RankingSpan::Overall,
                                    .range = round % 3 == 0 ? RankingRange::Top100 : RankingRange::Memebers},
                &figures);
    player.call(
        Board::BoardListReq{.page = round % 3, .boardType = BoardType::Study, .UILanguageType = LanguageType::English},
        &figures);
    // A claim that gives nothing has not measured a claim.
    MailBox::MailListAck mails;
    MailBox::MailItemGetAck claimed;
    // Each round claims the first mail listed and so uses one up, which mix() replaces. An empty
    // mailbox, or a claim that yields no item, is counted as an error although the server
    // answered.
    if (player.call(MailBox::MailListReq{}, &figures, &mails)) {
        if (mails.mailList->isEmpty())
            ++figures.errors;
        else if (player.call(MailBox::MailItemGetReq{.mailGUID = mails.mailList->first()->mailGUID}, &figures,
                             &claimed) &&
                 claimed.itemCount <= 0)
            ++figures.errors;
    }
    Quiz::QuizQuizStartInfoAck contest;
    if (player.call(Quiz::QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{}}, &figures, &contest)) {
        const auto& opponents = *contest.memberInfos;
        // The contest may come with fewer than two opponents; a seat without one gives an empty
        // GUID instead of an index past the list.
        const auto opponent = [&](int seat) {
            return seat < opponents.size() ? QByteArray(*opponents[seat]->memberItem->userGUID) : QByteArray();
        };
        player.call(Quiz::QuizQuizResultInfoReq{.firstPlaceUserGUID = player.guid(),
                                                .secondPlaceUserGUID = opponent(0),
                                                .thirdPlaceUserGUID = opponent(1),
                                                .correctCount = 5,
                                                .wrongcount = 1,
                                                .reactionTime = 3000,
                                                .typing = 80,
                                                .inputType = InputType::Unscramble,
                                                .contentsType = ContentsType::EverydayLife,
                                                .correctCardList = QList<int>{1, 2, 3, 4, 5},
                                                .wrongCardList = QList<int>{6},
                                                .score = QList<int>{150, 100, 50}},
                    &figures);
    }
    // A training battle lasts a few rounds of the mix, as one lasts a few answers: each answers the card that the
    // battle is on, as the game does.
    constexpr int RoundsABattle = 4;
    Battle::BattleInfoAck battle;
    // Round 0 starts a battle, so there is one before the first request for its state. Rounds 4, 8
    // and so on start the next.
    if (round % RoundsABattle == 0)
        player.call(Battle::BattleTrainingStartNtf{.robotIndex = 1, .contentsType = ContentsType::EverydayLife},
                    &figures);
    // The check for an empty card list must stay ahead of the remainder below, which would
    // otherwise divide by zero.
    if (player.call(Battle::BattleInfoReq{}, &figures, &battle) && !battle.cardList->isEmpty()) {
        player.call(Battle::BattleSyncUpdateReq{}, &figures);
        player.call(
            Battle::BattleAnsweringReq{
                .cardIndex = battle.cardList->at(round % RoundsABattle % battle.cardList->size())->cardIndex,
                .answerLevel = AnswerLevel::Level1,
                .userAnswers = QStringList{"I", "am"},
                .times = QList<int>{900, 700},
                .correctAnswer = false},
            &figures);
    }
}

/// Runs `work(client, round, figures)` on that many threads for so long.
Figures runClients(int clients, double seconds, const std::function<void(int, int, Figures&)>& work) {
    std::vector<Figures> each(static_cast<size_t>(clients));
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<size_t>(clients));
    const auto started = Clock::now();
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            for (int round = 0; !isDone; ++round)
                work(client, round, each[size_t(client)]);
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Clients look at the flag between rounds, so a round that has begun is finished and its
    // latencies count.
    isDone = true;
    // Destroying a jthread joins it. This has to come before `each` is read.
    threads.clear();
    Figures all;
    // Taken after the join, so that the last rounds' requests are divided by the time they really
    // took: if 10 seconds were asked for and the last round ends 0.4 seconds late, the rate is
    // over 10.4.
    all.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    for (const Figures& figures : each)
        all.add(figures);
    return all;
}

/// Puts a copy of the learner's welcome rubies into each mailbox for each round that it is owed, all in one
/// transaction. What it could not put in stays owed.
void putMails(Server::Database& db, const std::vector<qint64>& learners, std::vector<std::atomic<int>>& owed) {
    std::vector<int> taken(learners.size());
    Server::Transaction transaction(db);
    for (size_t client = 0; client < learners.size(); ++client) {
        taken[client] = owed[client].load();
        // The recursive query yields its first row before it tests the limit, so a count of 0
        // would still insert one mail. With 3 it yields 1, 2 and 3, and joining them to the single
        // source row gives three copies, each with a random guid of its own.
        if (taken[client] > 0)
            db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                      INSERT INTO mails (guid, learner_id, sender_id, mail_type, str_index, args, item_type,
                                         item_index, item_count, ends)
                      SELECT randomblob(12), learner_id, sender_id, mail_type, str_index, args, item_type, item_index,
                             item_count, ends
                      FROM (SELECT * FROM mails WHERE learner_id = ? AND str_index = 'mail_welcome' LIMIT 1), n)",
                   taken[client], learners[client]);
    }
    transaction.commit();
    // Lowered only after the commit, so an exception before it leaves the debt whole. Subtracting
    // keeps rounds begun meanwhile: 3 taken while the count rises to 5 leaves 2.
    for (size_t client = 0; client < learners.size(); ++client)
        owed[client] -= taken[client];
}

// Signs each client in, fills the mailboxes, and then runs the timed rounds while a thread of its
// own refills them. The requests made to prepare are not in the figures.
Figures mix(RunningServer& server, int clients, double seconds) {
    // Mails in hand beyond the round's own, so that a round never waits for the next to be put in.
    constexpr int Spares = 32;
    std::vector<std::unique_ptr<Player>> players;
    std::vector<qint64> learners;
    Server::Database db(server.databasePath());
    for (int client = 0; client < clients; ++client) {
        players.push_back(std::make_unique<Player>(server.port(), "mix-" + QString::number(client)));
        Player& player = *players.back();
        player.signIn();
        player.call(MailBox::MailListReq{}); // the welcome, whose rubies each round's mail copies
        // The server stores a guest under a hash of the device's id, so the bench hashes it the
        // same way to find the row. This works only after the sign-in, which makes the learner
        // known to the database.
        const auto [id, guid] =
            db.row<qint64, QByteArray>("SELECT learners.id, guid FROM learners JOIN identities ON learner_id = "
                                       "learners.id WHERE login_type = ? AND name = ?",
                                       LoginType::Guest, Server::Secrets::hashDeviceId(player.device()))
                .value_or(std::tuple<qint64, QByteArray>());
        learners.push_back(id);
        player.setGuid(guid);
    }
    // No learner can send another an item, so the bench puts the mail that each round claims into the mailbox
    // itself, through the database, beside the timed requests: spares first, then one for each round begun, every
    // 100 ms in one transaction. Under the writers' load that transaction may wait a second or more for its turn,
    // which the spares outlast.
    std::vector<std::atomic<int>> owed(static_cast<size_t>(clients));
    // The copies keep the welcome mail's str_index, so they count here too. A learner with 5
    // unclaimed ones is owed 27, and one with 32 or more is owed none.
    for (size_t client = 0; client < owed.size(); ++client) // a learner of an earlier mix keeps its spares
        owed[client] = std::max(0, Spares - db.value<int>("SELECT count(*) FROM mails WHERE learner_id = ? AND "
                                                          "claimed = 0 AND str_index = 'mail_welcome'",
                                                          learners[client])
                                                .value_or(0));
    // Done before the mailer starts and before any client runs, so the first rounds find their
    // mails.
    putMails(db, learners, owed);
    // Declared after the database, the learners and the counts that it refers to, so it is
    // destroyed first: jthread asks it to stop and joins it while they still exist.
    std::jthread mailer([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(100ms);
            // An exception that left the thread's function would end the whole program, so a
            // failed pass is reported and the counts stay for the next.
            try {
                putMails(db, learners, owed);
            } catch (const Server::DatabaseError& error) {
                // Put in next time; a round that finds its mailbox empty counts an error.
                std::cerr << "lumora-server-load: no mail put in: " << error.what() << '\n';
            }
        }
    });
    Figures figures = runClients(clients, seconds, [&](int client, int round, Figures& mine) {
        // Raised before the round is played, so that the replacement can be on its way while the
        // round claims a mail.
        ++owed[size_t(client)];
        playMix(*players[size_t(client)], round, mine);
    });
    return figures;
}

/// A trivial request's latency while other threads do `load`.
Figures trivialBeside(RunningServer& server, double seconds, int loops, const std::function<void(int, int)>& load) {
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> loaders;
    loaders.reserve(static_cast<size_t>(loops));
    for (int loop = 0; loop < loops; ++loop) {
        loaders.emplace_back([&, loop] {
            for (int round = 0; !isDone; ++round)
                load(loop, round);
        });
    }
    // Gives the load time to build up before the measured player signs in.
    std::this_thread::sleep_for(300ms);
    Player quick(server.port(), "quick");
    quick.signIn();
    Figures figures = runClients(1, seconds, [&](int, int, Figures& mine) {
        quick.call(Etc::UserItemListReq{}, &mine);
        std::this_thread::sleep_for(10ms);
    });
    // Ends the loaders' loops. They are joined when `loaders` is destroyed on return, so no load
    // is still running once the caller has the figures.
    isDone = true;
    return figures;
}

// Creates an account with a known password, then lets the loops sign in to it with another
// password without a pause.
Figures wrongPasswords(RunningServer& server, double seconds, int loops) {
    Player owner(server.port(), "owner");
    owner.signIn();
    owner.call(Login::EmailUserCreateReq{.email = Email, .password = Util::GetMd5Hash("secret"), .setting = true});
    return trivialBeside(server, seconds, loops, [&](int loop, int) {
        // A new player for each guess starts without a cookie, as a stranger would.
        Player(server.port(), "guesser-" + QString::number(loop))
            .call(Login::AuthenticationReq{.deviceID = QString("guesser"),
                                           .loginType = LoginType::Email,
                                           .accessToken = Email + '_' + Util::GetMd5Hash("wrong")});
    });
}

/// Connections that send a header line now and then, and never a whole request.
Figures slowConnections(RunningServer& server, double seconds, int connections) {
    std::vector<int> sockets;
    const auto connectOne = [&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            // A request line without the blank line that ends a head, so the server has to go on
            // waiting for the rest.
            const std::string_view line = "POST /Login/CheckDeviceIDReq HTTP/1.1\r\n";
            [[maybe_unused]] const auto sent = ::send(socket, line.data(), line.size(), MSG_NOSIGNAL);
        }
        // Kept even when the connection failed, so that the descriptor is closed at the end with
        // the others.
        sockets.push_back(socket);
    };
    for (int connection = 0; connection < connections; ++connection)
        connectOne();
    std::mutex mutex;
    // One loop feeds every connection: about once a second each gets one more header line,
    // numbered by round, which keeps it from falling silent. Results of the sends are ignored,
    // because the server may close such a connection at any time.
    Figures figures = trivialBeside(server, seconds, 1, [&](int, int round) {
        std::this_thread::sleep_for(1s);
        const std::scoped_lock lock(mutex);
        for (const int socket : sockets) {
            const std::string line = "X-Slow-" + std::to_string(round) + ": 1\r\n";
            [[maybe_unused]] const auto sent = ::send(socket, line.data(), line.size(), MSG_NOSIGNAL);
        }
    });
    // The loader has been joined by now, so it cannot write to a descriptor that is already
    // closed.
    for (const int socket : sockets)
        ::close(socket);
    return figures;
}

// The first count is what the players were told, the second what the database holds once the kills
// are over. Both are in purchases, not keys.
struct KillFigures {
    qint64 acknowledged = 0;
    qint64 found = 0;
    bool isIntact = false;
};

/// Writers that buy gold keys and send a purchase again, under its own id, until it is answered, while the server is
/// killed and started again.
KillFigures killsUnderWriters(RunningServer& server, int writers, int kills) {
    constexpr int Price = 50;
    constexpr int KeysAPurchase = 10;
    std::vector<std::unique_ptr<Player>> players;
    for (int writer = 0; writer < writers; ++writer) {
        players.push_back(std::make_unique<Player>(server.port(), "writer-" + QString::number(writer)));
        players.back()->signIn();
    }
    {
        Server::Database db(server.databasePath());
        // Every learner starts with no keys, so the sum at the end comes from this run alone. The
        // rubies pay for 20,000 purchases each at 50 apiece, so that a writer does not run out.
        // The block closes this connection before the kills begin.
        db.run("UPDATE learners SET rubies = 1000000, gold_keys = 0");
    }
    std::vector<qint64> acknowledged(static_cast<size_t>(writers));
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<size_t>(writers));
    for (int writer = 0; writer < writers; ++writer) {
        threads.emplace_back([&, writer] {
            while (!isDone) {
                // Made once for each purchase, outside the retry loop. A new id inside it would
                // turn a retry into another purchase.
                const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
                const Store::ExchangeCoinToGoldKeyReq purchase{.exchangeCoin = Price};
                while (!players[size_t(writer)]->call(purchase, nullptr, nullptr, id)) {
                    // Lets a writer leave when the run ends while its purchase is unanswered. That
                    // purchase is not counted as acknowledged, though it may be stored.
                    if (isDone)
                        return;
                    // While the server is down connections are refused at once; the pause keeps
                    // the writers from spinning until it is back.
                    std::this_thread::sleep_for(20ms);
                }
                ++acknowledged[size_t(writer)];
            }
        });
    }
    // A fixed seed gives the same sequence of waits in every run.
    std::mt19937 random(20261229);
    for (int kill = 0; kill < kills; ++kill) {
        // Between 100 and 399 ms of work before each kill, so that the kills fall at differing
        // moments of the writers' purchases.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 300));
        server.kill();
        server.start();
    }
    // Lets the writers get answers from the last restarted server before they are told to stop.
    std::this_thread::sleep_for(300ms);
    isDone = true;
    threads.clear();
    // The writers have been joined and the server has ended, so nothing writes while the database
    // is counted and checked.
    server.stop();

    KillFigures figures;
    for (const qint64 count : acknowledged)
        figures.acknowledged += count;
    Server::Database db(server.databasePath());
    // A sum of 12,340 keys is 1,234 purchases. The sum is NULL if there are no learners, hence the
    // fallback to 0.
    figures.found = db.value<qint64>("SELECT sum(gold_keys) FROM learners").value_or(0) / KeysAPurchase;
    figures.isIntact = db.value<QString>("PRAGMA integrity_check") == "ok";
    // Gives the server back to the caller running, as it came.
    server.start();
    return figures;
}

/// Prints the figures of one measure, and gives whether every request of it was answered as it should be.
bool print(const char* what, Figures figures, bool isByOperation = false) {
    std::printf("  %-44s %8.0f req/s   p50 %7.1f ms   p99 %7.1f ms   errors %d\n", what, figures.perSecond(),
                figures.percentile(0.5), figures.percentile(0.99), figures.errors);
    if (isByOperation) {
        // The slowest operations first, by their 99th percentile.
        std::vector<std::tuple<double, double, Operator, size_t>> operations;
        operations.reserve(figures.byOperation.size());
        for (auto& [op, latencies] : figures.byOperation)
            operations.emplace_back(Figures::percentile(latencies, 0.99), Figures::percentile(latencies, 0.5), op,
                                    latencies.size());
        // Tuples compare by their first element first, so the 99th percentile decides and the
        // median breaks ties.
        std::ranges::sort(operations, std::greater());
        for (const auto& [p99, p50, op, count] : operations)
            std::printf("    %-42s p50 %7.1f ms   p99 %7.1f ms   %8zu calls\n", qPrintable(enumName(op)), p50, p99,
                        count);
    }
    return figures.errors == 0;
}

// The defaults are the same as those of the command line, which main() puts in their place.
struct Options {
    double seconds = 10;
    int kills = 20;
    int writers = 32;
    bool isByOperation = false;
    QList<int> clients{50, 200};
};

/// Measures one server and gives whether it held: no request went unanswered or answered wrong, no acknowledged
/// purchase was lost to a kill, and the database stayed whole.
bool measure(const QString& program, const QString& content, const Options& options) {
    std::printf("%s\n", qPrintable(program));
    std::fflush(stdout);
    bool held = true;
    {
        RunningServer server(program, content);
        // These runs share one server and its data, so a later run with more clients meets the
        // learners of the earlier ones again.
        for (const int clients : options.clients) {
            const std::string what = std::to_string(clients) + " clients on the mix";
            held &= print(what.c_str(), mix(server, clients, options.seconds), options.isByOperation);
        }
        held &= print("trivial request, 8 loops of wrong passwords", wrongPasswords(server, options.seconds, 8));
        held &= print("trivial request, 200 slow connections open", slowConnections(server, options.seconds, 200));
        std::fflush(stdout);
    }
    if (options.kills > 0) {
        // A second server with an empty folder of its own; the first has been stopped at the end
        // of its block. The kills thus cannot touch what the other measures rely on.
        RunningServer server(program, content);
        const KillFigures kills = killsUnderWriters(server, options.writers, options.kills);
        std::printf("  %d kills under %d writers: %lld purchases acknowledged, %lld found, integrity %s\n",
                    options.kills, options.writers, qlonglong(kills.acknowledged), qlonglong(kills.found),
                    kills.isIntact ? "ok" : "FAILED");
        // A purchase may be stored and its answer lost to the kill, so more may be found than were acknowledged.
        held &= kills.isIntact && kills.found >= kills.acknowledged;
    }
    // Output to a file or a pipe is buffered, so it is pushed out before the next server's long
    // run.
    std::fflush(stdout);
    return held;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // The application object must exist before its folder can be asked for. The default server and
    // the courses are both found from that folder, whatever the working directory is.
    const QString here = QCoreApplication::applicationDirPath();
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays lumora-server as learners and attackers would, and prints the figures. "
                                     "Each server given is measured in turn, in this one run.");
    parser.addHelpOption();
    parser.addPositionalArgument("servers", "The lumora-server programs to measure (default: this build's).",
                                 "[servers...]");
    parser.addOptions({{"content", "The sample courses.", "folder", here + "/../content"},
                       {"seconds", "How long each measure lasts.", "s", "10"},
                       {"kills", "How often the server is killed under the writers (0 for none).", "n", "20"},
                       {"writers", "How many learners write while it is killed.", "n", "32"},
                       {"by-operation", "Gives the mix's figures of each operation too."},
                       {"clients", "How many clients play the mix, in turn.", "n,n...", "50,200"}});
    parser.process(application);

    QStringList servers = parser.positionalArguments();
    if (servers.isEmpty())
        servers.append(here + "/lumora-server");
    // Text that is no number converts to 0. That gives the shortest measure of 0.1 seconds, a
    // single writer, or no kills at all.
    Options options{.seconds = std::max(parser.value("seconds").toDouble(), 0.1),
                    .kills = parser.value("kills").toInt(),
                    .writers = std::max(parser.value("writers").toInt(), 1),
                    .isByOperation = parser.isSet("by-operation")};
    options.clients.clear();
    // The list from the command line replaces the default one. "50,,200" gives 50 and 200, and "0"
    // becomes 1.
    for (const QString& clients : parser.value("clients").split(',', Qt::SkipEmptyParts))
        options.clients.append(std::max(clients.toInt(), 1));
    std::printf("%u processors\n", std::thread::hardware_concurrency());
    bool held = true;
    try {
        // A server that does not hold is noted and the next is still measured. An exception, such
        // as a server that does not start, ends the run instead.
        for (const QString& server : servers)
            held &= measure(server, parser.value("content"), options);
    } catch (const std::exception& error) {
        std::cerr << "lumora-server-load: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    if (!held)
        std::cerr << "lumora-server-load: a server did not hold: see the figures above\n";
    // The exit status lets a script tell whether every server held without reading the figures.
    return held ? EXIT_SUCCESS : EXIT_FAILURE;
}
