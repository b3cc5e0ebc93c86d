// Friends: requests, acceptance, the friend list, search, recommendations and blocking.

#include "core/WallClock.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "protocol/StudyMember.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::StudyMember;
using RequestResult = ThPacket::PacketResult::FriendRequest;
using AcceptResult = ThPacket::PacketResult::FriendAccept;

constexpr int BlockCountMax = 50;
constexpr int RecommendedCount = 5;
constexpr int SearchLimit = 20;
constexpr int LongestSearch = 20;
/// The most requests that either list shows, the oldest first: the rest come as those are answered.
constexpr int RequestsListed = 100;

/// Null for an id that names nobody, or the learner.
Learner* other(Call& call, const QByteArray& guid) {
    Learner* learner = call.learner(guid);
    return learner && learner->id != call.me().id ? learner : nullptr;
}

MyFriendAck myFriends(Call& call, const MyFriendReq& request) {
    Society::meet(call);
    const LearnerId me = call.me().id;
    MyFriendAck ack{.friendItems = QList<MyFriendItemPtr>{},
                    .friendCount = Society::friendCount(call, me),
                    .friendCountMax = Society::FriendCountMax};
    // The most recently seen first, or last.
    const int order = request.sortType == SortType::Ascending ? -1 : 1;
    const auto ids =
        call.db.column<LearnerId>(R"(SELECT f.friend_id FROM friends f JOIN learners l ON l.id = f.friend_id
                                                  WHERE f.learner_id = ? ORDER BY l.last_sign_in * ? DESC, l.id
                                                  LIMIT ? OFFSET ?)",
                                  me, order, Society::PageSize, Society::offsetOf(request.page));
    if (request.page < 1)
        return ack;
    for (const LearnerId id : ids) {
        const Learner& friendOf = *call.learner(id);
        ack.friendItems.edit().append(std::make_shared<MyFriendItem>(
            MyFriendItem{.memberItem = Learners::memberItem(call, friendOf),
                         .latestLoginTime = Society::minutesSince(friendOf.lastSignIn)}));
    }
    return ack;
}

FriendAcceptListAck_Bin requestsReceived(Call& call, const FriendAcceptListReq&) {
    Society::meet(call);
    const auto members = Learners::membersOf(
        call,
        call.db.column<LearnerId>("SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY sent_at, rowid LIMIT ?",
                                  call.me().id, RequestsListed));
    return {.count = int(members.size()), .memberData = PackedWriter().put(members).bytes()};
}

FriendRequestListAck_Bin requestsSent(Call& call, const FriendRequestListReq&) {
    Society::meet(call);
    const auto members = Learners::membersOf(
        call,
        call.db.column<LearnerId>("SELECT to_id FROM friend_requests WHERE from_id = ? ORDER BY sent_at, rowid LIMIT ?",
                                  call.me().id, RequestsListed));
    return {.count = int(members.size()), .memberData = PackedWriter().put(members).bytes()};
}

/// Learners whom the learner neither knows, has asked or has blocked, nor who have blocked the learner.
RecommendedMemberAck_Bin recommended(Call& call, const RecommendedMemberReq&) {
    Society::meet(call);
    const auto members = Learners::membersOf(call, Society::strangers(call, RecommendedCount));
    return {.count = int(members.size()), .memberData = PackedWriter().put(members).bytes()};
}

FriendRequestAck requestFriend(Call& call, const FriendRequestReq& request) {
    Society::meet(call);
    const LearnerId me = call.me().id;
    const Learner* whom = other(call, request.userGUID);
    if (!whom || Society::hasBlocked(call, whom->id, me) || Society::areFriends(call, me, whom->id))
        return {.result = RequestResult::RequestRefuse};
    // Two who ask each other are friends at once, where both have room. Otherwise the request waits as any other does,
    // and accepting either tells who has friends enough: a refusal here would be told as one who takes no requests.
    if (call.db.exists("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", whom->id, me) &&
        Society::hasRoomForAFriend(call, me) && Society::hasRoomForAFriend(call, whom->id)) {
        Society::befriend(call, me, whom->id);
        return {.result = RequestResult::Success};
    }
    call.db.run("DELETE FROM blocks WHERE learner_id = ? AND blocked_id = ?", me, whom->id);
    call.db.run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?, ?)", me, whom->id, WallClock::unixSeconds());
    return {.result = RequestResult::Success};
}

void cancelRequest(Call& call, const FriendRequestCancleNtf& notice) {
    if (const Learner* whom = other(call, notice.userGUID))
        call.db.run("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?", call.me().id, whom->id);
}

/// Only a request that the other learner sent makes friends. One that is gone by the time it is answered, as when the
/// two became friends on another device or by asking back, or the request was withdrawn or ended by a block, changes
/// nothing: accepting it says so, or succeeds where the two are friends already, and refusing it succeeds.
FriendAcceptAck answerRequest(Call& call, const FriendAcceptReq& request) {
    Society::meet(call);
    const LearnerId me = call.me().id;
    const Learner* asker = call.learner(request.userGUID);
    if (asker && asker->id == me)
        throw Refusal{}; // no list shows the learner their own request
    if (!asker || !call.db.exists("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", asker->id, me)) {
        if (!request.accept || (asker && Society::areFriends(call, me, asker->id)))
            return {.result = AcceptResult::Success};
        return {.result = AcceptResult::NotExistRequest};
    }
    if (!request.accept) {
        call.db.run("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?", asker->id, me);
        return {.result = AcceptResult::Success};
    }
    if (!Society::hasRoomForAFriend(call, asker->id))
        return {.result = AcceptResult::FriendCountMax};
    if (!Society::hasRoomForAFriend(call, me))
        return {.result = AcceptResult::MyFriendCountMax};
    Society::befriend(call, me, asker->id);
    return {.result = AcceptResult::Success};
}

/// Two who are friends no longer, by a delete or a block; it is news to the other domains only if they were friends.
void part(Call& call, LearnerId one, LearnerId other) {
    if (call.db.run("DELETE FROM friends WHERE (learner_id = ?1 AND friend_id = ?2) OR "
                    "(learner_id = ?2 AND friend_id = ?1)",
                    one, other) == 0)
        return;
    Society::Parted parted{.one = one, .other = other};
    call.announce(parted);
}

void unfriend(Call& call, const FriendDeleteNtf& notice) {
    if (const Learner* whom = other(call, notice.userGUID))
        part(call, call.me().id, whom->id);
}

void block(Call& call, const FriendBlockNtf& notice) {
    const LearnerId me = call.me().id;
    const Learner* whom = other(call, notice.userGUID);
    if (!whom)
        return;
    if (notice.cancelBlock) {
        call.db.run("DELETE FROM blocks WHERE learner_id = ? AND blocked_id = ?", me, whom->id);
        return;
    }
    if (*call.db.value<int>("SELECT count(*) FROM blocks WHERE learner_id = ?", me) >= BlockCountMax)
        return;
    call.db.run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", me, whom->id);
    part(call, me, whom->id);
    call.db.run("DELETE FROM friend_requests WHERE (from_id = ? AND to_id = ?) OR (from_id = ? AND to_id = ?)", me,
                whom->id, whom->id, me);
    Society::Blocked blocked{.by = me, .whom = whom->id};
    call.announce(blocked);
}

FriendBlockListAck blocked(Call& call, const FriendBlockListReq&) {
    return {.memberItems = Learners::membersOf(
                call, call.db.column<LearnerId>("SELECT blocked_id FROM blocks WHERE learner_id = ? ORDER BY rowid",
                                                call.me().id)),
            .blockCountMax = BlockCountMax};
}

/// Nicknames that begin with the text, in whatever case; the text is matched as it stands, never as a pattern.
SearchMemberAck search(Call& call, const SearchMemberReq& request) {
    Society::meet(call);
    Texts::limit(request.target, LongestSearch);
    const QString target = request.target->trimmed().toCaseFolded();
    SearchMemberAck ack{.memberItems = QList<SearchFriendItemPtr>{}};
    if (target.isEmpty())
        return ack;
    const LearnerId me = call.me().id;
    for (const LearnerId id : call.db.column<LearnerId>(
             R"(SELECT id FROM learners WHERE id != ? AND instr(folded(nickname), ?) = 1
                ORDER BY length(nickname), nickname LIMIT ?)",
             me, target, SearchLimit))
        ack.memberItems.edit().append(std::make_shared<SearchFriendItem>(
            SearchFriendItem{.memberItem = Learners::memberItem(call, *call.learner(id)),
                             .isFriend = Society::areFriends(call, me, id)}));
    return ack;
}

/// Another learner's friends, which anyone may see.
StudyMemberAck_Bin friendsOf(Call& call, const StudyMemberReq& request) {
    const Learner* whom = call.learner(request.userGUID);
    if (!whom)
        return {.count = 0, .memberData = {}, .friendCount = 0};
    const QList<MemberItemPtr> members =
        request.page < 1
            ? QList<MemberItemPtr>{}
            : Learners::membersOf(
                  call, call.db.column<LearnerId>("SELECT friend_id FROM friends WHERE learner_id = ? ORDER BY since, "
                                                  "friend_id LIMIT ? OFFSET ?",
                                                  whom->id, Society::PageSize, Society::offsetOf(request.page)));
    return {.count = int(members.size()),
            .memberData = PackedWriter().put(members).bytes(),
            .friendCount = Society::friendCount(call, whom->id)};
}

/// The game hides the friend, study, post and join buttons of whoever the learner has blocked, after every start too.
void addBlocks(Call& call, ThPacket::Login::AccountDataAck& account) {
    account.blockMemberGUIDList = call.db.column<QByteArray>(
        "SELECT l.guid FROM blocks b JOIN learners l ON l.id = b.blocked_id WHERE b.learner_id = ? ORDER BY b.rowid",
        call.me().id);
}

qint16 requestCount(Call& call) {
    return qint16(
        std::min(*call.db.value<int>("SELECT count(*) FROM friend_requests WHERE to_id = ?", call.me().id), 999));
}

void countRequests(Call& call, ThPacket::Login::ContentsInfoAck& info) {
    Society::meet(call);
    info.friendRequestCount = requestCount(call);
}

/// The game asks for changes every few seconds while home shows: a request that came meanwhile lights its tab.
void countRequestsChanged(Call& call, ThPacket::Etc::ChangedInfoAck& changes) {
    changes.friendRequestCount = requestCount(call);
}

} // namespace

void serveFriends(Router& router) {
    Society::createTables(router);
    router.on(&myFriends);
    router.on(&requestsReceived);
    router.on(&requestsSent);
    router.on(&recommended);
    router.on(&requestFriend, Router::Changes);
    router.on(&cancelRequest, Router::Changes);
    router.on(&answerRequest, Router::Changes);
    router.on(&unfriend, Router::Changes);
    router.on(&block, Router::Changes);
    router.on(&blocked);
    router.on(&search);
    router.on(&friendsOf);
    router.when(&addBlocks);
    router.when(&countRequests);
    router.when(&countRequestsChanged);
}

} // namespace Server
