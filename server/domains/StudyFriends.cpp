// Study friends: whom the learner can invite into a friend room, and the turns that the learner pays to complete.

#include "core/WallClock.h"
#include "protocol/Contents.h"
#include "protocol/PackedWriter.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/content/Courses.h"
#include "server/rooms/FriendRooms.h"
#include "server/social/Society.h"
#include "tables/CommonConfigTable.h"

#include <algorithm>

namespace Server {
namespace {

using namespace ThPacket::StudyMember;
using namespace ThPacket::Room;
using ThPacket::Contents::LearningTogetherContentsListAck;
using ThPacket::Contents::LearningTogetherContentsListReq;

constexpr int RecommendedCount = 3;

constexpr Sql Tables = R"(
    CREATE TABLE room_asks_made (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        PRIMARY KEY (learner_id, friend_id, course)
    );
)";

/// A seeded learner who asks to study together asks once in each course that the learner opens this list in; an ask
/// made while one of the two has blocked the other is dropped, not kept for after an unblock.
void askForRooms(Call& call) {
    const LearnerId me = call.me().id;
    const ContentsType course = call.me().course;
    for (const LearnerId asker :
         call.db.column<LearnerId>("SELECT learner_id FROM society WHERE manner = ?", Society::Manner::Asks))
        if (!FriendRooms::isSharedWith(call, asker, course) &&
            call.db.run("INSERT OR IGNORE INTO room_asks_made VALUES (?, ?, ?)", asker, me, course) > 0 &&
            !Society::isBlockedEitherWay(call, asker, me))
            call.db.run("INSERT OR IGNORE INTO room_reservations VALUES (?, ?, ?)", asker, me, course);
}

struct Candidates {
    QList<MemberItemPtr> recommended;
    QList<MemberItemPtr> friends;
};

/// Friends, and seeded learners who are not yet, with no room with the learner in the current course.
Candidates candidates(Call& call, const QList<LearnerId>& leaveOut = {}) {
    const LearnerId me = call.me().id;
    const ContentsType course = call.me().course;
    Candidates found;
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT f.friend_id FROM friends f JOIN learners l ON l.id = f.friend_id WHERE f.learner_id = ?
                ORDER BY l.last_sign_in DESC, l.id)",
             me))
        if (!FriendRooms::isSharedWith(call, id, course) && !leaveOut.contains(id))
            found.friends.append(Learners::memberItem(call, *call.learner(id)));
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT s.learner_id FROM society s WHERE s.learner_id NOT IN
                (SELECT friend_id FROM friends WHERE learner_id = ?) ORDER BY s.learner_id)",
             me)) {
        if (found.recommended.size() == RecommendedCount)
            break;
        if (!FriendRooms::isSharedWith(call, id, course) && !Society::isBlockedEitherWay(call, id, me) &&
            !leaveOut.contains(id))
            found.recommended.append(Learners::memberItem(call, *call.learner(id)));
    }
    return found;
}

StudyFriendInviteInfoAck inviteInfo(Call& call, const StudyFriendInviteInfoReq&) {
    Society::meet(call);
    FriendRooms::seed(call);
    Candidates found = candidates(call);
    return {.recommendMembers = found.recommended,
            .myFriends = found.friends,
            .friendRoomCount = qint16(FriendRooms::count(call, call.me().course))};
}

/// A friend who has never signed in is played by the computer, which is always about.
int minutesSince(qint64 unixSeconds) {
    return unixSeconds <= 0 ? 0 : Society::minutesSince(unixSeconds);
}

/// Who asked for a room with the learner in the current course, whom the learner may give one, and the rooms there.
StudyFriendManageInfoAck manageInfo(Call& call, const StudyFriendManageInfoReq&) {
    Society::meet(call);
    FriendRooms::seed(call);
    askForRooms(call);
    const LearnerId me = call.me().id;
    const ContentsType course = call.me().course;
    QList<LearnerId> askers;
    QList<MemberItemPtr> reserved;
    for (const LearnerId id : call.db.column<LearnerId>(
             "SELECT learner_id FROM room_reservations WHERE friend_id = ? AND course = ? ORDER BY rowid", me, course))
        if (!FriendRooms::isSharedWith(call, id, course) && !Society::isBlockedEitherWay(call, me, id)) {
            askers.append(id);
            reserved.append(Learners::memberItem(call, *call.learner(id)));
        }
    QList<StudyFriendItemPtr> studyFriends;
    for (const auto& [guid, friendId] : call.db.rows<QByteArray, LearnerId>(
             "SELECT guid, friend_id FROM friend_rooms WHERE learner_id = ? AND course = ? ORDER BY rowid", me,
             course)) {
        const Learner& friendOf = *call.learner(friendId);
        studyFriends.append(
            std::make_shared<StudyFriendItem>(StudyFriendItem{.roomGUID = guid,
                                                              .memberItem = Learners::memberItem(call, friendOf),
                                                              .elapsedMinutes = minutesSince(friendOf.lastSignIn)}));
    }
    Candidates found = candidates(call, askers);
    return {.reserveMembers = reserved,
            .recommendMembers = found.recommended,
            .myFriends = found.friends,
            .studyFriends = studyFriends,
            .friendRoomCount = qint16(FriendRooms::count(call, course))};
}

/// The courses of the edition that the learner could study with another, with the rooms the learner has in each.
/// Challenge courses have no friend rooms; the client leaves them out.
LearningTogetherContentsListAck studyTogether(Call& call, const LearningTogetherContentsListReq& request) {
    const Learner* other = call.learner(*request.userGUID);
    QList<LearningTogetherContentsInfoPtr> courses;
    if (!other || other->id == call.me().id)
        return {.contentsInfoList = courses};
    for (const CourseInfo& course : Courses::of(call).all())
        courses.append(std::make_shared<LearningTogetherContentsInfo>(
            LearningTogetherContentsInfo{.contensType = course.contentsType,
                                         .studying = FriendRooms::isSharedWith(call, other->id, course.contentsType),
                                         .learningRoomCount = qint16(FriendRooms::count(call, course.contentsType))}));
    return {.contentsInfoList = courses};
}

/// A few seeded learners who are not yet the learner's friends, for the day, and neither blocked nor blocking.
TodayRecommendedMemberAck_Bin todaysMembers(Call& call, const TodayRecommendedMemberReq&) {
    Society::meet(call);
    const LearnerId me = call.me().id;
    QList<MemberItemPtr> members;
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT s.learner_id FROM society s WHERE s.learner_id NOT IN
                (SELECT friend_id FROM friends WHERE learner_id = ?)
                AND s.learner_id NOT IN (SELECT learner_id FROM blocks WHERE blocked_id = ?)
                AND s.learner_id NOT IN (SELECT blocked_id FROM blocks WHERE learner_id = ?)
                ORDER BY (s.learner_id * 7 + ?) % 20 LIMIT ?)",
             me, me, me, call.me().today().toJulianDay(), RecommendedCount))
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

/// The learner pays to have the room's turn done at once: it passes to the friend. A room that has gone since home
/// listed it, as with the friend's account, or whose turn is done already, costs nothing; the answer tells the first
/// from the second, whose card went from where the turn was done.
FriendRoomDirectReturnAck completeTurn(Call& call, const FriendRoomDirectReturnReq& request) {
    const RoomInfoPtr room = FriendRooms::find(call, request.roomGUID);
    if (!room || room->studyState != StudyState::Answering)
        return {.goldKey = call.me().goldKeys, .roomGone = !room};
    payKeys(call.me(), price());
    FriendRooms::finishTurn(call, request.roomGUID);
    return {.goldKey = call.me().goldKeys, .roomGone = false};
}

/// Every room of the courses named, or of all, in which it is the learner's turn; paid for all or none, and nothing
/// when none is left. The price was quoted for the rooms that the learner saw listed, so where the game names them
/// only those are bought: a room whose turn came to the learner since is left for them to see. The answer counts the
/// rooms bought, and how many of those seen have gone meanwhile. No learner has more rooms than a course holds, for
/// every number that a course may have, so a longer list of those seen is no list that the game sent.
FriendRoomDirectReturnAllAck completeAllTurns(Call& call, const FriendRoomDirectReturnAllReq& request) {
    Texts::limit(*request.roomGUIDList, qsizetype(FriendRooms::RoomsACourse) * int(ContentsType::Max));
    const bool isSeenNamed = request.roomGUIDList.isSet();
    QList<RoomInfoPtr> rooms;
    for (const RoomInfoPtr& room : FriendRooms::open(call)) {
        const bool isOfCourses = request.integratedCourse || request.contentsTypeList->contains(room->contentsType);
        if (isOfCourses && (!isSeenNamed || request.roomGUIDList->contains(room->roomGUID)))
            rooms.append(room);
    }
    const int gone = int(std::ranges::count_if(*request.roomGUIDList, [&](const QByteArray& guid) {
        const auto room = FriendRooms::standing(call, guid);
        return !room || room->owner != call.me().id;
    }));
    payKeys(call.me(), price() * int(rooms.size()));
    for (const RoomInfoPtr& room : rooms)
        FriendRooms::finishTurn(call, room->roomGUID);
    return {.goldKey = call.me().goldKeys, .completedCount = int(rooms.size()), .goneCount = gone};
}

} // namespace

void serveStudyFriends(Router& router) {
    router.tables("StudyFriends", {Tables});
    router.on(&inviteInfo);
    router.on(&manageInfo, Router::Changes);
    router.on(&todaysMembers);
    router.on(&roomCount);
    router.on(&studyTogether);
    router.on(&completeTurn, Router::Grants);
    router.on(&completeAllTurns, Router::Grants);
}

} // namespace Server
