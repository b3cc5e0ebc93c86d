#pragma once

#include "server/Allowances.h"
#include "server/Database.h"
#include "server/SlowWork.h"
#include "server/accounts/Learner.h"
#include "server/accounts/Session.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace Server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    Unprocessable = 422, ///< A request id that came before with another request.
    TooMany = 429,
    Failed = 500,
};

/// Thrown to end a request with an HTTP error and undo its changes. The client closes over it, so a refusal that a
/// learner can run into belongs in the answer's result instead, or in a status that its screen tells, as a memo's
/// limit.
struct Refusal {
    Status status = Status::BadRequest;
};

/// Where the sample content is.
struct ContentLocation {
    QString folder;
    QString url; ///< As this client reaches it, without a closing "/".
};

/// Where a request came from, and what that address may still do.
struct Client {
    QString address;
    Allowances* allowances = nullptr;
};

/// What slow work a request has done, kept while the request is tried again.
using SlowResults = std::map<QByteArray, std::any>;

/// One request while it is being answered, inside its transaction. Other requests read beside it, each on its own
/// connection; one that comes to a write is run again from the start in the writers' turn, where writes take turns.
/// The time is WallClock's, and the edition is AppConfig's.
class Call {
public:
    using Listeners = std::multimap<std::type_index, std::function<void(Call&, void*)>>;

    Call(Database& database, const Listeners& listeners, const SessionToken& sessionToken, ContentLocation content,
         SlowResults* slowResults = nullptr, Client client = {});

    Database& db;
    Session session;
    const ContentLocation content;

    /// The signed-in learner. Changes to any learner of this call are saved when it ends.
    Learner& me();
    /// Null if there is no such learner.
    Learner* learner(LearnerId id);
    Learner* learner(const QByteArray& guid);
    /// Makes `course` the signed-in learner's on this device and the account's last course anywhere.
    void chooseCourse(ContentsType course);

    /// Hands `subject` to every domain that listens for its type (Router::when).
    template <class T>
    void announce(T& subject) {
        const auto [first, last] = m_listeners.equal_range(typeid(T));
        for (auto listener = first; listener != last; ++listener)
            listener->second(*this, &subject);
    }

    /// Runs work that takes long, such as hashing a password or scoring a recording, once for this request, even when
    /// it is run again, on the threads of SlowWork. `key` names the work and its input. Call it before the request's
    /// first write: in the writers' turn it would hold every other writer back.
    template <class Work>
    auto slowly(const QByteArray& key, Work work) -> decltype(work()) {
        return once(key, [&] {
            std::optional<decltype(work())> result;
            SlowWork::run([&] { result.emplace(work()); });
            return std::move(*result);
        });
    }

    /// Runs work once for this request, even when it is run again, and gives what it gave the first time.
    template <class Work>
    auto once(const QByteArray& key, Work work) -> decltype(work()) {
        using Result = decltype(work());
        if (!m_slowResults)
            return work();
        if (const auto done = m_slowResults->find(key); done != m_slowResults->end())
            return std::any_cast<Result>(done->second);
        Result result = work();
        m_slowResults->insert_or_assign(key, result);
        return result;
    }

    /// Takes one of that allowance from the client's address, once for this request however often the request is
    /// run, or ends the request with 429 when the address has none left.
    void takeAllowance(Allowance kind);
    /// Gives it back, once, where the request turned out not to spend it.
    void giveBackAllowance(Allowance kind);

    /// Writes the changed learners. Call it yourself only before a query of the learners table that must see them.
    void saveLearners();

    /// Has `work` done once the request's changes are committed, and never if they are undone: for what is kept
    /// outside the database and must not tell of a change that did not happen. Requests' work is done in the order of
    /// their writes, before later writes begin. Work that throws fails the request, whose changes stay, and its repeat
    /// is done again rather than answered from what was kept.
    void afterCommit(std::function<void()> work) { m_afterCommit.push_back(std::move(work)); }
    std::vector<std::function<void()>> takeAfterCommit() { return std::exchange(m_afterCommit, {}); }

private:
    struct Loaded {
        Learner stored;
        Learner current;
        /// The signed-in learner's course on this device, while it stands in for the account's: it is not saved.
        std::optional<ContentsType> deviceCourse;
    };
    const Listeners& m_listeners;
    SlowResults* m_slowResults;
    Client m_client;
    std::map<LearnerId, Loaded> m_learners;
    std::vector<std::function<void()>> m_afterCommit;
};

} // namespace Server
