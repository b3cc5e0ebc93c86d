#include "protocol/Answering.h"
#include "protocol/Asking.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

constexpr auto Course = ContentsType::EverydayLife;
constexpr int DailyFriendTurns = 1004; // three friend-room turns a day
constexpr int FriendRoomTurns = 3008;  // 5, 50 and 200 friend-room turns

class FriendRoomCards : public testing::Test {
protected:
    QByteArray guidOf(TestClient& client) { return *client.account()->memberItem->userGUID; }

    /// A room of `owner`'s with `friendOf`, whose turn it is in it.
    QByteArray roomOf(TestClient& owner, TestClient& friendOf, ContentsType course = Course) {
        const QByteArray room = QByteArray(12, char(++m_rooms));
        server.db().run(R"(INSERT INTO friend_rooms (guid, learner_id, friend_id, course, state)
                           SELECT ?, owner.id, other.id, ?, ? FROM learners owner, learners other
                           WHERE owner.guid = ? AND other.guid = ?)",
                        room, course, StudyState::Answering, guidOf(owner), guidOf(friendOf));
        return room;
    }

    /// Mia's and Ben's rooms with each other in two courses, the older first.
    struct TwoCourses {
        QByteArray miasOlder, bensOlder, miasNewer, bensNewer;
    };
    TwoCourses roomsInTwoCourses() {
        return {.miasOlder = roomOf(mia, ben),
                .bensOlder = roomOf(ben, mia),
                .miasNewer = roomOf(mia, ben, ContentsType::SmallTalk),
                .bensNewer = roomOf(ben, mia, ContentsType::SmallTalk)};
    }

    /// The card that the room's next lesson begins with; 0 for none.
    int sentCardIn(TestClient& learner, const QByteArray& room) {
        const InRoom::FriendRoomInfoAck ack = learner.call(InRoom::FriendRoomInfoReq{.roomGUID = room});
        return ack.resultData ? *ack.resultData->cardInfo->cardIndex : 0;
    }

    void send(TestClient& learner, const QByteArray& room, int card) {
        EXPECT_EQ(*learner.call(Asking::AskingReq{.roomGUID = room, .cardIndex = card}).result,
                  PacketResult::Asking::Success);
    }

    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    TestClient ben = TestClient::guest(server, "ben");
    int m_rooms = 0;
};

// Cards left past the end of a course that an update shortened are not gone round: every card that a room asks about
// is one that the course holds.
TEST_F(FriendRoomCards, ARoomAsksOnlyAboutCardsThatTheCourseHolds) {
    const QByteArray room = roomOf(mia, ben);
    for (int index = 1; index <= 99; ++index)
        server.db().run(
            "INSERT INTO user_cards (learner_id, course, card) SELECT id, ?, ? FROM learners WHERE guid = ?", Course,
            index, guidOf(mia));
    for (const int turn : {1, 35, 40, 90}) {
        server.db().run("UPDATE friend_rooms SET turn = ? WHERE guid = ?", turn, room);
        const InRoom::FriendRoomInfoAck ack = mia.call(InRoom::FriendRoomInfoReq{.roomGUID = room});
        ASSERT_TRUE(ack.cardInfo) << turn;
        for (const auto& item : *ack.askingCardItems)
            EXPECT_TRUE(item->cardInfo) << "turn " << turn;
    }
}

TEST_F(FriendRoomCards, ACardGoesToTheFriendsOwnRoomWithTheLearnerUntilTheFriendSendsOneBack) {
    const QByteArray miasRoom = roomOf(mia, ben);
    const QByteArray bensRoom = roomOf(ben, mia);
    mia.call(StudyMember::ChattingMessageNtf{
        .friendGUID = guidOf(ben), .message = "Good luck! ", .friendRoomSimpleChat = true});
    send(mia, miasRoom, 4);
    EXPECT_EQ(sentCardIn(mia, miasRoom), 0) << "not back to the sender";
    const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = bensRoom});
    ASSERT_TRUE(bens.resultData);
    EXPECT_EQ(*bens.resultData->cardInfo->cardIndex, 4);
    EXPECT_EQ(*bens.chatMessage, "Good luck!");

    send(ben, bensRoom, 2);
    EXPECT_EQ(sentCardIn(ben, bensRoom), 0) << "Mia's card is answered";
    EXPECT_EQ(sentCardIn(mia, miasRoom), 2);
    EXPECT_EQ(*mia.call(Asking::AskingReq{.roomGUID = bensRoom, .cardIndex = 2}).result,
              PacketResult::Asking::NotExistRoom)
        << "only into a room of one's own";
}

// Two who share rooms in two courses: the note written after a lesson goes with the card sent from that lesson's room,
// whichever of the two rooms is the newer, and no other card brings it later.
TEST_F(FriendRoomCards, ANoteGoesWithTheCardOfTheRoomItWasWrittenIn) {
    const auto [miasOlder, bensOlder, miasNewer, bensNewer] = roomsInTwoCourses();
    const auto noteIn = [&](const QByteArray& room) {
        const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = room});
        EXPECT_TRUE(bens.resultData) << "the card itself";
        return bens.chatMessage.isSet() ? *bens.chatMessage : QString();
    };
    mia.call(StudyMember::ChattingMessageNtf{
        .friendGUID = guidOf(ben), .message = "From the older room", .friendRoomSimpleChat = true});
    send(mia, miasOlder, 4);
    EXPECT_EQ(noteIn(bensOlder), "From the older room");
    send(mia, miasNewer, 3);
    EXPECT_EQ(noteIn(bensNewer), QString()) << "a card sent later without a note";
    EXPECT_EQ(noteIn(bensOlder), "From the older room");
}

// A note left waiting in an older room, whose card never went, does not take the place of the one written for the card.
TEST_F(FriendRoomCards, ANoteWrittenForACardIsNotReplacedByAnOlderOneLeftWaiting) {
    const QByteArray miasOlder = roomOf(mia, ben);
    roomOf(ben, mia);
    mia.call(StudyMember::ChattingMessageNtf{
        .friendGUID = guidOf(ben), .message = "Left waiting", .friendRoomSimpleChat = true});
    const QByteArray miasNewer = roomOf(mia, ben, ContentsType::SmallTalk);
    const QByteArray bensNewer = roomOf(ben, mia, ContentsType::SmallTalk);
    mia.call(StudyMember::ChattingMessageNtf{
        .friendGUID = guidOf(ben), .message = "For this card", .friendRoomSimpleChat = true});
    send(mia, miasNewer, 3);
    EXPECT_EQ(*ben.call(InRoom::FriendRoomInfoReq{.roomGUID = bensNewer}).chatMessage, "For this card");
    EXPECT_TRUE(server.db().exists("SELECT 1 FROM room_notes WHERE room_guid = ?", miasOlder));
}

// A note waits for the card that follows it without taking the place of one that the friend has still to get, in that
// room or in another with them: each card reaches the friend with its own note.
TEST_F(FriendRoomCards, ANoteWaitingForItsCardLeavesTheCardsThatWaitForTheFriend) {
    const auto [miasOlder, bensOlder, miasNewer, bensNewer] = roomsInTwoCourses();
    const auto write = [&](const QString& note) {
        mia.call(
            StudyMember::ChattingMessageNtf{.friendGUID = guidOf(ben), .message = note, .friendRoomSimpleChat = true});
    };
    const auto bensCardIn = [&](const QByteArray& room) {
        const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = room});
        return std::pair{bens.resultData ? *bens.resultData->cardInfo->cardIndex : 0,
                         bens.chatMessage.isSet() ? *bens.chatMessage : QString()};
    };
    write("With the first");
    send(mia, miasNewer, 3);
    write("Not sent yet");
    EXPECT_EQ(bensCardIn(bensNewer), std::pair(3, QString("With the first"))) << "a note written in the same room";
    write("From the older room");
    EXPECT_EQ(bensCardIn(bensNewer), std::pair(3, QString("With the first"))) << "a note written in another room";
    send(mia, miasOlder, 4);
    EXPECT_EQ(bensCardIn(bensOlder), std::pair(4, QString("From the older room")));
    EXPECT_EQ(bensCardIn(bensNewer), std::pair(3, QString("With the first")));
}

// The game sends the card again when its answer was lost, under the same id: the card and its note stay as the first
// one left them.
TEST_F(FriendRoomCards, ACardSentAgainAfterItsAnswerWasLostKeepsItsNote) {
    const QByteArray miasRoom = roomOf(mia, ben);
    const QByteArray bensRoom = roomOf(ben, mia);
    mia.call(StudyMember::ChattingMessageNtf{
        .friendGUID = guidOf(ben), .message = "See you!", .friendRoomSimpleChat = true});
    const QByteArray card = serialize(Asking::AskingReq{.roomGUID = miasRoom, .cardIndex = 4});
    EXPECT_EQ(mia.sendTwice(Operator::AskingReq, card, "card-once").status, 200);

    const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = bensRoom});
    ASSERT_TRUE(bens.resultData);
    EXPECT_EQ(*bens.resultData->cardInfo->cardIndex, 4);
    EXPECT_EQ(*bens.chatMessage, "See you!");
}

/// Home lists the rooms while a friend may delete their account: buying the turn of a room that went with it, alone or
/// with all the rest, costs nothing and the learner's game goes on.
TEST_F(FriendRoomCards, BuyingTheTurnOfARoomThatWentWithTheFriendsAccountCostsNothing) {
    const QByteArray room = roomOf(mia, ben);
    server.db().run("UPDATE learners SET gold_keys = 50 WHERE guid = ?", guidOf(mia));
    ben.call(Login::MemberLeaveReq{});
    EXPECT_EQ(mia.statusOf(Room::FriendRoomDirectReturnReq{.roomGUID = room}), 200);
    EXPECT_EQ(*mia.call(Room::FriendRoomDirectReturnReq{.roomGUID = room}).goldKey, 50);
    const Room::FriendRoomDirectReturnAllReq all{.integratedCourse = false, .contentsTypeList = QList{Course}};
    EXPECT_EQ(mia.statusOf(all), 200);
    EXPECT_EQ(*mia.call(all).goldKey, 50);
}

/// Too few keys for a turn, or for all, are refused as forbidden, which the game tells its learner, and take nothing.
TEST_F(FriendRoomCards, BuyingATurnWithTooFewKeysIsForbiddenAndTakesNothing) {
    const QByteArray room = roomOf(mia, ben);
    server.db().run("UPDATE learners SET gold_keys = 1 WHERE guid = ?", guidOf(mia));
    EXPECT_EQ(mia.statusOf(Room::FriendRoomDirectReturnReq{.roomGUID = room}), 403);
    EXPECT_EQ(mia.statusOf(Room::FriendRoomDirectReturnAllReq{.integratedCourse = true}), 403);
    EXPECT_EQ(server.db().value<int>("SELECT gold_keys FROM learners WHERE guid = ?", guidOf(mia)), 1);
    EXPECT_EQ(server.db().value<int>("SELECT state FROM friend_rooms WHERE guid = ?", room),
              int(StudyState::Answering));
}

/// The answer to a bought turn tells a room that has gone, whose card no one will get, from one whose turn was done
/// meanwhile, as on another phone: that one's card went from there.
TEST_F(FriendRoomCards, ABoughtTurnSaysWhetherTheRoomHadGone) {
    const QByteArray gone = roomOf(mia, ben);
    TestClient cat = TestClient::guest(server, "cat");
    TestClient dan = TestClient::guest(server, "dan");
    const QByteArray done = roomOf(mia, cat);
    const QByteArray open = roomOf(mia, dan);
    server.db().run("UPDATE friend_rooms SET state = ? WHERE guid = ?", StudyState::AnsweringWait, done);
    server.db().run("UPDATE learners SET gold_keys = 50 WHERE guid = ?", guidOf(mia));
    ben.call(Login::MemberLeaveReq{});

    EXPECT_TRUE(*mia.call(Room::FriendRoomDirectReturnReq{.roomGUID = gone}).roomGone);
    EXPECT_FALSE(*mia.call(Room::FriendRoomDirectReturnReq{.roomGUID = done}).roomGone);

    const auto all = [&](const QList<QByteArray>& listed) {
        return mia.call(Room::FriendRoomDirectReturnAllReq{.integratedCourse = true, .roomGUIDList = listed});
    };
    const Room::FriendRoomDirectReturnAllAck some = all({gone, done, open});
    EXPECT_EQ(*some.completedCount, 1);
    EXPECT_EQ(*some.goneCount, 1);
    EXPECT_LT(*some.goldKey, 50) << "the open room's turn is paid for";
    const Room::FriendRoomDirectReturnAllAck none = all({gone});
    EXPECT_EQ(*none.completedCount, 0);
    EXPECT_EQ(*none.goneCount, 1);
    EXPECT_EQ(*none.goldKey, *some.goldKey);
}

/// The price of all the turns is quoted for the rooms that the learner sees listed. A room whose turn comes to the
/// learner after that, as when a friend answers meanwhile, is neither paid for nor done by it; without a list, as from
/// a game that sends none, every room of the courses named is.
TEST_F(FriendRoomCards, BuyingAllTurnsPaysForTheRoomsListedOnly) {
    TestClient cat = TestClient::guest(server, "cat");
    const QByteArray listed = roomOf(mia, ben);
    server.db().run("UPDATE learners SET gold_keys = 50 WHERE guid = ?", guidOf(mia));
    const auto keys = [&] {
        return *server.db().value<int>("SELECT gold_keys FROM learners WHERE guid = ?", guidOf(mia));
    };
    const auto stateOf = [&](const QByteArray& room) {
        return server.db().value<int>("SELECT state FROM friend_rooms WHERE guid = ?", room);
    };
    const auto all = [&](std::optional<QList<QByteArray>> rooms) {
        Room::FriendRoomDirectReturnAllReq request{.integratedCourse = false, .contentsTypeList = QList{Course}};
        if (rooms)
            request.roomGUIDList = *rooms;
        return mia.call(request);
    };
    const QByteArray later = roomOf(mia, cat); // the friend's turn, done since the list was shown

    const Room::FriendRoomDirectReturnAllAck paid = all(QList{listed});
    EXPECT_EQ(*paid.completedCount, 1);
    EXPECT_EQ(keys(), 45) << "one room's price, as quoted";
    EXPECT_EQ(stateOf(later), int(StudyState::Answering)) << "the unseen room waits for the learner";
    EXPECT_NE(stateOf(listed), int(StudyState::Answering));

    EXPECT_EQ(*all(QList<QByteArray>{}).completedCount, 0) << "nothing listed, nothing bought";
    EXPECT_EQ(keys(), 45);
    EXPECT_EQ(*all(std::nullopt).completedCount, 1);
    EXPECT_EQ(keys(), 40);
}

/// The rooms that the game saw listed are at most a few of each course. A list far longer than anyone's rooms is
/// refused unread and pays for nothing, for looking each one up would hold every other learner's changes back.
TEST_F(FriendRoomCards, BuyingAllTurnsListsNoMoreRoomsThanALearnerCanHave) {
    const QByteArray open = roomOf(mia, ben);
    server.db().run("UPDATE learners SET gold_keys = 50 WHERE guid = ?", guidOf(mia));
    const auto keys = [&] {
        return *server.db().value<int>("SELECT gold_keys FROM learners WHERE guid = ?", guidOf(mia));
    };
    const auto all = [&](qsizetype listed) {
        QList<QByteArray> rooms(listed, QByteArray(12, 'g'));
        rooms.first() = open;
        return mia.statusOf(Room::FriendRoomDirectReturnAllReq{.integratedCourse = true, .roomGUIDList = rooms});
    };
    for (const qsizetype listed : {qsizetype(2'501), qsizetype(250'000)}) {
        EXPECT_EQ(all(listed), 413) << listed;
        EXPECT_EQ(keys(), 50);
    }
    EXPECT_EQ(all(2'500), 200);
    EXPECT_LT(keys(), 50);
}

/// The friend deletes their account while the learner plays the room's lesson: the learner's study counts as any
/// lesson's, with no turn to count, and only a room of another learner's is refused.
TEST_F(FriendRoomCards, ALessonWhoseRoomWentWithTheFriendsAccountStillCountsAsStudy) {
    const QByteArray room = roomOf(mia, ben);
    answerCard(mia, RoomType::FriendRoom, 1, true, room);
    ben.call(Login::MemberLeaveReq{});
    const Answering::AnsweringResultAck result = mia.call(lessonResult(RoomType::FriendRoom, 1, room));
    EXPECT_TRUE(*result.success);
    EXPECT_GT(*result.takeUserExp, 0);
    EXPECT_GT(*server.db().value<int>("SELECT exp FROM learners WHERE guid = ?", guidOf(mia)), 0);
    EXPECT_TRUE(server.db().exists(
        "SELECT 1 FROM user_cards c JOIN learners l ON l.id = c.learner_id WHERE l.guid = ? AND c.card = 1",
        guidOf(mia)));
    for (const int friendTurnQuest : {DailyFriendTurns, FriendRoomTurns})
        EXPECT_EQ(*mia.call(Quest::QuestInfoReq{.questIndex = friendTurnQuest}).questInfo->progressValue, 0)
            << friendTurnQuest << " counts no turn";

    TestClient cat = TestClient::guest(server, "cat");
    const QByteArray catsRoom = roomOf(cat, mia);
    EXPECT_FALSE(*playCard(mia, RoomType::FriendRoom, 2, catsRoom).success) << "not the learner's room";
}

/// A card sent into a room stays no longer than the room: it goes with the friend's account, or as the room closes.
TEST_F(FriendRoomCards, ACardSentIntoARoomGoesWithTheRoom) {
    const QByteArray room = roomOf(mia, ben);
    send(mia, room, 2);
    ASSERT_TRUE(server.db().exists("SELECT 1 FROM room_sent_cards WHERE room_guid = ?", room));
    ben.call(Login::MemberLeaveReq{});
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM room_sent_cards WHERE room_guid = ?", room));

    TestClient cat = TestClient::guest(server, "cat");
    const QByteArray closed = roomOf(mia, cat);
    send(mia, closed, 3);
    mia.call(Room::DeleteRoomNtf{.roomGUID = closed});
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM room_sent_cards WHERE room_guid = ?", closed));
}

// The card comes back, but not the learner's own note in the friend's name.
TEST_F(FriendRoomCards, AFriendWhomTheComputerPlaysHandsTheCardBack) {
    const RoomInfoPtr listed = mia.call(Room::FriendRoomListReq{}).friendRoomList->first();
    const QByteArray room = listed->roomGUID;
    EXPECT_EQ(sentCardIn(mia, room), 0);
    mia.call(StudyMember::ChattingMessageNtf{
        .friendGUID = listed->studyMember->userGUID, .message = "Good luck!", .friendRoomSimpleChat = true});
    send(mia, room, 3);
    EXPECT_EQ(sentCardIn(mia, room), 3);
    EXPECT_EQ(*mia.call(InRoom::FriendRoomInfoReq{.roomGUID = room}).chatMessage, QString());
    EXPECT_EQ(sentCardIn(ben, room), 0) << "a room is its learner's alone";
}

/// With friends' new cards turned off, a card sent into the room reaches the learner only once they have studied it;
/// it waits until then, or until the switch is on again. A card of their own sent meanwhile answers nothing unseen.
TEST_F(FriendRoomCards, ALearnerWhoTurnedFriendsNewCardsOffGetsOnlyCardsTheyKnow) {
    const QByteArray room = mia.call(Room::FriendRoomListReq{}).friendRoomList->first()->roomGUID;
    mia.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::AllowFriendNewCard, .enable = false});
    send(mia, room, 3);
    EXPECT_EQ(sentCardIn(mia, room), 0) << "a card new to Mia";
    server.db().run("INSERT INTO user_cards (learner_id, course, card) SELECT id, ?, 3 FROM learners WHERE guid = ?",
                    Course, guidOf(mia));
    EXPECT_EQ(sentCardIn(mia, room), 3) << "once she has studied it";

    send(mia, room, 5);
    EXPECT_EQ(sentCardIn(mia, room), 0);
    mia.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::AllowFriendNewCard, .enable = true});
    EXPECT_EQ(sentCardIn(mia, room), 5);

    const QByteArray miasRoom = roomOf(mia, ben);
    const QByteArray bensRoom = roomOf(ben, mia);
    mia.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::AllowFriendNewCard, .enable = false});
    send(ben, bensRoom, 4);
    EXPECT_EQ(sentCardIn(mia, miasRoom), 0) << "Ben's card is new to Mia";
    send(mia, miasRoom, 2);
    EXPECT_EQ(sentCardIn(ben, bensRoom), 2);
    mia.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::AllowFriendNewCard, .enable = true});
    EXPECT_EQ(sentCardIn(mia, miasRoom), 4) << "still waiting for Mia, though she sent hers";
    send(mia, miasRoom, 5);
    EXPECT_EQ(sentCardIn(mia, miasRoom), 0) << "answered once she was shown it";
}

/// The room's chat button counts what its friend wrote and the learner has not read, and nobody else's lines.
TEST_F(FriendRoomCards, ARoomCountsTheUnreadLinesOfItsFriend) {
    const QByteArray room = roomOf(mia, ben);
    const auto unread = [&] { return *mia.call(InRoom::FriendRoomInfoReq{.roomGUID = room}).chattingNewCount; };
    const auto say = [&](TestClient& from, TestClient& to) {
        from.call(StudyMember::ChattingMessageNtf{
            .friendGUID = guidOf(to), .message = QString("hi"), .friendRoomSimpleChat = false});
    };
    EXPECT_EQ(unread(), 0);
    say(ben, mia);
    say(ben, mia);
    TestClient kai = TestClient::guest(server, "kai");
    say(kai, mia);
    say(mia, ben);
    EXPECT_EQ(unread(), 2) << "Ben's two lines, not Kai's nor Mia's own";
    mia.call(StudyMember::ChattingMessageListReq{.friendGUID = guidOf(ben), .page = 1});
    EXPECT_EQ(unread(), 0) << "read";
}

/// A note rides with the card into the friend's room, but not across a block either way: one waiting from before it
/// goes with the block, and one written during it is dropped; neither comes back with an unblock. The card still goes,
/// as the rooms of the two stay.
TEST_F(FriendRoomCards, NoNoteGoesWithACardAcrossABlock) {
    const QByteArray miasRoom = roomOf(mia, ben);
    const QByteArray bensRoom = roomOf(ben, mia);
    const auto sendWithNote = [&](const QString& note, int card) {
        mia.call(
            StudyMember::ChattingMessageNtf{.friendGUID = guidOf(ben), .message = note, .friendRoomSimpleChat = true});
        send(mia, miasRoom, card);
    };
    const auto noteForBen = [&] {
        const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = bensRoom});
        EXPECT_TRUE(bens.resultData) << "the card itself";
        return bens.chatMessage.isSet() ? *bens.chatMessage : QString();
    };
    const auto block = [&](TestClient& by, TestClient& whom, bool isBlocked) {
        by.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(whom), .cancelBlock = !isBlocked});
    };
    for (const bool bensBlock : {true, false}) {
        SCOPED_TRACE(bensBlock ? "Ben blocked Mia" : "Mia blocked Ben");
        TestClient& blocker = bensBlock ? ben : mia;
        TestClient& blocked = bensBlock ? mia : ben;
        sendWithNote("Before the block", 4);
        block(blocker, blocked, true);
        EXPECT_EQ(noteForBen(), QString()) << "waiting from before";
        block(blocker, blocked, false);
        EXPECT_EQ(noteForBen(), QString()) << "waiting from before, after the unblock";
        block(blocker, blocked, true);
        sendWithNote("During the block", 5);
        EXPECT_EQ(noteForBen(), QString());
        block(blocker, blocked, false);
        EXPECT_EQ(noteForBen(), QString()) << "written during the block";
    }
}

/// An older server kept a note from before a block and hid it only while the block lasted; the update drops it, and
/// the card stays.
TEST_F(FriendRoomCards, ANoteThatAnOlderServerKeptAcrossABlockGoesWithAnUpdate) {
    const QByteArray miasRoom = roomOf(mia, ben);
    const QByteArray bensRoom = roomOf(ben, mia);
    mia.call(
        StudyMember::ChattingMessageNtf{.friendGUID = guidOf(ben), .message = "Kept", .friendRoomSimpleChat = true});
    send(mia, miasRoom, 4);
    server.db().run("INSERT INTO blocks SELECT blocker.id, other.id FROM learners blocker, learners other "
                    "WHERE blocker.guid = ? AND other.guid = ?",
                    guidOf(ben), guidOf(mia));
    server.db().run("UPDATE schema_versions SET version = version - 1 WHERE owner = 'FriendRoomCards'");
    server.restart();
    ben.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(mia), .cancelBlock = true});
    const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = bensRoom});
    EXPECT_TRUE(bens.resultData) << "the card";
    EXPECT_FALSE(bens.chatMessage.isSet() && !bens.chatMessage->isEmpty());
}

/// An older server kept the note that waited for a card among the cards, as a card 0 of the room: the update keeps it
/// for the card that follows.
TEST_F(FriendRoomCards, ANoteThatAnOlderServerKeptAmongTheCardsGoesWithTheNextCard) {
    const QByteArray miasRoom = roomOf(mia, ben);
    const QByteArray bensRoom = roomOf(ben, mia);
    server.db().run("DROP TRIGGER room_notes_go_with_their_room");
    server.db().run("DROP TABLE room_notes");
    server.db().run("INSERT INTO room_sent_cards SELECT ?, id, 0, 'Kept' FROM learners WHERE guid = ?", miasRoom,
                    guidOf(mia));
    server.db().run("UPDATE schema_versions SET version = version - 2 WHERE owner = 'FriendRoomCards'");
    server.restart();
    EXPECT_EQ(sentCardIn(ben, bensRoom), 0) << "a note is no card";
    send(mia, miasRoom, 4);
    const InRoom::FriendRoomInfoAck bens = ben.call(InRoom::FriendRoomInfoReq{.roomGUID = bensRoom});
    ASSERT_TRUE(bens.resultData);
    EXPECT_EQ(*bens.resultData->cardInfo->cardIndex, 4);
    EXPECT_EQ(*bens.chatMessage, "Kept");
}

} // namespace
