#pragma once

#include "protocol/Message.h"
#include "protocol/Operator.h"

namespace ThPacket {

/// One thing that a client can ask of the server.
struct Operation {
    PacketType packetType;
    Operator operation;
    const MessageInfo* request;
    const MessageInfo* answer; ///< The class that travels, so the `_Bin` one of a packed answer. Null for a notice.

    /// What follows the server's base address: "Login/AuthenticationReq".
    QString address() const;
};

std::span<const Operation> operations();

/// Null when there is no such operation.
const Operation* findOperation(QStringView address);
const Operation* findOperation(Operator operation);

/// Every message class, records included.
std::span<const MessageInfo* const> messages();

/// A new message of the class with this unqualified name; null when there is none.
std::shared_ptr<Message> makeMessage(QStringView name);

} // namespace ThPacket
