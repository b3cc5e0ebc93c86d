/*
 * Looks up what answers a request: `Service::route` tries the operations first and then the pages.
 * Both maps are filled through `on` and `page` while the `Service` is constructed, and lookups
 * only read them.
 */
#include "server/Router.h"

#include "protocol/Catalogue.h"

namespace Server {

std::optional<Router::Operation> Router::findOperation(const QString& address) const {
    const ThPacket::Operation* known = ThPacket::findOperation(address);
    if (!known)
        return std::nullopt;
    if (const auto served = m_operations.find(known->operation); served != m_operations.end())
        return served->second;
    const auto answer = [known](Call&, const QByteArray& body) {
        read(body, *known->request->create());
        return emptyAnswer();
    };
    // Keeps the defaults `SignedIn` and `Reads`, so the caller needs a session and the answer is
    // not kept for a repeat.
    return Operation{.answer = answer};
}

Router::PageHandler Router::findPage(const QString& path) const {
    // Backwards, a longer path comes before the folders that hold it.
    for (auto page = m_pages.rbegin(); page != m_pages.rend(); ++page) {
        // With "/a/" and "/a/b/" registered, "/a/b/c" meets "/a/b/" first; "/a" matches neither.
        if (page->first.endsWith('/') ? path.startsWith(page->first) : path == page->first)
            return page->second;
    }
    return nullptr;
}

QStringList Router::unserved() const {
    QStringList addresses;
    for (const ThPacket::Operation& known : ThPacket::operations()) {
        if (!m_operations.contains(known.operation))
            addresses.append(known.address());
    }
    addresses.sort();
    return addresses;
}

QList<Operator> Router::operationsThat(Effect effect) const {
    QList<Operator> found;
    for (const auto& [op, operation] : m_operations) {
        if (operation.effect == effect)
            found.append(op);
    }
    return found;
}

// The refusal thrown here becomes the reply's status in `Service::answer`.
void Router::read(const QByteArray& body, ThPacket::Message& request) {
    if (!ThPacket::deserialize(body, request, true))
        throw Refusal{Status::BadRequest};
}

QByteArray Router::emptyAnswer() {
    // A length and a fill character: one zero byte, not two bytes.
    return {1, '\0'}; // A struct that ends at once.
}

// A second handler for `op` throws, which stops the `Service` from being constructed.
void Router::add(Operator op, Operation operation) {
    if (!m_operations.emplace(op, std::move(operation)).second)
        throw std::logic_error(enumName(op).toStdString() + " is served twice");
}

} // namespace Server
