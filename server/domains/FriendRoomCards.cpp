// The card that a learner sends into a friend room after a lesson there, with a note, and the way on to the next
// friend room. A friend who has a room of their own with the learner finds the card at the start of their next lesson
// there; a friend whom the computer plays hands it back, without the learner's note, at the start of the learner's
// next lesson in the room. A learner who has turned friends' new cards off in the settings is handed only cards they
// have studied already.

#include "protocol/Asking.h"
#include "protocol/InRoom.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/content/Courses.h"
#include "server/progress/UserCards.h"
#include "server/rooms/FriendRooms.h"
#include "server/social/Chats.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Asking;
using namespace ThPacket::InRoom;
using Result = ThPacket::PacketResult::Asking;

constexpr Sql Tables = R"(
    CREATE TABLE room_sent_cards (
        room_guid BLOB PRIMARY KEY,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        card INTEGER NOT NULL,
        message TEXT NOT NULL DEFAULT ''
    );
)";

/// A card sent into a room that has gone, with the friend's account or closed by either side, is for no one.
constexpr Sql GoWithTheRoom = R"(
    DELETE FROM room_sent_cards WHERE room_guid NOT IN (SELECT guid FROM friend_rooms);
    CREATE TRIGGER room_sent_cards_go_with_their_room AFTER DELETE ON friend_rooms BEGIN
        DELETE FROM room_sent_cards WHERE room_guid = OLD.guid;
    END;
)";

/// A note written after a lesson waits here for the card that follows it, apart from the card that the room may hold
/// still for the friend, which it must not take the place of. An older server kept it among the cards, as a card 0.
constexpr Sql WaitingNotes = R"(
    CREATE TABLE room_notes (
        room_guid BLOB PRIMARY KEY,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL
    );
    INSERT INTO room_notes (room_guid, learner_id, message)
        SELECT room_guid, learner_id, message FROM room_sent_cards WHERE card = 0 ORDER BY rowid;
    DELETE FROM room_sent_cards WHERE card = 0;
    CREATE TRIGGER room_notes_go_with_their_room AFTER DELETE ON friend_rooms BEGIN
        DELETE FROM room_notes WHERE room_guid = OLD.guid;
    END;
)";

/// The notes that wait in the rooms of the two for the other go; the cards stay with their rooms, without a note.
void clearNotesBetween(Database& db, LearnerId one, LearnerId other) {
    db.run(R"(DELETE FROM room_notes WHERE room_guid IN (SELECT guid FROM friend_rooms
              WHERE (learner_id = ?1 AND friend_id = ?2) OR (learner_id = ?2 AND friend_id = ?1)))",
           one, other);
    db.run(R"(UPDATE room_sent_cards SET message = '' WHERE room_guid IN (SELECT guid FROM friend_rooms
              WHERE (learner_id = ?1 AND friend_id = ?2) OR (learner_id = ?2 AND friend_id = ?1)))",
           one, other);
}

/// Like a chat line, no note is kept across a block for after an unblock.
void clearNotesOnBlock(Call& call, Society::Blocked& blocked) {
    clearNotesBetween(call.db, blocked.by, blocked.whom);
}

/// An older server kept the notes that waited across a block, and hid them only while it lasted. A new file, whose
/// blocks are made after these tables, has none. A file from before the notes had a table of their own is cleared
/// again once they have it, as the step after that.
void clearNotesAcrossBlocks(Database& db) {
    if (!db.hasTable("blocks") || !db.hasTable("room_notes"))
        return;
    for (const auto& [learner, blocked] : db.rows<LearnerId, LearnerId>("SELECT learner_id, blocked_id FROM blocks"))
        clearNotesBetween(db, learner, blocked);
}

constexpr int LongestNote = 40;

/// The friend's own room with the learner, in the course of the learner's room, if the friend has one.
constexpr Sql TheirRoom = R"(SELECT theirs.guid FROM friend_rooms theirs JOIN friend_rooms mine
                             ON theirs.learner_id = mine.friend_id AND theirs.friend_id = mine.learner_id
                                AND theirs.course = mine.course
                             WHERE mine.guid = ? AND mine.learner_id = ?)";

/// Whether the learner is handed a friend's card: any card while friends' new cards are on, else one they have studied.
bool handedTo(Call& call, ContentsType course, int card) {
    if (call.me().options.has(UserOptionFlag::AllowFriendNewCard))
        return true;
    const std::optional<CardRecord> known = UserCards::of(call).find(course, card);
    return known && known->attributes.has(CardAttributeFlag::Study);
}

/// The note names the friend and not the room, so it waits in the newest of the learner's rooms with them. Two who
/// share rooms in more than one course may have written it in another: the card takes the note that waits in its own
/// room, else the newest that waits in another with the same friend. The note goes with it; none is for the card after.
QString takeNoteFor(Call& call, const QByteArray& room) {
    const auto taken = call.db.row<QByteArray, QString>(
        R"(SELECT n.room_guid, n.message FROM room_notes n JOIN friend_rooms r ON r.guid = n.room_guid
           WHERE r.learner_id = ?2 AND r.friend_id = (SELECT friend_id FROM friend_rooms WHERE guid = ?1)
           ORDER BY n.room_guid = ?1 DESC, n.rowid DESC LIMIT 1)",
        room, call.me().id);
    if (!taken)
        return {};
    const auto& [from, message] = *taken;
    call.db.run("DELETE FROM room_notes WHERE room_guid = ?", from);
    return message;
}

/// Only into the learner's own room; a second card replaces the first. The note sent just before stays with it. The
/// card that the friend had sent is answered by it, and goes, unless it was held back from the learner: that one still
/// waits for them.
AskingAck sendCard(Call& call, const AskingReq& request) {
    const RoomInfoPtr room = FriendRooms::find(call, request.roomGUID);
    if (!room || !Courses::of(call).cardInfo(room->contentsType, request.cardIndex))
        return {.result = Result::NotExistRoom};
    call.db.run(R"(INSERT INTO room_sent_cards (room_guid, learner_id, card, message) VALUES (?, ?, ?, ?)
                   ON CONFLICT (room_guid) DO UPDATE SET card = excluded.card, message = excluded.message)",
                request.roomGUID, call.me().id, request.cardIndex, takeNoteFor(call, request.roomGUID));
    if (const auto theirs = call.db.value<QByteArray>(TheirRoom, request.roomGUID, call.me().id)) {
        const auto answered = call.db.value<int>("SELECT card FROM room_sent_cards WHERE room_guid = ?", *theirs);
        if (answered && handedTo(call, room->contentsType, *answered))
            call.db.run("DELETE FROM room_sent_cards WHERE room_guid = ?", *theirs);
    }
    return {.result = Result::Success};
}

/// The note goes with the card that follows it into the learner's room with that friend. Like a chat line, none goes
/// between two of whom one has blocked the other; nor is it kept for after an unblock. A block clears the notes that
/// wait from before it.
void takeNote(Call& call, Chats::FriendRoomNote& note) {
    Texts::limit(note.message, LongestNote);
    Texts::requireShowable(note.message, Texts::Lines::Many);
    const Learner* friendOf = call.learner(note.friendGUID);
    if (!friendOf || Society::isBlockedEitherWay(call, call.me().id, friendOf->id))
        return;
    call.db.run(R"(INSERT OR REPLACE INTO room_notes (room_guid, learner_id, message)
                   SELECT guid, learner_id, ? FROM friend_rooms
                   WHERE learner_id = ? AND friend_id = ? ORDER BY rowid DESC LIMIT 1)",
                note.message.trimmed(), call.me().id, friendOf->id);
}

/// The oldest room in which it is the learner's turn, in one of the chosen courses or in any.
NextFriendRoomGUIDAck nextRoom(Call& call, const NextFriendRoomGUIDReq& request) {
    Texts::limit(*request.selectedCourseList, 500);
    for (const RoomInfoPtr& room : FriendRooms::open(call)) {
        if (request.selectedCourseList->isEmpty() || request.selectedCourseList->contains(*room->contentsType))
            return {.roomInfo = room};
    }
    return {};
}

void showSentCard(Call& call, FriendRooms::RoomShown& shown) {
    const RoomInfoPtr room = FriendRooms::find(call, shown.roomGUID);
    if (!room)
        return;
    const auto theirs = call.db.value<QByteArray>(TheirRoom, shown.roomGUID, call.me().id);
    const auto sent =
        call.db.row<int, QString>("SELECT card, message FROM room_sent_cards WHERE room_guid = ? AND card > 0",
                                  theirs ? *theirs : shown.roomGUID);
    if (!sent)
        return;
    const auto& [card, message] = *sent;
    if (!handedTo(call, room->contentsType, card))
        return;
    shown.ack.resultData =
        std::make_shared<ResultData>(ResultData{.cardInfo = Courses::of(call).cardInfo(room->contentsType, card)});
    // A card handed back by a friend whom the computer plays carries the learner's own note, which is not the friend's.
    if (theirs && !message.isEmpty())
        shown.ack.chatMessage = message;
}

} // namespace

void serveFriendRoomCards(Router& router) {
    router.tables("FriendRoomCards",
                  {Tables, GoWithTheRoom, &clearNotesAcrossBlocks, WaitingNotes, &clearNotesAcrossBlocks});
    router.on(&sendCard, Router::Changes);
    router.when(&takeNote);
    router.when(&clearNotesOnBlock);
    router.on(&nextRoom);
    router.when(&showSentCard);
}

} // namespace Server
