// Inviting another learner into a friend room. The room is the host's alone: the computer takes the guest's turns.

#include "protocol/Room.h"
#include "server/Router.h"
#include "server/content/Courses.h"
#include "server/rooms/FriendRooms.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Room;
using Result = ThPacket::PacketResult::CreateRoom;

constexpr Sql Tables = R"(
    CREATE TABLE room_reservations (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        PRIMARY KEY (learner_id, friend_id, course)
    );
)";

/// Any result but Success refuses a reservation.
constexpr auto Refused = ThPacket::PacketResult::RoomReserve{1};

/// Nobody invites or asks themselves, a learner who has blocked them or whom they have blocked, or into a course that
/// there is not.
bool mayInvite(Call& call, const Learner* guest, ContentsType course) {
    const LearnerId host = call.me().id;
    return guest && guest->id != host && !Society::isBlockedEitherWay(call, host, guest->id) &&
           Courses::of(call).find(course);
}

Result verdict(Call& call, const Learner* guest, ContentsType course) {
    const LearnerId host = call.me().id;
    if (!mayInvite(call, guest, course))
        return Result::InviteRefuse;
    if (FriendRooms::isSharedWith(call, guest->id, course))
        return Result::ExistRoom;
    if (FriendRooms::isFull(call, host, course))
        return Result::MyNoVacancy;
    // The first-run tutorial asks no nickname, so only one who has neither finished it nor chosen a name is still in
    // it.
    if (guest->flags.has(UserInfoExFlag::NeedGenderNickname) && !guest->flags.has(UserInfoExFlag::TutorialFinished))
        return Result::OtherTutorial;

    const auto hasReserved = [&](LearnerId from, LearnerId to) {
        return call.db.exists("SELECT 1 FROM room_reservations WHERE learner_id = ? AND friend_id = ? AND course = ?",
                              from, to, course);
    };
    // A guest who asked the host for a room here wants this one, whatever their switch for invitations says.
    const bool isWilling = hasReserved(guest->id, host) || guest->options.has(UserOptionFlag::AllowFriendMoveIn);
    if (isWilling && !FriendRooms::isFull(call, guest->id, course))
        return Result::Success;
    if (hasReserved(host, guest->id))
        return Result::AlreadyReserve;
    return isWilling ? Result::OhterNoVacancy : Result::InviteRefuse;
}

CheckCreateRoomAck checkRoom(Call& call, const CheckCreateRoomReq& request) {
    return {.result = verdict(call, call.learner(*request.userGUID), request.contentsType)};
}

/// The game moves to the room's course before it asks.
CreateRoomAck createRoom(Call& call, const CreateRoomReq& request) {
    FriendRooms::seed(call);
    const Learner* guest = call.learner(*request.userGUID);
    if (const Result result = verdict(call, guest, call.me().course); result != Result::Success)
        return {.result = result};

    // Whichever of the two asked for it, the room is there now.
    call.db.run(R"(DELETE FROM room_reservations WHERE course = ?3
                   AND ((learner_id = ?1 AND friend_id = ?2) OR (learner_id = ?2 AND friend_id = ?1)))",
                call.me().id, guest->id, call.me().course);
    return {.result = Result::Success, .roomInfo = FriendRooms::create(call, guest->id)};
}

RoomReserveAck reserveRoom(Call& call, const RoomReserveReq& request) {
    const Learner* guest = call.learner(*request.userGUID);
    if (!mayInvite(call, guest, request.contentsType))
        return {.result = Refused};
    call.db.run("INSERT OR IGNORE INTO room_reservations VALUES (?, ?, ?)", call.me().id, guest->id,
                request.contentsType);
    return {.result = ThPacket::PacketResult::RoomReserve::Success};
}

/// The learner turns down another's request for a room, in every course.
void refuseReservation(Call& call, const RoomReserveRefuseNtf& notice) {
    if (const Learner* asker = call.learner(*notice.userGUID))
        call.db.run("DELETE FROM room_reservations WHERE learner_id = ? AND friend_id = ?", asker->id, call.me().id);
}

/// Asks for a friend room between the two go with a block, either way, or they would come back with an unblock.
void dropReservationsOnBlock(Call& call, Society::Blocked& blocked) {
    call.db.run(R"(DELETE FROM room_reservations
                   WHERE (learner_id = ?1 AND friend_id = ?2) OR (learner_id = ?2 AND friend_id = ?1))",
                blocked.by, blocked.whom);
}

} // namespace

void serveInvitations(Router& router) {
    router.tables("Invitations", {Tables});
    router.on(&checkRoom);
    router.on(&createRoom, Router::Changes);
    router.on(&reserveRoom, Router::Changes);
    router.on(&refuseReservation, Router::Changes);
    router.when(&dropReservationsOnBlock);
}

} // namespace Server
