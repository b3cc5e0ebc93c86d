/*
 * Drives a test server through protocol requests and checks what the study building shows, whose
 * turn it is in a friend room, and when a learner may be invited into one. The fixture gives each
 * test a fresh server and one guest, `me`; further guests join the same server as they are needed.
 * Tests act through client calls and use SQL to set up states that would take long to reach by
 * playing. Results are read from a later answer or from the database, so the order of the calls is
 * part of each test.
 */
#include "protocol/Answering.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "server/rooms/FriendRooms.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

// Members are built before the constructor's body runs, so its update covers `me` but not the
// guests that a test adds later.
class Building : public testing::Test {
protected:
    // Outside Korea, where the real-reward event sets no bits of its own.
    Building() { server.db().run("UPDATE learners SET country = ?", CountryType::Global); }

    StudyBuilding::BuildingInfoAck building() { return buildingOf(me); }

    void study(int cardCount) { studyFirstCards(server, cardCount); }

    // Declared before `me`, which is built from it and has to be destroyed first.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Building, OffersTheNextCardAndTheExamOnceCardsAreStudied) {
    EXPECT_EQ(building().classroomCardInfo->cardIndex, 1);
    EXPECT_EQ(building().buildingInfoExFlag, 0) << "no unit to quiz on yet";
    study(3);
    EXPECT_EQ(me.call(InRoom::ClassRoomInfoReq{}).cardInfo->cardIndex, 4);
    // 1 << 6 is 64, the one bit expected after three cards. After 36 cards bits 1 and 2 join it,
    // which gives 2 + 4 + 64 = 70.
    EXPECT_EQ(building().buildingInfoExFlag, 1 << 6) << "the challenges, and the battle ring waits for six cards";
    study(36);
    EXPECT_FALSE(building().classroomCardInfo);
    EXPECT_EQ(building().buildingInfoExFlag, (1 << 1) | (1 << 2) | (1 << 6))
        << "the battle ring, the unit quizzes and the challenges";

    // With cards 1 to 4 at this value the class room offers card 5, the first one that the update
    // leaves out, although it has been studied already.
    server.db().run("UPDATE user_cards SET attributes = 15 WHERE card <= 4");
    EXPECT_EQ(me.call(InRoom::ClassRoomInfoReq{}).cardInfo->cardIndex, 5);
}

TEST_F(Building, AWokenFriendPaysOnceAndIsReportedOnce) {
    study(3);
    // An assertion that ends the test, since the wake-ups below mean nothing unless exactly one
    // friend is waiting.
    ASSERT_EQ(building().wakeupFriendCount, 1);
    const Room::FriendRoomWakeupReq wakeUp{.contentsType = ContentsType::EverydayLife};
    EXPECT_EQ(me.call(wakeUp).wakeupCount, 1);
    EXPECT_EQ(me.call(wakeUp).wakeupCount, 0);
    // Reading the changes uses them up: the first request returns the woken room and the second an
    // empty list. One extra request before this line would make it fail.
    EXPECT_EQ(me.call(Etc::ChangedInfoReq{}).roomList->size(), 1);
    EXPECT_TRUE(me.call(Etc::ChangedInfoReq{}).roomList->isEmpty());
    EXPECT_EQ(building().friendRoomList->size(), 3);
}

TEST_F(Building, AFriendRoomIsItsLearnersAlone) {
    const QByteArray room = me.call(Room::FriendRoomListReq{}).friendRoomList->first()->roomGUID;
    TestClient stranger = TestClient::guest(server, "stranger");
    // Another learner's room is answered with no study state instead of an error.
    EXPECT_EQ(stranger.call(InRoom::FriendRoomInfoReq{.roomGUID = room}).myStudyState, StudyState::None);
    stranger.call(Room::DeleteRoomNtf{.roomGUID = room});
    // The stranger's delete is a notification without a verdict, so its lack of effect shows in
    // the owner still finding the room's three cards.
    EXPECT_EQ(me.call(InRoom::FriendRoomInfoReq{.roomGUID = room}).askingCardItems->size(), 3);

    me.call(Room::DeleteRoomNtf{.roomGUID = room});
    EXPECT_EQ(building().friendRoomList->size(), 1);
}

// Card 2 is tried twice with the same request, first refused and then accepted, so the turn alone
// makes the difference. The friend's move comes from the clock: 61 seconds on, the room is listed
// as changed and the learner may play again.
TEST_F(Building, AFriendRoomsLessonIsATurnOnlyWhileItIsTheLearnersTurn) {
    const QByteArray room = me.call(Room::FriendRoomListReq{}).friendRoomList->first()->roomGUID;
    const auto playTurn = [&](qint16 card) { return *playCard(me, RoomType::FriendRoom, card, room).success; };
    EXPECT_TRUE(playTurn(1));
    EXPECT_FALSE(playTurn(2)) << "the friend's turn";
    server.advanceClock(61);
    EXPECT_EQ(me.call(Etc::ChangedInfoReq{}).roomList->size(), 1) << "the friend has played";
    EXPECT_TRUE(playTurn(2));
}

TEST_F(Building, AnInvitationNeedsAWillingFriendAndAFreeRoomOnBothSides) {
    using enum PacketResult::CreateRoom;
    constexpr auto Course = ContentsType::EverydayLife;
    const auto guidOf = [](TestClient& client) { return *client.account()->memberItem->userGUID; };
    // The client lives only inside the lambda. Its account stays on the server, and the GUID is
    // enough to invite it.
    const auto newcomer = [&](const char* device) {
        TestClient client = TestClient::guest(server, device);
        return guidOf(client);
    };
    const auto check = [&](const QByteArray& user) {
        return *me.call(Room::CheckCreateRoomReq{.userGUID = user, .contentsType = Course}).result;
    };
    const auto create = [&](const QByteArray& user) { return me.call(Room::CreateRoomReq{.userGUID = user}); };
    const QByteArray ann = newcomer("ann"), ben = newcomer("ben"), cyd = newcomer("cyd");
    TestClient dan = TestClient::guest(server, "dan");
    building(); // The computer's three friends move in. Two of them leave again; the third has two more rooms.
    server.db().run("DELETE FROM friend_rooms WHERE rowid IN (SELECT rowid FROM friend_rooms LIMIT 2)");
    // Three rooms less two leave one, and two copies make three again, each with a GUID of its own
    // from `randomblob`. Rooms for ann and ben then bring the course to five, its limit, so cyd is
    // the one turned away.
    for (int room = 0; room < 2; ++room)
        server.db().run(R"(INSERT INTO friend_rooms (guid, learner_id, friend_id, course, state)
                           SELECT randomblob(12), learner_id, friend_id, course, state FROM friend_rooms LIMIT 1)");
    EXPECT_EQ(check(ann), Success) << "past the tutorial";
    // Twelve bytes that belong to no learner get the same answer as an unwilling friend.
    EXPECT_EQ(check(QByteArray(12, '?')), InviteRefuse);

    // There is no WHERE clause, so friends moving in is switched off for every learner, `me`
    // included.
    server.db().run("UPDATE learners SET flags = 0, options = 0");
    EXPECT_EQ(create(ann).result, InviteRefuse);
    me.call(Room::RoomReserveReq{.userGUID = ann, .contentsType = Course});
    // The reservation is reported ahead of the refusal, although ann's switch is still off.
    EXPECT_EQ(check(ann), AlreadyReserve);

    server.db().run("UPDATE learners SET options = ?", 1 << int(UserOptionFlag::AllowFriendMoveIn));
    // Once ann is willing, the standing reservation no longer holds the invitation back.
    EXPECT_EQ(check(ann), Success);
    EXPECT_EQ(create(ann).roomInfo->studyMember->userGUID, ann);
    EXPECT_EQ(create(ann).result, ExistRoom);
    EXPECT_EQ(create(ben).result, Success);
    EXPECT_EQ(create(cyd).result, MyNoVacancy);
    EXPECT_EQ(building().friendRoomCount, Server::FriendRooms::RoomsACourse);

    // Dan's request comes before the delete, so that the friends who move in with it are cleared
    // too. With his side empty, the refusal can only be about the full course of `me`.
    dan.call(StudyBuilding::BuildingInfoReq{});
    server.db().run("DELETE FROM friend_rooms WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
                    guidOf(dan));
    EXPECT_EQ(dan.call(Room::CreateRoomReq{.userGUID = guidOf(me)}).result, OhterNoVacancy);
}

// A learner who has friends moving in switched off may still ask for a room: the one asked answers that by making it,
// and their check, the room and the end of the request follow from the ask.
TEST_F(Building, ALearnerWhoAskedForARoomGetsItThoughTheyTakeNoInvitations) {
    using enum PacketResult::CreateRoom;
    constexpr auto Course = ContentsType::EverydayLife;
    TestClient ann = TestClient::guest(server, "ann");
    const QByteArray annGuid = *ann.account()->memberItem->userGUID;
    const QByteArray myGuid = *me.account()->memberItem->userGUID;
    server.db().run("UPDATE learners SET flags = 0, options = 0");
    // Both sides have the switch off, so the direct way is closed to ann and her reservation is
    // what opens it.
    ASSERT_EQ(ann.call(Room::CreateRoomReq{.userGUID = myGuid}).result, InviteRefuse);
    ASSERT_EQ(ann.call(Room::RoomReserveReq{.userGUID = myGuid, .contentsType = Course}).result,
              PacketResult::RoomReserve::Success);

    EXPECT_EQ(*me.call(Room::CheckCreateRoomReq{.userGUID = annGuid, .contentsType = Course}).result, Success);
    const Room::CreateRoomAck made = me.call(Room::CreateRoomReq{.userGUID = annGuid});
    ASSERT_EQ(*made.result, Success);
    EXPECT_EQ(made.roomInfo->studyMember->userGUID, annGuid);
    // Making the room has used up ann's ask, which is why the invitation at the end is refused.
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM room_reservations"), 0);
    // Without an ask of hers, her switch still turns an invitation away.
    me.call(Room::DeleteRoomNtf{.roomGUID = made.roomInfo->roomGUID});
    EXPECT_EQ(*me.call(Room::CreateRoomReq{.userGUID = annGuid}).result, InviteRefuse);
}

// The tutorial asks no nickname, so a guest plays on under the name that they were given, and is no longer in it.
TEST_F(Building, AGuestWhoHasFinishedTheTutorialUnderTheGivenNameCanBeInvited) {
    using enum PacketResult::CreateRoom;
    // Set before the guest is created, so that the guest starts out in the tutorial.
    server.setTutorial(true);
    TestClient guest = TestClient::guest(server, "guest");
    const QByteArray guid = *guest.account()->memberItem->userGUID;
    const auto check = [&] {
        return *me.call(Room::CheckCreateRoomReq{.userGUID = guid, .contentsType = ContentsType::EverydayLife}).result;
    };
    EXPECT_EQ(check(), OtherTutorial);
    guest.call(Login::TutorialFinishReq{});
    // The account still lacks a chosen nickname here, which shows that the next check does not
    // depend on one.
    ASSERT_TRUE(guest.account()->userInfoExFlag & (1 << int(UserInfoExFlag::NeedGenderNickname)));
    EXPECT_EQ(check(), Success);
}

TEST_F(Building, NobodyInvitesThemselvesAcrossABlockOrIntoACourseThatIsNot) {
    using enum PacketResult::CreateRoom;
    constexpr auto Course = ContentsType::EverydayLife;
    const auto guidOf = [](TestClient& client) { return *client.account()->memberItem->userGUID; };
    TestClient ann = TestClient::guest(server, "ann"), ben = TestClient::guest(server, "ben");
    TestClient cyd = TestClient::guest(server, "cyd");
    // Everybody is made willing first, so each refusal below comes from the case itself and not
    // from the switch.
    server.db().run("UPDATE learners SET flags = 0, options = ?", 1 << int(UserOptionFlag::AllowFriendMoveIn));
    // The two blocks run in opposite directions: `me` blocks ann, and ben blocks `me`. Either one
    // is enough to refuse.
    me.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(ann)});
    ben.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(me)});

    const struct {
        const char* why;
        QByteArray guest;
        ContentsType course;
        PacketResult::CreateRoom result;
    } cases[] = {
        {"herself", guidOf(me), Course, InviteRefuse},
        {"whom she blocked", guidOf(ann), Course, InviteRefuse},
        {"who blocked her", guidOf(ben), Course, InviteRefuse},
        {"a course that is not", guidOf(cyd), ContentsType{9999}, InviteRefuse},
        {"a willing learner", guidOf(cyd), Course, Success},
    };
    for (const auto& [why, guest, course, result] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(*me.call(Room::CheckCreateRoomReq{.userGUID = guest, .contentsType = course}).result, result);
        // The reservation has to agree with the check in each case, or a client that skipped the
        // check could still leave a request behind.
        const bool reserved = me.call(Room::RoomReserveReq{.userGUID = guest, .contentsType = course}).result ==
                              PacketResult::RoomReserve::Success;
        EXPECT_EQ(reserved, result == Success);
    }
    // Of five attempts cyd's alone is stored.
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM room_reservations"), 1);
    EXPECT_EQ(me.call(Room::CreateRoomReq{.userGUID = guidOf(ann)}).result, InviteRefuse);
    EXPECT_EQ(ben.call(Room::CreateRoomReq{.userGUID = guidOf(me)}).result, InviteRefuse);
}

} // namespace
