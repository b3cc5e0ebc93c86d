#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

// A block between two learners holds whichever of them made it, across sign-ins, until it is lifted.

namespace {

using namespace ThPacket;
using namespace ThPacket::StudyMember;

QStringList nicknamesOf(const QList<MemberItemPtr>& members) {
    QStringList names;
    for (const MemberItemPtr& member : members)
        names.append(member->nickname);
    return names;
}

class BlockRules : public testing::Test {
protected:
    QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }

    QByteArray seeded(const QString& nickname) {
        me.call(User::MyUserInfoReq{}); // meets the seeded learners
        return *server.db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = ?", nickname);
    }

    void block(TestClient& by, const QByteArray& whom, bool isBlocked = true) {
        by.call(FriendBlockNtf{.userGUID = whom, .cancelBlock = !isBlocked});
    }

    /// The seeded learners, who never block anyone themselves, block as another learner would.
    void blockedBySeeded(const QByteArray& seededGuid, TestClient& whom, bool isBlocked = true) {
        if (isBlocked)
            server.db().run(
                "INSERT OR IGNORE INTO blocks SELECT s.id, l.id FROM learners s, learners l WHERE s.guid = ? AND "
                "l.guid = ?",
                seededGuid, guidOf(whom));
        else
            server.db().run("DELETE FROM blocks WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
                            seededGuid);
    }

    QByteArrayList roomAskers(TestClient& client) {
        const auto manage = client.call(StudyFriendManageInfoReq{});
        QByteArrayList askers;
        for (const MemberItemPtr& member : *manage.reserveMembers)
            askers.append(member->userGUID);
        return askers;
    }

    QStringList todaysMembers(TestClient& client) {
        const auto ack = client.call(TodayRecommendedMemberReq{});
        return nicknamesOf(ProtocolUtil::GetList(ack.memberData, ack.count, &ProtocolUtil::GetMemberItem));
    }

    QStringList chatLines(TestClient& who, const QByteArray& with) {
        const auto ack = who.call(ChattingMessageListReq{.friendGUID = with, .page = 1});
        QStringList lines;
        for (const PackedChatLine& line : ProtocolUtil::GetList(ack.messageData, ack.count, &ProtocolUtil::GetChatLine))
            lines.append(line.message);
        return lines;
    }

    /// The HTTP status of the line.
    int say(TestClient& who, const QByteArray& to, const QString& text) {
        return who.statusOf(ChattingMessageNtf{.friendGUID = to, .message = text, .friendRoomSimpleChat = false});
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(BlockRules, TheAccountDataListsWhomTheLearnerBlockedAtEverySignIn) {
    TestClient mia = TestClient::guest(server, "mia");
    TestClient ben = TestClient::guest(server, "ben");
    EXPECT_TRUE(me.account()->blockMemberGUIDList->isEmpty());

    block(me, guidOf(mia));
    block(me, guidOf(ben));
    block(mia, guidOf(me));
    EXPECT_EQ(*me.account()->blockMemberGUIDList, QByteArrayList({guidOf(mia), guidOf(ben)}));
    EXPECT_EQ(*mia.account()->blockMemberGUIDList, QByteArrayList({guidOf(me)})) << "each their own blocks";
    EXPECT_TRUE(ben.account()->blockMemberGUIDList->isEmpty()) << "being blocked lists nothing";

    block(me, guidOf(ben), false);
    block(mia, guidOf(me), false);
    TestClient again = TestClient::guest(server); // the same device, started anew
    EXPECT_EQ(*again.account()->blockMemberGUIDList, QByteArrayList({guidOf(mia)}));

    // Asking a blocked learner to be friends lifts the block, and the next start knows it.
    ASSERT_EQ(*again.call(FriendRequestReq{.userGUID = guidOf(mia)}).result, PacketResult::FriendRequest::Success);
    EXPECT_TRUE(again.account()->blockMemberGUIDList->isEmpty());
}

/// Whichever of the two blocked the other, the friend-room suggestions and the day's recommendations leave them out.
TEST_F(BlockRules, SuggestionsLeaveOutABlockedPairEitherWay) {
    const auto invited = [&] { return nicknamesOf(*me.call(StudyFriendInviteInfoReq{}).recommendMembers); };
    const QStringList suggested = invited();
    const QStringList today = todaysMembers(me);
    ASSERT_FALSE(suggested.isEmpty());
    ASSERT_FALSE(today.isEmpty());

    for (const bool isMine : {true, false}) {
        SCOPED_TRACE(isMine ? "the learner blocked them" : "they blocked the learner");
        const QByteArray first = seeded(suggested.first());
        const QByteArray firstToday = seeded(today.first());
        for (const QByteArray& whom : {first, firstToday})
            isMine ? block(me, whom) : blockedBySeeded(whom, me);
        EXPECT_FALSE(invited().contains(suggested.first()));
        EXPECT_FALSE(todaysMembers(me).contains(today.first()));

        for (const QByteArray& whom : {first, firstToday})
            isMine ? block(me, whom, false) : blockedBySeeded(whom, me, false);
        EXPECT_EQ(invited(), suggested) << "back once the block is lifted";
        EXPECT_EQ(todaysMembers(me), today);
    }
}

/// A block ends the asks for a friend room both ways, and an unblock brings none of them back, nor one that would
/// have been asked meanwhile.
TEST_F(BlockRules, AsksForFriendRoomsEndWithABlockAndStayGone) {
    const QByteArray sora = seeded("Sora");
    ASSERT_EQ(roomAskers(me), QByteArrayList({sora}));
    block(me, sora);
    EXPECT_TRUE(roomAskers(me).isEmpty());
    block(me, sora, false);
    EXPECT_TRUE(roomAskers(me).isEmpty()) << "the ask made before the block";

    TestClient other = TestClient::guest(server, "other");
    other.call(User::MyUserInfoReq{});
    block(other, sora);
    EXPECT_TRUE(roomAskers(other).isEmpty());
    block(other, sora, false);
    EXPECT_TRUE(roomAskers(other).isEmpty()) << "an ask made during the block";

    // Between two learners, whichever blocks drops what the other asked.
    TestClient mia = TestClient::guest(server, "mia");
    for (TestClient* blocker : {&me, &mia}) {
        TestClient& blocked = blocker == &me ? mia : me;
        SCOPED_TRACE(blocker == &me ? "the learner blocked Mia" : "Mia blocked the learner");
        ASSERT_EQ(
            *mia.call(Room::RoomReserveReq{.userGUID = guidOf(me), .contentsType = ContentsType::EverydayLife}).result,
            PacketResult::RoomReserve::Success);
        ASSERT_TRUE(roomAskers(me).contains(guidOf(mia)));
        block(*blocker, guidOf(blocked));
        block(*blocker, guidOf(blocked), false);
        EXPECT_FALSE(roomAskers(me).contains(guidOf(mia)));
    }
}

TEST_F(BlockRules, NoChatLinePassesABlockEitherWay) {
    TestClient mia = TestClient::guest(server, "mia");
    const QByteArray mine = guidOf(me);
    const QByteArray mias = guidOf(mia);
    for (TestClient* blocker : {&me, &mia}) {
        SCOPED_TRACE(blocker == &me ? "the learner blocked Mia" : "Mia blocked the learner");
        block(*blocker, blocker == &me ? mias : mine);
        // Refused so that the writer can be told: the notice has no answer.
        EXPECT_EQ(say(me, mias, "from me"), 403);
        EXPECT_EQ(say(mia, mine, "from Mia"), 403);
        EXPECT_TRUE(chatLines(me, mias).isEmpty());
        EXPECT_TRUE(chatLines(mia, mine).isEmpty());
        block(*blocker, blocker == &me ? mias : mine, false);
    }
    EXPECT_EQ(say(me, mias, "hello again"), 200);
    EXPECT_EQ(chatLines(mia, mine), QStringList({"hello again"}));

    // A seeded learner blocked after the learner wrote to them does not answer, then or after an unblock.
    const QByteArray hana = seeded("Hana");
    EXPECT_EQ(say(me, hana, "hello"), 200);
    block(me, hana);
    server.advanceClock(6);
    EXPECT_EQ(chatLines(me, hana), QStringList({"hello"}));
    block(me, hana, false);
    EXPECT_EQ(chatLines(me, hana), QStringList({"hello"}));
}

} // namespace
