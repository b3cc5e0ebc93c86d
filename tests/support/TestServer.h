#pragma once

#include "core/Language.h"
#include "protocol/Catalogue.h"
#include "protocol/Forward.h"
#include "server/Database.h"

#include <QDateTime>
#include <QObject>
#include <QTemporaryDir>

class QProcess;

/// A port of this machine held for a server that stops and starts again on it, so that while the server is down no
/// other socket that asks for any free port, nor any connection going out, is given it. The server binds the port
/// beside the hold, which never listens, as long as both reuse addresses, as ours does.
class PortHold {
public:
    /// Holds a free port of 127.0.0.1.
    PortHold();
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

/// A real lumora-server on a free port, with an empty data folder and the sample content. It runs from construction.
///
/// Requests are picked by a part of their path: "AccountDataReq", "Login/", "/Cards/3.json". Data and port survive
/// stop() and start(), since a game keeps the address that it was given; the clock, the faults and the list of
/// requests do not. Only if another program listens on the port all the same does a start move to a new one.
class TestServer {
public:
    static constexpr int Always = -1;

    /// Where a fault kills the server.
    enum class Death {
        None,
        OnArrival,    ///< Before the request is handled.
        BeforeAnswer, ///< Once it has been handled, before its answer goes out.
        AfterAnswer,  ///< Once its answer has gone out.
    };

    /// What happens to the next requests instead of, or before, their answer.
    struct Fault {
        int times = 1;
        int status = 0;
        int delayMs = 0; ///< In real time, or until heal().
        /// The request is handled at once, and its answer held back so long, in real time, or until heal().
        int answerDelayMs = 0;
        bool cutsOff = false;
        bool refuses = false; ///< The connection is closed before anything is answered.
        std::optional<QByteArray> body;
        Death dies = Death::None;
        QByteArray requestId; ///< Only the request with this id, when there is one.
    };

    struct Reply {
        int status = 0; ///< 0 when there was no answer.
        QByteArray body;
        QByteArray type;
        QByteArray cookie;
    };

    /// Another process's server, which runs already: this one speaks to it and reads its database, but neither
    /// starts nor stops it.
    struct Running {
        int port = 0;
        QString dataFolder;
    };

    TestServer();
    explicit TestServer(const Running& other);
    ~TestServer();

    void start();
    void stop();
    void restart();
    /// From now on, whenever the server is killed it is started again at once, on its clock as it was set. Its
    /// faults and its list of requests are gone; `faults`, each with the part of the path that it is for, are set
    /// again before the game can send it anything.
    void reviveWhenKilled(const QList<std::pair<QString, Fault>>& faults = {});
    /// How often it has been started again so.
    int revivals() const { return m_revivals; }
    /// Stops the server, copies its data folder into `folder`, and starts it again.
    void keepData(const QString& folder);
    /// Stops the server, puts the data kept in `folder` in place of its own, and starts it on them.
    void takeData(const QString& folder);
    /// Restarts the server, if it serves another edition.
    void setEdition(LanguageType edition);
    /// Restarts the server as one for everyone, or as a development server again.
    void setDevelopment(bool isDevelopment);
    /// Restarts the server with the allowances of new accounts, links and failed sign-ins that each address has, or
    /// with none again, as it starts.
    void setLimited(bool isLimited);
    /// Whether new accounts begin with the first-run tutorial, as on every server. Without it, which is how journeys
    /// start, the harness puts each new account past the tutorial and its guides as the server makes it.
    void setTutorial(bool startsWithTutorial);
    /// Restarts the server with every learner in these test groups, each "TITLE=GROUP" as a tester gives them.
    void setTestGroups(const QStringList& groups);

    /// "http://127.0.0.1:PORT/", followed by `path`.
    QString url(const QString& path = {}) const;
    QString dataFolder() const { return m_otherFolder.isEmpty() ? m_dataFolder.path() : m_otherFolder; }

    /// The server's own database, to seed state or to look at it.
    Server::Database& db();
    /// The feedback forms that the server keeps for that learner, oldest first: each its form's name and its answers,
    /// joined by "|".
    QString feedbackOf(const QByteArray& guid);
    /// Puts each account that the server makes from now on past the tutorial and its guides, or no more.
    static void putNewLearnersPastTheTutorial(Server::Database& db, bool isPast = true);
    /// Puts the learner into the seven-day plan's trial: those whom the game shows the plan.
    void joinThePlansTrial(qint64 learnerId);
    void joinThePlansTrial(const QByteArray& guid);
    /// Where a server with that data folder keeps the edition's database.
    static QString databasePath(const QString& dataFolder, LanguageType edition);

    /// Stops the server's clock at a time.
    void setClock(const QDateTime& time);
    void advanceClock(double seconds);
    void seedRandom(quint32 seed);

    void inject(const QString& pathPart, const Fault& fault);
    /// Answers with these bytes from now on, whether or not there is such a file or page.
    void replace(const QString& pathPart, const QByteArray& body) { inject(pathPart, {.times = Always, .body = body}); }
    /// Answers the operation with this message from now on.
    template <class Req>
    void answer(const typename Req::Answer& ack) {
        replace(pathOf(Req::operation), ThPacket::serialize(ack));
    }
    /// Ends all faults and replacements.
    void heal();

    /// The paths of the requests received so far, in order.
    QStringList paths(const QString& pathPart = {}) const;
    int count(const QString& pathPart) const { return int(paths(pathPart).size()); }
    /// The query of each of those requests.
    QList<QMap<QString, QString>> queries(const QString& pathPart) const;
    /// The Idempotency-Key of each of those requests, in order.
    QByteArrayList requestIds(const QString& pathPart = {}) const;
    void forgetRequests();
    /// How many answers the server has held back so far, each counted once it has been worked out.
    int heldAnswers() const;

    template <class Req>
    QList<Req> received() const {
        QList<Req> requests;
        for (const auto& [path, body, id] : traffic(pathOf(Req::operation))) {
            if (path == pathOf(Req::operation))
                read(body, requests.emplace_back());
        }
        return requests;
    }

    /// Ends the test if there was none.
    template <class Req>
    Req last() const {
        const QList<Req> requests = received<Req>();
        if (requests.isEmpty())
            throw std::runtime_error(std::string("the server received no ") + Req::staticInfo.name);
        return requests.last();
    }

    /// One plain exchange: a POST if there is a body, else a GET.
    Reply request(const QString& path, const std::optional<QByteArray>& body = {},
                  const QMap<QByteArray, QByteArray>& headers = {}) const;

    static QString pathOf(Operator op) { return '/' + ThPacket::findOperation(op)->address(); }
    static void read(const QByteArray& bytes, ThPacket::Message& message);

private:
    /// Starts the server on the held port, holding a free one first if there is none. False if the server ends
    /// without listening.
    bool launch();

    struct Received {
        QString path;
        QByteArray body;
        QByteArray requestId;
    };
    QList<Received> traffic(const QString& pathPart) const;
    QByteArray control(const QString& command, const QMap<QString, QString>& query, const QByteArray& body = {}) const;

    QTemporaryDir m_dataFolder;
    QString m_otherFolder;
    LanguageType m_edition = LanguageType::English;
    bool m_isDevelopment = true;
    bool m_isLimited = false;
    bool m_startsWithTutorial = false;
    QStringList m_testGroups;
    int m_port = 0;
    std::optional<PortHold> m_portHold;
    std::unique_ptr<QProcess> m_process;
    /// The clock as it was last set, to set it so again after a revival.
    std::optional<QDateTime> m_clock;
    bool m_revives = false;
    QList<std::pair<QString, Fault>> m_revivalFaults;
    int m_revivals = 0;
    /// Ends the revivals that are on their way when the server goes.
    std::unique_ptr<QObject> m_revivalContext = std::make_unique<QObject>();
    std::unique_ptr<Server::Database> m_db;
};

/// Another device, which calls operations directly and keeps its own cookie.
///
///     TestClient mia = TestClient::guest(server, "mia");
///     EXPECT_EQ(mia.call(AdRewardRubyReq{}).Coin, 101);
class TestClient {
public:
    explicit TestClient(const TestServer& server) : m_server(server) {}

    const QByteArray& cookie() const { return m_cookie; }

    /// Signed in as the guest of that device.
    static TestClient guest(const TestServer& server, const QString& deviceId = "device");

    /// Gives the answer. An HTTP error ends the test.
    template <class Req>
    typename Req::Answer call(const Req& request) {
        const QByteArray body = expectSuccess(Req::operation, request);
        if constexpr (!std::is_void_v<typename Req::Answer>) {
            typename Req::Answer ack;
            TestServer::read(body, ack);
            return ack;
        }
    }

    /// Gives the HTTP status.
    template <class Req>
    int statusOf(const Req& request) {
        return post(Req::operation, ThPacket::serialize(request)).status;
    }

    /// Sends the request under a new id, as the game sends each request, unless it is given the id of one sent before.
    TestServer::Reply post(Operator op, const QByteArray& body, const QByteArray& requestId = {});

    /// Sends the request and hangs up before its answer comes, as a connection that breaks would.
    void postAndHangUp(Operator op, const QByteArray& body, const QByteArray& requestId);
    /// Sends the request, loses its answer once the server has it, and sends it again under the same id, as the game
    /// does when a connection breaks; gives the second answer.
    TestServer::Reply sendTwice(Operator op, const QByteArray& body, const QByteArray& requestId);

    /// The account as the game would load it now.
    std::shared_ptr<ThPacket::Login::AccountDataAck> account();

private:
    QByteArray expectSuccess(Operator op, const ThPacket::Message& request);

    const TestServer& m_server;
    QByteArray m_cookie;
};

/// Empties `target`, making it if need be, and copies everything in `source` into it.
void replaceFolder(const QString& target, const QString& source);
