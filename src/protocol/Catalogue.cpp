/*
 * Looks up operations by address or by operator, and makes messages by class name, by searching
 * the tables that operations() and messages() return.
 */
#include "protocol/Catalogue.h"

#include <QHash>

#include <algorithm>

namespace ThPacket {

QString Operation::address() const {
    return enumName(packetType) + u'/' + enumName(operation);
}

const Operation* findOperation(QStringView address) {
    static const auto byAddress = [] {
        // Built once, on the first call. It keeps pointers into the table behind operations(), so
        // that table must stay in place as long as lookups are made.
        QHash<QString, const Operation*> index;
        for (const Operation& operation : operations())
            index.insert(operation.address(), &operation);
        return index;
    }();
    return byAddress.value(address.toString());
}

const Operation* findOperation(Operator operation) {
    const auto all = operations();
    const auto found = std::ranges::find(all, operation, &Operation::operation);
    return found == all.end() ? nullptr : &*found;
}

std::shared_ptr<Message> makeMessage(QStringView name) {
    for (const MessageInfo* info : messages()) {
        if (name == QLatin1String(info->name))
            return info->create();
    }
    return nullptr;
}

} // namespace ThPacket
