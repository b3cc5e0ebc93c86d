/*
 * Keeps the rooms where a learner and a friend take turns, each room's turn being held in its row
 * as a state and a due time. finishTurn passes the turn to the friend and notes when it will be
 * done; playFriendsTurns later looks for due rooms and passes it back, so no timer runs here. A
 * sleeping friend has no due time and waits until wakeUp sets one. seed opens the computer
 * friends' rooms once for each learner and course, making their shared accounts on first need.
 * Changes to rooms reach only the signed-in learner's, while standing and isFull can read
 * another's.
 */
#include "server/rooms/FriendRooms.h"

#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/content/Courses.h"

namespace Server::FriendRooms {
namespace {

constexpr int FriendsTurnSeconds = 60;

// The nickname is also the key under which accountOf finds the account again, so changing one here
// leads to a new account. The outfit lists item indexes, each of which is given and equipped.
struct ComputerFriend {
    const char* nickname;
    const char* countryCode;
    int exp;
    std::array<int, 6> outfit;
    bool startsAsleep;
};

constexpr std::array<ComputerFriend, 3> ComputerFriends{{
    {"Juniper", "CA", 900, {10000003, 10010005, 10020003, 10030005, 10040001, 10060002}, false},
    {"Otto", "DE", 2400, {10000001, 10010004, 10020005, 10030001, 10040008, 10060005}, false},
    {"Bomi", "KR", 350, {10000005, 10010002, 10020010, 10030006, 10040009, 10060001}, true},
}};

/// All learners share the same few accounts, which are made when they are first needed.
LearnerId accountOf(Call& call, const ComputerFriend& who) {
    const QString name = QString::fromLatin1(who.nickname);
    // Looked up by the name in computer_friends, not by the learner's nickname, since the two can
    // differ.
    if (const auto id = call.db.value<LearnerId>("SELECT learner_id FROM computer_friends WHERE name = ?", name))
        return *id;

    Learner& learner = Learners::create(call, CountryType::Global);
    // When some learner already bears the name, the account keeps the nickname it was created
    // with.
    if (!Learners::findByNickname(call.db, name))
        learner.nickname = name;
    learner.countryCode = QString::fromLatin1(who.countryCode);
    learner.exp = who.exp;
    learner.flags.set(UserInfoExFlag::NeedGenderNickname, false);
    for (const int part : who.outfit) {
        Items::add(call.db, learner.id, part);
        Items::setEquipped(call.db, learner.id, part, true);
    }
    // Without this row the next call would make another account for the same friend.
    call.db.run("INSERT INTO computer_friends VALUES (?, ?)", learner.id, name);
    return learner.id;
}

// Turn and due time take the table's defaults, 1 and NULL, so a room inserted as AnsweringWait
// holds a sleeping friend. Neither the limit of rooms nor an existing room with this friend is
// tested here; isFull and isSharedWith answer that for callers.
QByteArray insertRoom(Call& call, LearnerId friendId, StudyState state) {
    const QByteArray guid = ObjectIdUtil::generate();
    call.db.run("INSERT INTO friend_rooms (guid, learner_id, friend_id, course, state) VALUES (?, ?, ?, ?, ?)", guid,
                call.me().id, friendId, call.me().course, state);
    return guid;
}

int roomsOf(Call& call, LearnerId learner, ContentsType course) {
    return *call.db.value<int>("SELECT count(*) FROM friend_rooms WHERE learner_id = ? AND course = ?", learner,
                               course);
}

} // namespace

void createTables(Router& router) {
    // State and friend_done_at are read together: Answering is the learner's turn, AnsweringWait
    // with a time is a friend who is playing, and AnsweringWait with NULL is one who sleeps. The
    // rowid serves as the rooms' age.
    router.tables("FriendRooms", {R"(
        CREATE TABLE computer_friends (
            learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
            name TEXT NOT NULL UNIQUE
        );
        CREATE TABLE seeded_courses (
            learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            course INTEGER NOT NULL,
            PRIMARY KEY (learner_id, course)
        );
        CREATE TABLE friend_rooms (
            guid BLOB NOT NULL UNIQUE,
            learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            course INTEGER NOT NULL,
            state INTEGER NOT NULL,
            turn INTEGER NOT NULL DEFAULT 1,
            friend_done_at INTEGER -- While the learner waits; NULL for a friend who is asleep.
        );
    )",
                                  "CREATE INDEX friend_rooms_by_learner ON friend_rooms (learner_id, course)"});
}

void seed(Call& call) {
    // The mark is what counts, not the rooms: a learner who removes the friends' rooms does not
    // get them back. An insert that changes no row means the mark was already there.
    const Learner& me = call.me();
    // Asked first, so that a home that has been seeded writes nothing.
    if (call.db.exists("SELECT 1 FROM seeded_courses WHERE learner_id = ? AND course = ?", me.id, me.course) ||
        call.db.run("INSERT OR IGNORE INTO seeded_courses VALUES (?, ?)", me.id, me.course) == 0)
        return;
    // The course is already marked by now, so one that is unknown or a challenge course gets no
    // friends on later calls either.
    const auto course = Courses::of(call).find(me.course);
    if (!course || course->IsChallengeCourse)
        return;
    for (const ComputerFriend& who : ComputerFriends)
        insertRoom(call, accountOf(call, who), who.startsAsleep ? StudyState::AnsweringWait : StudyState::Answering);
}

RoomInfoPtr create(Call& call, LearnerId friendId) {
    // Reads the new row back, so a fresh room is described by the same code as an old one.
    return find(call, insertRoom(call, friendId, StudyState::Answering));
}

bool isSharedWith(Call& call, LearnerId friendId, ContentsType course) {
    return call.db.exists("SELECT 1 FROM friend_rooms WHERE learner_id = ? AND friend_id = ? AND course = ?",
                          call.me().id, friendId, course);
}

bool isFull(Call& call, LearnerId learner, ContentsType course) {
    // With a limit of 5, four rooms leave one free and the fifth makes the course full.
    return roomsOf(call, learner, course) >= RoomsACourse;
}

QList<RoomInfoPtr> open(Call& call) {
    QList<RoomInfoPtr> rooms;
    // A waiting room is left out even when its friend is due; it appears once playFriendsTurns has
    // run.
    for (const QByteArray& guid :
         call.db.column<QByteArray>("SELECT guid FROM friend_rooms WHERE learner_id = ? AND state = ? ORDER BY rowid",
                                    call.me().id, StudyState::Answering))
        rooms.append(find(call, guid));
    return rooms;
}

// Not tied to the signed-in learner, unlike find, so a caller can tell another's room from one
// that is gone.
std::optional<Standing> standing(Call& call, const QByteArray& roomGuid) {
    const auto row =
        call.db.row<LearnerId, StudyState>("SELECT learner_id, state FROM friend_rooms WHERE guid = ?", roomGuid);
    if (!row)
        return std::nullopt;
    return Standing{.owner = std::get<0>(*row), .state = std::get<1>(*row)};
}

RoomInfoPtr find(Call& call, const QByteArray& roomGuid) {
    // Asking for the owner as well makes another learner's room look the same as a missing one.
    const auto row = call.db.row<LearnerId, ContentsType, StudyState, int>(
        "SELECT friend_id, course, state, turn FROM friend_rooms WHERE guid = ? AND learner_id = ?", roomGuid,
        call.me().id);
    if (!row)
        return nullptr;
    const auto& [friendId, course, state, turn] = *row;
    return std::make_shared<RoomInfo>(RoomInfo{.roomGUID = roomGuid,
                                               .studyState = state,
                                               .studyMember = Learners::memberItem(call, *call.learner(friendId)),
                                               .turn = turn,
                                               .contentsType = course});
}

int count(Call& call, ContentsType course) {
    return roomsOf(call, call.me().id, course);
}

void remove(Call& call, const QByteArray& roomGuid) {
    call.db.run("DELETE FROM friend_rooms WHERE guid = ? AND learner_id = ?", roomGuid, call.me().id);
}

void finishTurn(Call& call, const QByteArray& roomGuid) {
    // The condition on the state makes a repeated call harmless: the room is then AnsweringWait,
    // so the turn is not counted twice and the due time does not move. An answer at second 1000 in
    // turn 1 gives turn 2, due at 1060.
    call.db.run(R"(UPDATE friend_rooms SET state = ?, turn = turn + 1, friend_done_at = ?
                   WHERE guid = ? AND learner_id = ? AND state = ?)",
                StudyState::AnsweringWait, WallClock::unixSeconds() + FriendsTurnSeconds, roomGuid, call.me().id,
                StudyState::Answering);
}

/// Asked first, so that a home where no friend has played writes nothing.
QList<QByteArray> playFriendsTurns(Call& call) {
    // A NULL due time never compares as true, so sleeping friends are passed over here and in the
    // update.
    if (!call.db.exists("SELECT 1 FROM friend_rooms WHERE learner_id = ? AND friend_done_at <= ?", call.me().id,
                        WallClock::unixSeconds()))
        return {};
    // Clearing the due time keeps a room from being named again on the next call. The turn's
    // number stays, as finishTurn has already raised it.
    return call.db.column<QByteArray>(R"(UPDATE friend_rooms SET state = ?, friend_done_at = NULL
                                         WHERE learner_id = ? AND friend_done_at <= ? RETURNING guid)",
                                      StudyState::Answering, call.me().id, WallClock::unixSeconds());
}

int sleeperCount(Call& call, ContentsType course) {
    // Both conditions are needed: rooms in which it is the learner's turn have no due time either.
    return *call.db.value<int>(R"(SELECT count(*) FROM friend_rooms
                                  WHERE learner_id = ? AND course = ? AND state = ? AND friend_done_at IS NULL)",
                               call.me().id, course, StudyState::AnsweringWait);
}

int wakeUp(Call& call, ContentsType course) {
    // Waking sets the due time to now and leaves the state alone, so the turn comes back with the
    // next playFriendsTurns rather than a minute later. Friends already playing have a due time
    // and keep it. For the course None the first bound value is true, which lets every course
    // match.
    return call.db.run(R"(UPDATE friend_rooms SET friend_done_at = ?
                          WHERE learner_id = ? AND (? OR course = ?) AND state = ? AND friend_done_at IS NULL)",
                       WallClock::unixSeconds(), call.me().id, course == ContentsType::None, course,
                       StudyState::AnsweringWait);
}

} // namespace Server::FriendRooms
