#pragma once

#include "net/PacketSender.h"
#include "protocol/Common.h"
#include "protocol/ProtocolUtil.h"

/// What the operations' own files share.
namespace Packet {

/// A callback that does the operation's own work on the answer, even if the caller is gone, and then calls back.
template <class Ack, class Work>
Answer<Ack> handled(const Work& work, const Answer<Ack>& callback) {
    return Answer<Ack>::permanent([=](const std::shared_ptr<Ack>& ack) {
        work(*ack);
        callback(ack);
    });
}

/// A callback for a packed answer, which hands the caller the full one.
template <class Packed, class Ack, class Unpack>
Answer<Packed> unpacked(Unpack unpack, const Answer<Ack>& callback) {
    return Answer<Packed>::permanent([=](const std::shared_ptr<Packed>& packed) {
        const auto ack = std::make_shared<Ack>();
        unpack(*packed, *ack);
        callback(ack);
    });
}

template <class Packed, class Ack>
Answer<Packed> unpacked(void (*unpack)(const Packed&, Ack&), const Answer<Ack>& callback) {
    return unpacked<Packed, Ack, decltype(unpack)>(unpack, callback);
}

inline constexpr auto readMembers = [](const auto& packed, auto& ack) {
    ack.memberItems = ProtocolUtil::GetList(packed.memberData, packed.count, &ProtocolUtil::GetMemberItem);
};

/// Raises the flag of every item whose id is listed.
template <class Item>
void markListed(const QList<std::shared_ptr<Item>>& items, ThPacket::Field<QByteArray> Item::* id,
                const QList<QByteArray>& listed, ThPacket::Field<bool> Item::* flag) {
    for (const auto& item : items) {
        if (listed.contains(*(*item.*id)))
            *item.*flag = true;
    }
}

inline QString trimmedEnd(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace Packet
