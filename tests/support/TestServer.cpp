/*
 * Runs the game's server as a child process and steers it from tests. start launches it on a held
 * port, reads the port back from its output and then prepares the database; stop ends it, and a
 * change of its options or data goes through both. While it runs, control sends commands to its
 * /test/ paths for the clock, faults and received traffic, while db opens its database file
 * directly. A server that is killed on purpose can be started again, with its clock and faults
 * restored.
 */
#include "support/TestServer.h"

#include "core/AppConfig.h"
#include "protocol/Enum.h"
#include "protocol/Login.h"
#include "server/http/HttpServer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Seconds that launch waits for output from the new process before it gives up.
constexpr int PatienceSeconds = 60;
/// How many ports a start tries before it gives up.
constexpr int StartAttempts = 3;
} // namespace

// Binds to port 0, for which the system picks a free port, and getsockname then tells which. The
// socket never listens; it only keeps the port taken between starts. SO_REUSEADDR lets another
// socket with the same option bind to the port meanwhile, and SOCK_CLOEXEC keeps the server
// process from inheriting this one.
PortHold::PortHold() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (m_socket < 0 || ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        if (m_socket >= 0)
            ::close(m_socket);
        throw std::runtime_error("no free port");
    }
    m_port = ntohs(address.sin_port);
}

PortHold::~PortHold() {
    ::close(m_socket);
}

// The source is checked before anything is deleted, so a wrong path leaves the target as it was.
// The target folder itself stays and only its contents are replaced.
void replaceFolder(const QString& target, const QString& source) {
    namespace fs = std::filesystem;
    const fs::path from = source.toStdString();
    const fs::path to = target.toStdString();
    if (!fs::is_directory(from))
        throw std::runtime_error("there is no folder " + source.toStdString() + " to copy");
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(to))
        fs::remove_all(entry.path());
    fs::copy(from, to, fs::copy_options::recursive);
}

TestServer::TestServer() {
    start();
}

// Takes over only the folder and port of a server that another process runs. With no process here,
// the destructor has nothing to end, and the folder's name makes start refuse.
TestServer::TestServer(const Running& other) : m_otherFolder(other.dataFolder), m_port(other.port) {}

TestServer::~TestServer() {
    stop();
}

void TestServer::start() {
    if (!m_otherFolder.isEmpty())
        throw std::runtime_error("another process runs this server");
    // launch gives false only when the port cannot be listened on; its other failures throw. The
    // first two refusals move to a new port and the third gives up.
    for (int attempt = 1; !launch(); ++attempt) {
        if (attempt == StartAttempts)
            throw std::runtime_error("the server does not listen on any port that it was given");
        // A game that knows the old port will not find the server on the new one.
        std::cerr << "The server does not listen on port " << m_port << ": it moves to another" << std::endl;
        // Without a hold, the next launch picks a new port. As long as the hold stays, a restart
        // comes back on the same port, where a running game looks for it.
        m_portHold.reset();
    }
    // Done at each start, since the data folder, the edition or the tutorial setting may have
    // changed since the last one.
    putNewLearnersPastTheTutorial(db(), !m_startsWithTutorial);
    QObject::connect(m_process.get(), &QProcess::finished, m_revivalContext.get(),
                     [this](int, QProcess::ExitStatus status) {
                         // A server that ends by itself with an exit code stays down; only one
                         // that a signal or a crash ended is started again.
                         if (!m_revives || status != QProcess::CrashExit)
                             return;
                         // Not from within the signal of the process that is let go. The game's main thread
                         // waits meanwhile, so no call that it makes from now on finds the server without them.
                         QTimer::singleShot(0, m_revivalContext.get(), [this] {
                             // The server must listen before the clock and the faults can be sent
                             // to it. start also connects the new process to this handler, so it
                             // can be killed and revived again.
                             start();
                             if (m_clock)
                                 setClock(*m_clock);
                             for (const auto& [pathPart, fault] : m_revivalFaults)
                                 inject(pathPart, fault);
                             // Counted last, so a test that waits for this number finds the clock
                             // and faults in place.
                             ++m_revivals;
                         });
                     });
}

bool TestServer::launch() {
    if (!m_portHold) {
        m_portHold.emplace();
        m_port = m_portHold->port();
    }
    m_process = std::make_unique<QProcess>();
    // The server's error output goes straight to the test's own, which leaves standard output for
    // the line with the port.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList options{"--port",         QString::number(m_port),
                        "--data",         dataFolder(),
                        "--edition",      m_edition == LanguageType::Korean ? "korean" : "english",
                        "--test-control", "--exit-with-parent"};
    if (m_isDevelopment)
        options.append("--development");
    if (!m_isLimited)
        options.append("--unlimited");
    for (const QString& group : m_testGroups)
        options << "--test-group" << group;
    m_process->start(QCoreApplication::applicationDirPath() + "/lumora-server", options);
    // The first line of output is the sign that the server is up. A failed wait means either that
    // time ran out or that the process ended, which the checks below tell apart.
    while (!m_process->canReadLine()) {
        if (m_process->waitForReadyRead(PatienceSeconds * 1000))
            continue;
        // Taken out of the member, so that a later stop finds no process. Leaving this block
        // destroys it, which also kills a server that still runs.
        const std::unique_ptr<QProcess> process = std::move(m_process);
        if (process->state() != QProcess::NotRunning)
            throw std::runtime_error("the server does not start within " + std::to_string(PatienceSeconds) + " s");
        if (process->error() == QProcess::FailedToStart)
            throw std::runtime_error("the server does not start: " + process->errorString().toStdString());
        // Only a port that another program has taken is worth another try; anything else would fail on any port.
        if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == Server::CannotListenExit)
            return false;
        throw std::runtime_error("the server does not start: " +
                                 (process->exitStatus() == QProcess::CrashExit
                                      ? std::string("it crashed")
                                      : "exit code " + std::to_string(process->exitCode())));
    }
    // The port that the server reports counts from here on, not the one it was asked to use.
    m_port = m_process->readLine().trimmed().toInt();
    return true;
}

// Both values are read only when the process dies, so this also holds for a server that already
// runs.
void TestServer::reviveWhenKilled(const QList<std::pair<QString, Fault>>& faults) {
    m_revives = true;
    m_revivalFaults = faults;
}

void TestServer::joinThePlansTrial(qint64 learnerId) {
    db().run("INSERT INTO test_groups VALUES (?, '7PlanABTest', 'Apply', '')", learnerId);
}

void TestServer::joinThePlansTrial(const QByteArray& guid) {
    // A learner with this guid must already be in the database, as the result is used without a
    // check.
    joinThePlansTrial(*db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guid));
}

// Every server begins its new learners with the tutorial. Journeys of other features begin where its end leaves a
// learner, so the harness keeps a list of those that the server makes, and keeps the tutorial's bit set for them
// whenever the server saves them; their guides are marked as seen once.
void TestServer::putNewLearnersPastTheTutorial(Server::Database& database, bool isPast) {
    static_assert(int(UserInfoExFlag::TutorialFinished) == 5, "the triggers set bit 5, which is 32");
    database.run("CREATE TABLE IF NOT EXISTS journey_past_tutorial (id INTEGER PRIMARY KEY)");
    // Only the triggers go. The list of learners stays, so those on it are covered again once the
    // triggers return.
    if (!isPast) {
        database.run("DROP TRIGGER IF EXISTS journey_new_learner");
        database.run("DROP TRIGGER IF EXISTS journey_learner_saved");
        return;
    }
    // The learner is listed before the flags are updated, and coalesce is needed because NULL | 32
    // would stay NULL. As that update sets the bit, it does not meet the condition of the second
    // trigger.
    database.run("CREATE TRIGGER IF NOT EXISTS journey_new_learner AFTER INSERT ON learners BEGIN "
                 "INSERT INTO journey_past_tutorial VALUES (NEW.id); "
                 "UPDATE learners SET flags = coalesce(flags, 0) | 32 WHERE id = NEW.id; "
                 "INSERT OR IGNORE INTO completed_guides VALUES (NEW.id, 'FirstLearning'), "
                 "(NEW.id, 'FirstLearning_FriendRoom'), (NEW.id, 'Quest'), (NEW.id, 'MyInfo'), (NEW.id, 'Library'), "
                 "(NEW.id, 'Battle'), (NEW.id, 'MyCard'), (NEW.id, 'Course'), (NEW.id, 'Recommned'); END");
    // Steps in only when a listed learner is saved without the bit: flags of 3 become 35. The
    // trigger's own update has the bit set and so does not call for another.
    database.run("CREATE TRIGGER IF NOT EXISTS journey_learner_saved AFTER UPDATE OF flags ON learners "
                 "WHEN NEW.id IN (SELECT id FROM journey_past_tutorial) AND coalesce(NEW.flags, 0) & 32 = 0 BEGIN "
                 "UPDATE learners SET flags = coalesce(NEW.flags, 0) | 32 WHERE id = NEW.id; END");
}

void TestServer::stop() {
    // Destroying the old context drops the connection to finished and a revival still waiting in
    // its timer, so the end of the process below does not start a new one.
    m_revivalContext = std::make_unique<QObject>();
    if (const auto process = std::move(m_process)) {
        if (m_revives && process->state() == QProcess::NotRunning)
            return; // killed on purpose, and not started again yet

        // terminate sends SIGTERM, on which the server has to exit with code 0; anything else
        // fails the test.
        process->terminate();
        process->waitForFinished();
        EXPECT_TRUE(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) << "the server crashed";
    }
}

// The server is stopped and the test's own connection closed before the copy, so that nobody
// writes to the files while they are read.
void TestServer::keepData(const QString& folder) {
    stop();
    m_db.reset();
    replaceFolder(folder, dataFolder());
    start();
}

void TestServer::takeData(const QString& folder) {
    stop();
    // The database file is about to be replaced, and an open connection would still be on the old
    // one. db opens the new file when start next needs it.
    m_db.reset();
    replaceFolder(dataFolder(), folder);
    start();
}

void TestServer::restart() {
    stop();
    start();
}

void TestServer::setEdition(LanguageType edition) {
    if (std::exchange(m_edition, edition) == edition)
        return;
    // Each edition has a database file of its own, so the connection to the former one must not be
    // used again.
    m_db.reset();
    restart();
}

void TestServer::setDevelopment(bool isDevelopment) {
    if (std::exchange(m_isDevelopment, isDevelopment) != isDevelopment)
        restart();
}

void TestServer::setTutorial(bool startsWithTutorial) {
    // This is no option of the server's: the restart matters because start then sets or drops the
    // tutorial triggers.
    if (std::exchange(m_startsWithTutorial, startsWithTutorial) != startsWithTutorial)
        restart();
}

void TestServer::setTestGroups(const QStringList& groups) {
    // The groups are passed on the command line, so a change needs a new process; an equal list
    // costs no restart.
    if (std::exchange(m_testGroups, groups) != groups)
        restart();
}

void TestServer::setLimited(bool isLimited) {
    if (std::exchange(m_isLimited, isLimited) != isLimited)
        restart();
}

QString TestServer::url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(m_port) + '/' + path;
}

Server::Database& TestServer::db() {
    if (!m_db)
        m_db = std::make_unique<Server::Database>(databasePath(dataFolder(), m_edition));
    return *m_db;
}

// Joins form and answers with a space and the entries with a bar, oldest id first: (A, x) and (B,
// y) give "A x|B y". The inner query sorts before the texts are joined. A learner without feedback
// gives an empty text.
QString TestServer::feedbackOf(const QByteArray& guid) {
    return db()
        .value<QString>("SELECT group_concat(form || ' ' || answers, '|') FROM (SELECT * FROM feedback "
                        "JOIN learners ON learners.id = learner_id WHERE guid = ? ORDER BY feedback.id)",
                        guid)
        .value_or("");
}

QString TestServer::databasePath(const QString& dataFolder, LanguageType edition) {
    return dataFolder + '/' + AppConfig::editionFolder(edition) + ".sqlite";
}

void TestServer::setClock(const QDateTime& time) {
    // Kept for a revival, which sends it to the new process. The server is given whole seconds.
    m_clock = time;
    control("clock", {{"set", QString::number(time.toSecsSinceEpoch())}});
}

void TestServer::advanceClock(double seconds) {
    // Moves the kept time along, so that a revived server does not fall back to the time first
    // set. If none was set, only the server's clock moves.
    if (m_clock)
        m_clock = m_clock->addMSecs(qRound64(seconds * 1000));
    // The 'f' format avoids exponents: a million seconds go out as 1000000.000000 and not as
    // 1e+06.
    control("clock", {{"advance", QString::number(seconds, 'f')}});
}

void TestServer::seedRandom(quint32 seed) {
    control("seed", {{"seed", QString::number(seed)}});
}

void TestServer::inject(const QString& pathPart, const Fault& fault) {
    QMap<QString, QString> query{{"path", pathPart},
                                 {"times", QString::number(fault.times)},
                                 {"status", QString::number(fault.status)},
                                 {"delay", QString::number(fault.delayMs)},
                                 {"late", QString::number(fault.answerDelayMs)}};
    if (fault.cutsOff)
        query["cut"] = "1";
    if (fault.refuses)
        query["refuse"] = "1";
    // The flag tells a fault with an empty body from one without a body, as both send no bytes.
    if (fault.body)
        query["body"] = "1";
    if (!fault.requestId.isEmpty())
        query["id"] = QString::fromLatin1(fault.requestId);
    // Indexed by the value of Death, so the texts must stay in the order of that enum, with None
    // first.
    static const char* const Deaths[] = {"", "arrival", "unanswered", "answered"};
    if (fault.dies != Death::None)
        query["die"] = Deaths[int(fault.dies)];
    control("fault", query, fault.body.value_or(QByteArray()));
}

void TestServer::heal() {
    control("heal", {});
}

void TestServer::forgetRequests() {
    control("forget", {});
}

int TestServer::heldAnswers() const {
    return QJsonDocument::fromJson(control("held", {})).array().at(0).toInt();
}

QStringList TestServer::paths(const QString& pathPart) const {
    QStringList result;
    for (const Received& request : traffic(pathPart))
        result.append(request.path);
    return result;
}

QList<QMap<QString, QString>> TestServer::queries(const QString& pathPart) const {
    QList<QMap<QString, QString>> result;
    for (const QJsonValue entry : QJsonDocument::fromJson(control("received", {{"path", pathPart}})).array()) {
        // An entry is an array of path, body in base64, query and request id; this reads the
        // third, while traffic reads the other three.
        QMap<QString, QString>& items = result.emplace_back();
        for (const auto& [name, value] : entry[2].toObject().toVariantMap().asKeyValueRange())
            items.insert(name, value.toString());
    }
    return result;
}

QByteArrayList TestServer::requestIds(const QString& pathPart) const {
    QByteArrayList result;
    for (const Received& request : traffic(pathPart))
        result.append(request.requestId);
    return result;
}

QList<TestServer::Received> TestServer::traffic(const QString& pathPart) const {
    QList<Received> result;
    for (const QJsonValue entry : QJsonDocument::fromJson(control("received", {{"path", pathPart}})).array()) {
        result.append({entry[0].toString(), QByteArray::fromBase64(entry[1].toString().toLatin1()),
                       entry[3].toString().toLatin1()});
    }
    return result;
}

// The command "clock" with advance 1.5 asks for /test/clock?advance=1.5& as a POST, since the body
// is passed on even when empty. Only values are percent-encoded, so names must be plain. Any
// status but 200 throws, and so does a command that gets no answer.
QByteArray TestServer::control(const QString& command, const QMap<QString, QString>& query,
                               const QByteArray& body) const {
    QString path = "/test/" + command + '?';
    for (const auto& [name, value] : query.asKeyValueRange())
        path += name + '=' + QUrl::toPercentEncoding(value) + '&';
    const Reply reply = request(path, body);
    if (reply.status != 200)
        throw std::runtime_error("the server is not running");
    return reply.body;
}

void TestServer::read(const QByteArray& bytes, ThPacket::Message& message) {
    // The error names the type that was expected, whatever the bytes hold.
    if (!ThPacket::deserialize(bytes, message))
        throw std::runtime_error(std::string("unreadable ") + message.messageInfo().name);
}
