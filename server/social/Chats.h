#pragma once

#include <QByteArray>
#include <QString>

namespace Server::Chats {

/// Announced when a learner sends the short note that goes along with a card into a friend room: the friend rooms
/// keep it with the card, and it is no line of the conversation.
struct FriendRoomNote {
    QByteArray friendGUID;
    QString message;
};

} // namespace Server::Chats
