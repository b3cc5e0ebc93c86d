#pragma once

#include "protocol/Message.h"
#include "protocol/Operator.h"
#include "server/Call.h"
#include "server/Page.h"

#include <functional>
#include <map>

namespace Server {

/// Where the domains put their tables and their rules. server/README.md shows how.
class Router {
public:
    enum class Access { SignedIn, Anyone };

    /// What an operation does to stored data. The game sends each request with an id of its own, which it keeps
    /// when it sends the request again; the answer to a request that changes something is kept by account and id for
    /// a day, and a repeat gets that answer instead of being done again. That of a request by which the learner left
    /// is kept by its id and the session that left, whose cookie the repeat must bring.
    enum class Effect {
        Reads,   ///< Changes nothing that a repeat would change again.
        Changes, ///< Kept and repeated when it comes with an id.
        Grants,  ///< Spends or grants: refused without an id, and tested for being done once.
    };

    static constexpr Access Anyone = Access::Anyone;
    static constexpr Effect Changes = Effect::Changes;
    static constexpr Effect Grants = Effect::Grants;

    struct Operation {
        Access access = Access::SignedIn;
        Effect effect = Effect::Reads;
        std::function<QByteArray(Call&, const QByteArray& body)> answer;

        void take(Access given) { access = given; }
        void take(Effect given) { effect = given; }
    };
    using PageHandler = std::optional<Page> (*)(Call&, const PageRequest&);

    Router(Database& db, bool isDevelopment) : m_db(db), m_isDevelopment(isDevelopment) {}

    /// A development server is not for everyone: its learners may change their own counts from the testers' console,
    /// and it takes a sign-in provider's token on trust.
    bool isDevelopment() const { return m_isDevelopment; }

    /// A domain's schema, as the steps that built it. To change it add a step: stored data has run the earlier ones.
    void tables(const QString& domain, const std::vector<Migration>& steps) { m_db.migrate(domain, steps); }

    /// Serves the operation whose request `handler` takes. The handler of a notice returns nothing. `traits` are an
    /// Access, an Effect or both: by default the learner must be signed in, and nothing is changed.
    template <class Ack, class Req, class... Traits>
    void on(Ack (*handler)(Call&, const Req&), Traits... traits) {
        static_assert(std::is_same_v<Ack, typename Req::Answer>, "that is not this request's answer");
        const auto answer = [handler](Call& call, const QByteArray& body) {
            Req request;
            read(body, request);
            if constexpr (std::is_void_v<Ack>) {
                handler(call, request);
                return emptyAnswer();
            } else {
                return ThPacket::serialize(handler(call, request));
            }
        };
        Operation operation{.answer = answer};
        (operation.take(traits), ...);
        add(Req::operation, std::move(operation));
    }

    /// Accepts a notice that calls for no action here.
    template <class Ntf, class... Traits>
    void ignore(Traits... traits) {
        on(+[](Call&, const Ntf&) {}, traits...);
    }

    /// Has `listener` run whenever another domain calls `announce()` with a T: to add this domain's share to an
    /// answer that several fill, or to react to an event.
    template <class T>
    void when(void (*listener)(Call&, T&)) {
        m_listeners.emplace(typeid(T),
                            [listener](Call& call, void* subject) { listener(call, *static_cast<T*>(subject)); });
    }
    const Call::Listeners& listeners() const { return m_listeners; }

    /// Serves a plain path to anyone, or everything below it if it ends in "/". When the handler gives nothing, the
    /// content folder is tried.
    void page(const QString& path, PageHandler handler) { m_pages[path] = handler; }

    /// For an operation that no domain serves, one that checks the request and gives an empty answer.
    std::optional<Operation> findOperation(const QString& address) const;
    PageHandler findPage(const QString& path) const;

    /// The addresses that no domain serves, sorted.
    QStringList unserved() const;
    /// The operations that have that effect.
    QList<Operator> operationsThat(Effect effect) const;

private:
    static void read(const QByteArray& body, ThPacket::Message& request);
    static QByteArray emptyAnswer();

    void add(Operator op, Operation operation);

    Database& m_db;
    const bool m_isDevelopment;
    std::map<Operator, Operation> m_operations;
    std::map<QString, PageHandler> m_pages;
    Call::Listeners m_listeners;
};

/// Made by the build from the files in server/domains/.
void serveAllDomains(Router& router);

} // namespace Server
