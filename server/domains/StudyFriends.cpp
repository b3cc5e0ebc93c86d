// Study friends: whom the learner can invite into a friend room, and the turns that the learner pays to complete.

#include "protocol/PackedWriter.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "server/Router.h"
#include "server/rooms/FriendRooms.h"
#include "server/social/Society.h"
#include "tables/CommonConfigTable.h"

namespace Server {
namespace {

using namespace ThPacket::StudyMember;
using namespace ThPacket::Room;

constexpr int RecommendedCount = 3;

/// Friends, and seeded learners who are not yet, with no room with the learner in the current course.
StudyFriendInviteInfoAck inviteInfo(Call& call, const StudyFriendInviteInfoReq&) {
    Society::meet(call);
    FriendRooms::seed(call);
    const LearnerId me = call.me().id;
    const ContentsType course = call.me().course;
    QList<MemberItemPtr> friends;
    QList<MemberItemPtr> recommended;
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT f.friend_id FROM friends f JOIN learners l ON l.id = f.friend_id WHERE f.learner_id = ?
                ORDER BY l.last_sign_in DESC, l.id)",
             me))
        if (!FriendRooms::isSharedWith(call, id, course))
            friends.append(Learners::memberItem(call, *call.learner(id)));
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT s.learner_id FROM society s WHERE s.learner_id NOT IN
                (SELECT friend_id FROM friends WHERE learner_id = ?) ORDER BY s.learner_id)",
             me)) {
        if (recommended.size() == RecommendedCount)
            break;
        if (!FriendRooms::isSharedWith(call, id, course) && !Society::hasBlocked(call, id, me))
            recommended.append(Learners::memberItem(call, *call.learner(id)));
    }
    return {.recommendMembers = recommended,
            .myFriends = friends,
            .friendRoomCount = qint16(FriendRooms::count(call, course))};
}

/// A few seeded learners who are not yet the learner's friends, for the day.
TodayRecommendedMemberAck_Bin todaysMembers(Call& call, const TodayRecommendedMemberReq&) {
    Society::meet(call);
    const LearnerId me = call.me().id;
    QList<MemberItemPtr> members;
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT s.learner_id FROM society s WHERE s.learner_id NOT IN
                (SELECT friend_id FROM friends WHERE learner_id = ?)
                AND s.learner_id NOT IN (SELECT learner_id FROM blocks WHERE blocked_id = ?)
                ORDER BY (s.learner_id * 7 + ?) % 20 LIMIT ?)",
             me, me, call.me().today().toJulianDay(), RecommendedCount))
        members.append(Learners::memberItem(call, *call.learner(id)));
    return {.count = int(members.size()), .memberData = PackedWriter().put(members).bytes()};
}

FriendRoomCountAck roomCount(Call& call, const FriendRoomCountReq&) {
    FriendRooms::seed(call);
    return {.roomCount = FriendRooms::count(call, call.me().course)};
}

int price() {
    return std::max(0, CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::FriendRoomDirectReturn));
}

/// The learner pays to have the room's turn done at once: it passes to the friend.
FriendRoomDirectReturnAck completeTurn(Call& call, const FriendRoomDirectReturnReq& request) {
    const RoomInfoPtr room = FriendRooms::find(call, request.roomGUID);
    if (!room || room->studyState != StudyState::Answering || !pay(call.me().goldKeys, price()))
        throw Refusal{};
    FriendRooms::finishTurn(call, request.roomGUID);
    return {.goldKey = call.me().goldKeys};
}

/// Every room of the courses named, or of all, in which it is the learner's turn; paid for all or none.
FriendRoomDirectReturnAllAck completeAllTurns(Call& call, const FriendRoomDirectReturnAllReq& request) {
    QList<RoomInfoPtr> rooms;
    for (const RoomInfoPtr& room : FriendRooms::open(call))
        if (request.integratedCourse || request.contentsTypeList->contains(room->contentsType))
            rooms.append(room);
    if (rooms.isEmpty() || !pay(call.me().goldKeys, price() * int(rooms.size())))
        throw Refusal{};
    for (const RoomInfoPtr& room : rooms)
        FriendRooms::finishTurn(call, room->roomGUID);
    return {.goldKey = call.me().goldKeys};
}

} // namespace

void serveStudyFriends(Router& router) {
    router.on(&inviteInfo);
    router.on(&todaysMembers);
    router.on(&roomCount);
    router.on(&completeTurn, Router::Grants);
    router.on(&completeAllTurns, Router::Grants);
}

} // namespace Server
