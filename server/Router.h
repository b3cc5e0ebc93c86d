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

    struct Operation {
        Access access;
        std::function<QByteArray(Call&, const QByteArray& body)> answer;
    };
    using PageHandler = std::optional<Page> (*)(Call&, const PageRequest&);

    Router(Database& db, bool isDevelopment) : m_db(db), m_isDevelopment(isDevelopment) {}

    /// A development server is not for everyone: its learners may change their own counts from the testers' console,
    /// and it takes a sign-in provider's token on trust.
    bool isDevelopment() const { return m_isDevelopment; }

    /// A domain's schema, as the steps that built it. To change it add a step: stored data has run the earlier ones.
    void tables(const QString& domain, const std::vector<Sql>& steps) { m_db.migrate(domain, steps); }

    /// Serves the operation whose request `handler` takes. The handler of a notice returns nothing.
    template <class Ack, class Req>
    void on(Ack (*handler)(Call&, const Req&), Access access = Access::SignedIn) {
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
        add(Req::operation, {access, answer});
    }

    /// Accepts a notice that calls for no action here.
    template <class Ntf>
    void ignore(Access access = Access::SignedIn) {
        on(+[](Call&, const Ntf&) {}, access);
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
