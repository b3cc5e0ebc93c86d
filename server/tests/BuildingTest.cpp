#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

class Building : public testing::Test {
protected:
    StudyBuilding::BuildingInfoAck building() {
        StudyBuilding::BuildingInfoAck info;
        ProtocolUtil(me.call(StudyBuilding::BuildingInfoReq{}).buildingInfo).GetBuildingInfoAck(info);
        return info;
    }

    void study(int cardCount) {
        for (int card = 1; card <= cardCount; ++card)
            server.db().run("INSERT OR IGNORE INTO user_cards (learner_id, course, card) VALUES (1, 5, ?)", card);
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Building, OffersTheNextCardAndUnlocksRoomsAsCardsAreStudied) {
    EXPECT_EQ(building().classroomCardInfo->cardIndex, 1);
    EXPECT_EQ(building().buildingInfoExFlag, 0);
    study(3);
    EXPECT_EQ(me.call(InRoom::ClassRoomInfoReq{}).cardInfo->cardIndex, 4);
    study(36);
    EXPECT_FALSE(building().classroomCardInfo);
    EXPECT_EQ(building().buildingInfoExFlag, 0b110);

    server.db().run("UPDATE user_cards SET attributes = 15 WHERE card <= 4");
    EXPECT_EQ(me.call(InRoom::ClassRoomInfoReq{}).cardInfo->cardIndex, 5);
}

TEST_F(Building, AWokenFriendPaysOnceAndIsReportedOnce) {
    study(3);
    ASSERT_EQ(building().wakeupFriendCount, 1);
    const Room::FriendRoomWakeupReq wakeUp{.contentsType = ContentsType::EverydayLife};
    EXPECT_EQ(me.call(wakeUp).wakeupCount, 1);
    EXPECT_EQ(me.call(wakeUp).wakeupCount, 0);
    EXPECT_EQ(me.call(Etc::ChangedInfoReq{}).roomList->size(), 1);
    EXPECT_TRUE(me.call(Etc::ChangedInfoReq{}).roomList->isEmpty());
    EXPECT_EQ(building().friendRoomList->size(), 3);
}

TEST_F(Building, AFriendRoomIsItsLearnersAlone) {
    const QByteArray room = me.call(Room::FriendRoomListReq{}).friendRoomList->first()->roomGUID;
    TestClient stranger = TestClient::guest(server, "stranger");
    EXPECT_EQ(stranger.call(InRoom::FriendRoomInfoReq{.roomGUID = room}).myStudyState, StudyState::None);
    stranger.call(Room::DeleteRoomNtf{.roomGUID = room});
    EXPECT_EQ(me.call(InRoom::FriendRoomInfoReq{.roomGUID = room}).askingCardItems->size(), 3);

    me.call(Room::DeleteRoomNtf{.roomGUID = room});
    EXPECT_EQ(building().friendRoomList->size(), 1);
}

} // namespace
