#include "server/Service.h"

#include "core/WallClock.h"
#include "protocol/Catalogue.h"
#include "server/accounts/Items.h"
#include "server/accounts/Secrets.h"
#include "server/http/StaticContent.h"
#include "server/progress/Attendance.h"
#include "server/progress/DailyGoal.h"
#include "server/progress/UserCards.h"
#include "tables/BuiltInTables.h"

#include <QCryptographicHash>

namespace Server {
namespace {

constexpr Sql RepeatTables = R"(
    CREATE TABLE answered_requests (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        request_id BLOB NOT NULL,
        fingerprint BLOB NOT NULL, -- of the operation and its body, so that an id given twice is told apart
        answer BLOB NOT NULL,
        answered_at INTEGER NOT NULL,
        PRIMARY KEY (learner_id, request_id)
    ))";
constexpr Sql RepeatsByAge = "CREATE INDEX answered_requests_by_age ON answered_requests (learner_id, answered_at)";
/// Of requests that nobody signed in sent, such as making an account. The ids are the clients' own, long and random.
constexpr Sql AnonymousRepeats = R"(
    CREATE TABLE anonymous_answers (
        request_id BLOB PRIMARY KEY,
        fingerprint BLOB NOT NULL,
        answer BLOB NOT NULL,
        answered_at INTEGER NOT NULL
    );
    CREATE INDEX anonymous_answers_by_age ON anonymous_answers (answered_at);
)";

bool isInMemory(const QString& databasePath) {
    return databasePath == ":memory:";
}

QByteArray fingerprintOf(const Service::Request& request) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(request.path.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(request.body);
    return hash.result();
}

/// A request kept for one who has left is tied to the session that left too, so that only that phone is answered
/// with it.
QByteArray fingerprintOf(const Service::Request& request, const QByteArray& tokenHash) {
    return QCryptographicHash::hash(fingerprintOf(request) + tokenHash, QCryptographicHash::Sha256);
}

/// A request that changes something, sent under an id, is kept with its answer for its repeat.
bool isKept(const Router::Operation& operation, const Service::Request& request) {
    return operation.effect != Router::Effect::Reads && !request.requestId.isEmpty();
}

} // namespace

/// A connection of this request's own, given back to the idle ones when it ends.
class Service::Lease {
public:
    explicit Lease(Service& service) : m_service(service) {
        std::unique_lock lock(service.m_mutex);
        if (isInMemory(service.m_databasePath)) {
            service.m_returned.wait(lock, [&] { return !service.m_isLent; });
            service.m_isLent = true;
            return;
        }
        if (!service.m_idle.empty()) {
            m_connection = std::move(service.m_idle.back());
            service.m_idle.pop_back();
        }
        lock.unlock();
        if (!m_connection) {
            m_connection = std::make_unique<Database>(service.m_databasePath);
            m_connection->leaveCheckpoints();
        }
    }

    ~Lease() {
        const std::scoped_lock lock(m_service.m_mutex);
        if (m_connection)
            m_service.m_idle.push_back(std::move(m_connection));
        else
            m_service.m_isLent = false;
        m_service.m_returned.notify_one();
    }

    Q_DISABLE_COPY_MOVE(Lease)

    Database& db() { return m_connection ? *m_connection : m_service.m_db; }

private:
    Service& m_service;
    std::unique_ptr<Database> m_connection;
};

Service::Service(const QString& databasePath, QString contentFolder, bool isDevelopment, bool isUnlimited)
    : m_databasePath(databasePath),
      m_contentFolder(std::move(contentFolder)),
      m_db(databasePath),
      m_router(m_db, isDevelopment),
      m_allowances(isUnlimited) {
    Secrets::initialise();
    TableManager::readBuiltInTables();
    Transaction transaction(m_db);
    Learners::createTables(m_db);
    Session::createTables(m_db);
    Items::createTables(m_db);
    UserCards::createTables(m_db);
    DailyGoal::createTables(m_db);
    Attendance::createTables(m_db);
    m_db.migrate("Repeats", {RepeatTables, RepeatsByAge, AnonymousRepeats});
    serveAllDomains(m_router);
    transaction.commit();
    for (const ThPacket::Operation& operation : ThPacket::operations())
        m_habits['/' + operation.address()];
    if (!isInMemory(databasePath)) {
        m_writer = std::make_unique<Database>(m_databasePath);
        m_writer->leaveCheckpoints();
        // The log starts again from its beginning only when a writer finds all of it copied, which a stream of
        // writers never lets happen: once it is long, one copy is made between two of their turns.
        m_checkpoints = std::jthread([this](const std::stop_token& stop) {
            constexpr auto Step = std::chrono::milliseconds(50);
            constexpr int StepsBetween = 5;
            constexpr int LongLog = 4096; // pages: 16 MiB
            Database db(m_databasePath);
            for (int step = 1; !stop.stop_requested(); ++step) {
                std::this_thread::sleep_for(Step);
                if (step % StepsBetween == 0 && db.checkpoint() > LongLog) {
                    // A checkpoint that completes syncs the file. Most of what it copies is copied and synced here
                    // beside the writers, twice to take what came meanwhile, so that the one in their turn holds them
                    // back only briefly.
                    db.syncFile();
                    db.checkpoint();
                    db.syncFile();
                    m_turn.between([&] { db.checkpoint(); });
                }
            }
        });
    }
}

Service::~Service() = default;

Service::Reply Service::answer(const Request& request) {
    // One that goes to the writers' turn at once waits there, and takes no place among the readers.
    std::optional<SlowWork::Place> place;
    if (const Habits* const habits = habitsAt(request.path); !habits || !habits->writes)
        place.emplace();
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return {refusal.status};
    } catch (const std::exception& error) {
        qWarning() << request.path << "failed:" << error.what();
        return {Status::Failed};
    }
}

Service::Reply Service::route(const Request& request) {
    if (const auto operation = m_router.findOperation(request.path.mid(1)); operation && request.isPost) {
        if (operation->access == Router::Access::Anyone && request.body.size() > LargestOpenBody)
            return {Status::TooLarge};
        return transact(request, [&](Call& call) -> std::optional<Page> {
            if (operation->access == Router::Access::SignedIn && !call.session.isSignedIn()) {
                if (std::optional<Page> left = keptForOneWhoLeft(call, *operation, request))
                    return left;
                throw Refusal{Status::Unauthorized};
            }
            return answerOnce(call, *operation, request);
        });
    }
    if (const Router::PageHandler handler = m_router.findPage(request.path)) {
        Reply reply = transact(request, [&](Call& call) { return handler(call, request); });
        if (reply.status != Status::NotFound)
            return reply;
    }
    if (!request.isPost && request.path.startsWith(ContentPath + '/')) {
        if (auto file = readContentFile(m_contentFolder, request.path.mid(ContentPath.size()))) {
            fillInContentUrl(*file, request.contentUrl);
            return {.page = *file};
        }
    }
    return {Status::NotFound};
}

Service::Habits* Service::habitsAt(const QString& path) {
    const auto found = m_habits.find(path);
    return found == m_habits.end() ? nullptr : &found->second;
}

/// A request runs as a reader beside the others, on a connection of its own. One that comes to a write stops there
/// and is run again from the start in the writers' turn, without doing its slow work again. An operation that wrote
/// the last time goes to the writers' turn at once, and so does one whose session is due to be marked as used, which
/// would come to that write at its end; but not an operation ever seen doing slow work, which would hold every other
/// writer back while it hashes or scores: that is done beside the readers first.
///
/// The writers' turn runs on a connection of its own, whose pages stay read as long as others do not write: a
/// reader's connection reads again what others have changed since it was last used.
Service::Reply Service::transact(const Request& request, const Work& work) {
    Lease lease(*this);
    Database& db = lease.db();
    SlowResults slowResults;
    AfterCommit afterCommit; ///< The last attempt's.
    const std::function<void()> runAfterCommit = [&] {
        for (const auto& work : afterCommit)
            work();
    };
    Habits* const habits = habitsAt(request.path);
    const SessionToken token = SessionToken::of(request.sessionToken);
    struct Unhook {
        Database& db;
        ~Unhook() { db.beforeNextWrite({}); }
    } const unhook{db};
    // However the request ends, a refusal after its slow work included, the operation is known to do slow work, and
    // so is not sent straight to the writers' turn, where its slow work would hold the other writers back.
    struct MarkSlow {
        Habits* habits;
        const SlowResults& slowResults;
        ~MarkSlow() {
            if (habits && !slowResults.empty()) {
                habits->isSlow = true;
                habits->writes = false;
            }
        }
    } const markSlow{habits, slowResults};

    const auto asWriter = [&] {
        SlowWork::Place::leave();
        std::optional<Reply> reply;
        m_turn.write(
            m_writer ? *m_writer : db,
            [&](Database& writer) {
                const qint64 changesBefore = writer.totalChanges();
                qint64 marked = 0;
                reply = attempt(writer, request, token, work, slowResults, afterCommit, false, &marked);
                // What counts is a row that the operation changed: neither a statement that could have written but did
                // not, nor the session's mark, which the next request will seldom find due, needs to start here.
                if (habits)
                    habits->writes =
                        writer.totalChanges() - marked > changesBefore && slowResults.empty() && !habits->isSlow;
                return reply.has_value();
            },
            runAfterCommit);
        return reply ? *std::move(reply) : Reply{Status::NotFound};
    };
    if (habits && habits->writes)
        return asWriter();
    try {
        db.beforeNextWrite([] { throw DatabaseBusy("a reader came to a write"); });
        Transaction transaction(db, Transaction::Start::Deferred);
        std::optional<Reply> reply =
            attempt(db, request, token, work, slowResults, afterCommit, !(habits && habits->isSlow));
        if (!reply)
            return {Status::NotFound};
        transaction.commit();
        runAfterCommit();
        return *std::move(reply);
    } catch (const DatabaseBusy&) {
        return asWriter();
    }
}

/// A reader that `leavesForDueMark` goes to the writers' turn before its work when its session is due to be marked.
/// `marked` gets the rows that the session's mark changed.
std::optional<Service::Reply> Service::attempt(Database& db, const Request& request, const SessionToken& token,
                                               const Work& work, SlowResults& slowResults, AfterCommit& afterCommit,
                                               bool leavesForDueMark, qint64* marked) {
    afterCommit.clear();
    Call call(db, m_router.listeners(), token, {m_contentFolder, request.contentUrl}, &slowResults,
              {request.clientAddress, &m_allowances});
    if (leavesForDueMark && call.session.isMarkDue())
        throw DatabaseBusy("the session's mark is due");
    const std::optional<Page> page = work(call);
    if (!page)
        return std::nullopt;
    const int markedRows = call.session.markUsed();
    if (marked)
        *marked = markedRows;
    call.saveLearners();
    afterCommit = call.takeAfterCommit();
    Reply reply{.page = *page};
    if (call.session.token() != request.sessionToken)
        reply.sessionToken = call.session.token();
    return reply;
}

/// A request that changes something is kept with its answer, in the transaction that made the change, so a repeat
/// sees either nothing of it or both. One that changed nothing is not kept: its repeat is as good as a first time, and
/// keeping it would hold other writers back.
Page Service::answerOnce(Call& call, const Router::Operation& operation, const Request& request) {
    constexpr auto Thrift = "application/x-thrift";
    const LearnerId learner = call.session.learnerId();
    if (request.requestId.size() > LongestRequestId)
        throw Refusal{Status::BadRequest};
    if (operation.effect == Router::Effect::Grants && request.requestId.isEmpty())
        throw Refusal{Status::BadRequest};
    if (!isKept(operation, request))
        return {operation.answer(call, request.body), Thrift};

    const QByteArray fingerprint = fingerprintOf(request);
    const qint64 now = WallClock::unixSeconds();
    const auto kept =
        learner != 0
            ? call.db.row<QByteArray, QByteArray>("SELECT fingerprint, answer FROM answered_requests "
                                                  "WHERE learner_id = ? AND request_id = ? AND answered_at > ?",
                                                  learner, request.requestId, now - RepeatSeconds)
            : keptByIdAlone(call, request.requestId);
    if (kept) {
        if (std::get<0>(*kept) != fingerprint)
            throw Refusal{Status::Unprocessable};
        return {std::get<1>(*kept), Thrift};
    }

    // The operation may end the session, as a leaving does.
    const QByteArray tokenHash = call.session.tokenHash();
    const qint64 changesBefore = call.db.totalChanges();
    const QByteArray answer = operation.answer(call, request.body);
    call.saveLearners();
    if (call.db.totalChanges() == changesBefore)
        return {answer, Thrift};
    // A learner who has just left has no rows to keep it with, and their session has ended with them: its repeat comes
    // with that session's cookie and finds no learner by it. It is kept as a signed-out request's is, tied to the
    // session that left, so that the leaving whose answer was lost is answered as done.
    const bool hasLeft = learner != 0 && !call.db.exists("SELECT 1 FROM learners WHERE id = ?", learner);
    const bool isByIdAlone = learner == 0 || hasLeft;
    if (AfterCommit after = call.takeAfterCommit(); !after.empty()) {
        // The request fails when its work after the commit does, and its repeat must not then be answered as if all
        // of it had been done: what was kept of it is forgotten, so that the repeat does it again.
        call.afterCommit([after = std::move(after), &db = call.db, isByIdAlone, learner, id = request.requestId] {
            try {
                for (const auto& work : after)
                    work();
            } catch (...) {
                if (isByIdAlone)
                    db.run("DELETE FROM anonymous_answers WHERE request_id = ?", id);
                else
                    db.run("DELETE FROM answered_requests WHERE learner_id = ? AND request_id = ?", learner, id);
                throw;
            }
        });
    }
    if (isByIdAlone) {
        call.db.run("DELETE FROM anonymous_answers WHERE answered_at <= ?", now - RepeatSeconds);
        call.db.run("REPLACE INTO anonymous_answers VALUES (?, ?, ?, ?)", request.requestId,
                    hasLeft ? fingerprintOf(request, tokenHash) : fingerprint, answer, now);
        return {answer, Thrift};
    }
    call.db.run("DELETE FROM answered_requests WHERE learner_id = ? AND answered_at <= ?", learner,
                now - RepeatSeconds);
    call.db.run("INSERT INTO answered_requests VALUES (?, ?, ?, ?, ?)", learner, request.requestId, fingerprint, answer,
                now);
    return {answer, Thrift};
}

/// The fingerprint and answer of a request kept by its id alone, while its repeat is still answered from them. An id
/// too long to be kept finds nothing.
std::optional<std::tuple<QByteArray, QByteArray>> Service::keptByIdAlone(Call& call, const QByteArray& requestId) {
    return call.db.row<QByteArray, QByteArray>(
        "SELECT fingerprint, answer FROM anonymous_answers WHERE request_id = ? AND answered_at > ?", requestId,
        WallClock::unixSeconds() - RepeatSeconds);
}

/// A request whose session is gone is answered only if it is the repeat of one by which its learner left, sent with
/// the cookie of the session that left.
std::optional<Page> Service::keptForOneWhoLeft(Call& call, const Router::Operation& operation, const Request& request) {
    if (!isKept(operation, request) || call.session.tokenHash().isEmpty())
        return std::nullopt;
    const auto kept = keptByIdAlone(call, request.requestId);
    if (!kept || std::get<0>(*kept) != fingerprintOf(request, call.session.tokenHash()))
        return std::nullopt;
    return Page{std::get<1>(*kept), "application/x-thrift"};
}

} // namespace Server
