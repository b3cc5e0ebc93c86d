#pragma once

#include "server/Database.h"
#include "server/accounts/Learner.h"
#include "server/accounts/Session.h"

#include <functional>
#include <map>
#include <typeindex>

namespace Server {

enum class Status { Ok = 200, BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, Failed = 500 };

/// Thrown to end a request with an HTTP error and undo its changes. The client closes over it, so a refusal that a
/// learner can run into belongs in the answer's result instead.
struct Refusal {
    Status status = Status::BadRequest;
};

/// Where the sample content is.
struct ContentLocation {
    QString folder;
    QString url; ///< As this client reaches it, without a closing "/".
};

/// One request while it is being answered, inside its transaction. Requests are answered one at a time; the time is
/// WallClock's, and the edition is AppConfig's.
class Call {
public:
    using Listeners = std::multimap<std::type_index, std::function<void(Call&, void*)>>;

    Call(Database& database, const Listeners& listeners, const QByteArray& sessionToken, ContentLocation content);

    Database& db;
    Session session;
    const ContentLocation content;

    /// The signed-in learner. Changes to any learner of this call are saved when it ends.
    Learner& me();
    /// Null if there is no such learner.
    Learner* learner(LearnerId id);
    Learner* learner(const QByteArray& guid);

    /// Hands `subject` to every domain that listens for its type (Router::when).
    template <class T>
    void announce(T& subject) {
        const auto [first, last] = m_listeners.equal_range(typeid(T));
        for (auto listener = first; listener != last; ++listener)
            listener->second(*this, &subject);
    }

    /// Writes the changed learners. Call it yourself only before a query of the learners table that must see them.
    void saveLearners();

private:
    struct Loaded {
        Learner stored;
        Learner current;
    };
    const Listeners& m_listeners;
    std::map<LearnerId, Loaded> m_learners;
};

} // namespace Server
