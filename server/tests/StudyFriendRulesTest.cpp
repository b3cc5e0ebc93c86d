#include "protocol/Login.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

class StudyFriendRules : public testing::Test {
protected:
    QStringList askers(TestClient& client) {
        QStringList names;
        for (const MemberItemPtr& member : *client.call(StudyMember::StudyFriendManageInfoReq{}).reserveMembers)
            names.append(member->nickname);
        return names;
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(StudyFriendRules, ASeededLearnerAsksOnceACourseAndARefusalIsTheLearnersOwn) {
    EXPECT_EQ(askers(me), QStringList({"Sora"}));
    EXPECT_EQ(askers(me), QStringList({"Sora"})) << "asked once, shown until answered";
    const QByteArray sora = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = 'Sora'");

    // Another learner refusing with Sora's id refuses only what was asked of them.
    TestClient other = TestClient::guest(server, "other");
    EXPECT_EQ(askers(other), QStringList({"Sora"}));
    other.call(Room::RoomReserveRefuseNtf{.userGUID = sora});
    EXPECT_TRUE(askers(other).isEmpty());
    EXPECT_EQ(askers(me), QStringList({"Sora"}));

    me.call(Room::RoomReserveRefuseNtf{.userGUID = sora});
    EXPECT_TRUE(askers(me).isEmpty());
    EXPECT_TRUE(askers(me).isEmpty()) << "a refused learner does not ask again in that course";
}

TEST_F(StudyFriendRules, TheManageListsLeaveOutWhoeverHasARoomAndCountTheRooms) {
    const auto manage = me.call(StudyMember::StudyFriendManageInfoReq{});
    EXPECT_EQ(manage.friendRoomCount, 3);
    ASSERT_EQ(manage.studyFriends->size(), 3);
    QStringList offered;
    for (const MemberItemPtr& member : *manage.recommendMembers + *manage.myFriends)
        offered.append(member->nickname);
    for (const auto& room : *manage.studyFriends) {
        EXPECT_FALSE(offered.contains(room->memberItem->nickname));
        EXPECT_EQ(room->elapsedMinutes, 0) << "the computer's friends are about";
    }
    EXPECT_FALSE(offered.contains("Sora")) << "who asked is not offered twice";
}

TEST_F(StudyFriendRules, InvitationsCountWhoJoinedWithTheLearnersCode) {
    EXPECT_EQ(me.call(StudyMember::FriendInviteInfoReq{}).totalCount, 0);
    const QString code = *me.call(Login::AccountDataReq{}).inviteCode;
    TestClient invited = TestClient::guest(server, "invited");
    EXPECT_TRUE(invited.call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    EXPECT_EQ(me.call(StudyMember::FriendInviteInfoReq{}).totalCount, 1);
    EXPECT_EQ(invited.call(StudyMember::FriendInviteInfoReq{}).totalCount, 0);
}

} // namespace
