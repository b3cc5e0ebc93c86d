#pragma once

#include "protocol/InRoom.h"
#include "server/Call.h"

namespace Server {
class Router;
}

/// A friend room is where a learner and a friend take turns to ask each other cards of one course. The friends are
/// played by the computer: each answers a minute after the learner, unless it is asleep.
namespace Server::FriendRooms {

/// Announced as a friend room's answer goes out, so that other domains can add what they keep of the room.
struct RoomShown {
    QByteArray roomGUID;
    ThPacket::InRoom::FriendRoomInfoAck& ack;
};

/// Three go to the computer's friends; the other learners can be invited into the rest.
inline constexpr int RoomsACourse = 5;

void createTables(Router& router);

/// Moves the computer's friends into the learner's current course, the first time that it is opened.
void seed(Call& call);

/// Opens a room in the learner's current course, with the learner's turn first.
RoomInfoPtr create(Call& call, LearnerId friendId);
bool isSharedWith(Call& call, LearnerId friendId, ContentsType course);
/// Whether that learner, who may be anyone, has no room left in the course.
bool isFull(Call& call, LearnerId learner, ContentsType course);

/// The rooms, of all courses, in which it is the learner's turn; the oldest first.
QList<RoomInfoPtr> open(Call& call);
/// Null unless the room is the learner's.
RoomInfoPtr find(Call& call, const QByteArray& roomGuid);
/// Whose a room is and how its turn stands, whoever's it is; none once it has gone.
struct Standing {
    LearnerId owner;
    StudyState state;
};
std::optional<Standing> standing(Call& call, const QByteArray& roomGuid);
int count(Call& call, ContentsType course);
void remove(Call& call, const QByteArray& roomGuid);

/// The learner has answered; now the friend takes its time.
void finishTurn(Call& call, const QByteArray& roomGuid);
/// Gives the turn back in the rooms whose friend is done, and names those rooms.
QList<QByteArray> playFriendsTurns(Call& call);

int sleeperCount(Call& call, ContentsType course);
/// The course None stands for all. Gives the number of friends woken.
int wakeUp(Call& call, ContentsType course);

} // namespace Server::FriendRooms
