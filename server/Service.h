#pragma once

#include "server/Router.h"
#include "server/WritersTurn.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Server {

/// The server without its sockets: answers requests side by side, readers each in a transaction of its own on a
/// connection of its own, and writers in the writers' turn.
class Service {
public:
    struct Request : PageRequest {
        bool isPost = false;
        QByteArray sessionToken;
        QByteArray requestId; ///< The client's name for this request, the same when it is sent again.
        QString clientAddress;
        QString contentUrl;
    };
    struct Reply {
        Status status = Status::Ok;
        Page page;
        std::optional<QByteArray> sessionToken; ///< Present when it has changed; empty after a sign-out.
    };

    static constexpr qsizetype LongestRequestId = 128;
    /// What an operation open to anyone may carry. The game's largest, a log with the remote settings in it, is some
    /// tens of KiB; a larger one is refused before it is parsed, since a log would be parsed in the writers' turn.
    static constexpr qsizetype LargestOpenBody = 256 * 1024;
    /// How long the answer to a request that changed something is kept for a repeat.
    static constexpr qint64 RepeatSeconds = 24 * 60 * 60;

    /// Opens or creates the database, and brings its schema up to date.
    /// An unlimited one lets every address make as many accounts and links, and fail to sign in as often, as it likes.
    Service(const QString& databasePath, QString contentFolder, bool isDevelopment = false, bool isUnlimited = false);
    ~Service();

    /// Safe on any thread.
    Reply answer(const Request& request);

    QStringList unserved() const { return m_router.unserved(); }
    QList<Operator> operationsThat(Router::Effect effect) const { return m_router.operationsThat(effect); }

private:
    class Lease;
    using Work = std::function<std::optional<Page>(Call&)>;
    using AfterCommit = std::vector<std::function<void()>>;

    Reply route(const Request& request);
    Reply transact(const Request& request, const Work& work);
    /// Gives nothing when the work found nothing to answer. `afterCommit` gets what the call left to do after the
    /// commit.
    std::optional<Reply> attempt(Database& db, const Request& request, const SessionToken& token, const Work& work,
                                 SlowResults& slowResults, AfterCommit& afterCommit, bool leavesForDueMark = false,
                                 qint64* marked = nullptr);
    /// What an operation has been seen doing.
    struct Habits {
        std::atomic<bool> writes = false;
        /// It has been seen doing slow work, which is kept out of the writers' turn: a hint that stays, since
        /// whether one request hashes (a refusal, a guest) says little of the next.
        std::atomic<bool> isSlow = false;
    };
    /// Null for what is not an operation.
    Habits* habitsAt(const QString& path);
    Page answerOnce(Call& call, const Router::Operation& operation, const Request& request);
    static std::optional<std::tuple<QByteArray, QByteArray>> keptByIdAlone(Call& call, const QByteArray& requestId);
    std::optional<Page> keptForOneWhoLeft(Call& call, const Router::Operation& operation, const Request& request);

    const QString m_databasePath;
    const QString m_contentFolder;
    Database m_db; ///< Holds the schema; with a database in memory it is the only connection.
    Router m_router;
    Allowances m_allowances;

    std::unique_ptr<Database> m_writer; ///< The writers' turn's own; none in memory.
    std::map<QString, Habits> m_habits;

    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<Database>> m_idle;
    bool m_isLent = false; ///< Of m_db, when it is in memory.

    WritersTurn m_turn;
    std::jthread m_checkpoints; ///< Last, so that it ends first.
};

} // namespace Server
