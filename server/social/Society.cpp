#include "server/social/Society.h"

#include "core/WallClock.h"
#include "server/Router.h"
#include "server/accounts/Items.h"

#include <algorithm>
#include <limits>

namespace Server::Society {
namespace {

struct Seed {
    const char* nickname;
    const char* countryCode;
    int exp;
    int minutesAway; ///< Since their last sign-in, when they are seeded.
    Manner manner;
    bool isFriend; ///< Of every learner who arrives.
    const char* greeting;
};

// clang-format off
constexpr std::array<Seed, 20> Seeds{{
    {"Hana",     "KR", 5200,    3, Manner::Accepts, false, "Let's study every day!"},
    {"Lukas",    "DE",  800,   45, Manner::Refuses, false, "Busy this month, sorry."},
    {"Sora",     "JP", 3100,   12, Manner::Asks,    false, "Looking for study friends :)"},
    {"Mateo",    "ES", 4100,   20, Manner::Quiet,   true,  "Hola! Learning a word a day."},
    {"Yuki",     "JP", 2600,   90, Manner::Quiet,   true,  "I like travel phrases."},
    {"Aarav",    "IN", 1500,  300, Manner::Quiet,   true,  "Practising for my interview."},
    {"Chloe",    "FR", 6900,    8, Manner::Quiet,   false, "Bonjour! Ask me about cafes."},
    {"Minjun",   "KR", 9800,    1, Manner::Quiet,   false, "Top of the week, come and catch me"},
    {"Olivia",   "US",  400, 1500, Manner::Quiet,   false, "New here. Hi everyone!"},
    {"Kenji",    "JP", 7300,   60, Manner::Quiet,   false, "Reading one card before work."},
    {"Amara",    "NG", 2100,  240, Manner::Quiet,   false, "Words are my hobby."},
    {"Liam",     "IE", 3600,   30, Manner::Quiet,   false, "Listening practice on the bus."},
    {"Sofia",    "IT", 5600,  720, Manner::Quiet,   false, "Ciao! Let's be friends."},
    {"Jiwoo",    "KR", 1200, 2880, Manner::Quiet,   false, "Slow and steady."},
    {"Noah",     "CA",  950,   15, Manner::Quiet,   false, "Speaking is the hardest part."},
    {"Ayumi",    "JP", 4800,  180, Manner::Quiet,   false, "Ganbarimasu!"},
    {"Diego",    "MX", 2900,    5, Manner::Quiet,   false, "Study with me in the evenings."},
    {"Elif",     "TR", 3300,  400, Manner::Quiet,   false, "Grammar fan."},
    {"Thabo",    "ZA", 1800,   75, Manner::Quiet,   false, "Learning with my daughter."},
    {"Linh",     "VN", 6100,   25, Manner::Quiet,   false, "Three cards a day keeps me happy."},
}};
// clang-format on

constexpr std::array<int, 6> Outfit{10000003, 10010005, 10020003, 10030005, 10040001, 10060002};

void seedEdition(Call& call) {
    if (call.db.exists("SELECT 1 FROM society"))
        return;
    const qint64 now = WallClock::unixSeconds();
    for (const Seed& seed : Seeds) {
        Learner& learner = Learners::create(call, CountryType::Global);
        // A learner who took the name first keeps it; the seeded one keeps the guest name that it was made with, and
        // is still found by the name that it was made for.
        if (const QString name = QString::fromUtf8(seed.nickname); !Learners::findByNickname(call.db, name))
            learner.nickname = name;
        learner.countryCode = QString::fromLatin1(seed.countryCode);
        learner.mention = QString::fromUtf8(seed.greeting);
        learner.exp = seed.exp;
        learner.lastSignIn = now - qint64(seed.minutesAway) * 60;
        learner.flags.set(UserInfoExFlag::NeedGenderNickname, false);
        for (const int part : Outfit) {
            Items::add(call.db, learner.id, part);
            Items::setEquipped(call.db, learner.id, part, true);
        }
        call.db.run("INSERT INTO society (learner_id, manner, seed) VALUES (?, ?, ?)", learner.id, seed.manner,
                    QString::fromUtf8(seed.nickname));
        call.saveLearners();
        if (seed.isFriend)
            call.db.run("INSERT INTO society_friends_of_newcomers VALUES (?)", learner.id);
    }
    Seeded seeded;
    call.announce(seeded);
}

/// A world seeded before the server kept the name that each seeded learner was made for learns it again, whatever
/// name they go by. Only the seeding gives a learner a row here, and it makes them all at once in the order of the
/// seeds, so their ids rise in that order.
void nameSeeds(Database& db) {
    const QList<LearnerId> seeded = db.column<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id");
    if (seeded.size() != qsizetype(Seeds.size()))
        return;
    for (qsizetype seed = 0; seed < seeded.size(); ++seed)
        db.run("UPDATE society SET seed = ? WHERE learner_id = ?", QString::fromUtf8(Seeds.at(size_t(seed)).nickname),
               seeded[seed]);
}

void introduce(Call& call) {
    const LearnerId me = call.me().id;
    // Asked first, so that a learner met before holds no other writer back.
    if (call.db.exists("SELECT 1 FROM society_met WHERE learner_id = ?", me) ||
        call.db.run("INSERT OR IGNORE INTO society_met VALUES (?)", me) == 0)
        return;
    for (const LearnerId friendId : call.db.column<LearnerId>("SELECT learner_id FROM society_friends_of_newcomers"))
        if (hasRoomForAFriend(call, me) && hasRoomForAFriend(call, friendId))
            befriend(call, me, friendId);
    for (const LearnerId asker :
         call.db.column<LearnerId>("SELECT learner_id FROM society WHERE manner = ?", Manner::Asks))
        call.db.run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?, ?)", asker, me, WallClock::unixSeconds());
}

/// Seeded learners answer the requests sent to them a few seconds ago. One who accepts leaves the request waiting
/// where either side has friends enough, as any learner who tried to accept it would.
void answerRequests(Call& call) {
    const qint64 due = WallClock::unixSeconds() - AnswerSeconds;
    for (const auto& [from, to, manner] : call.db.rows<LearnerId, LearnerId, Manner>(
             R"(SELECT r.from_id, r.to_id, s.manner FROM friend_requests r JOIN society s ON s.learner_id = r.to_id
                WHERE r.sent_at <= ? AND s.manner IN (?, ?))",
             due, Manner::Accepts, Manner::Refuses)) {
        if (manner == Manner::Refuses)
            call.db.run("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?", from, to);
        else if (hasRoomForAFriend(call, to) && hasRoomForAFriend(call, from))
            befriend(call, from, to);
    }
}

} // namespace

bool hasRoomForAFriend(Call& call, LearnerId learner) {
    return friendCount(call, learner) < FriendCountMax;
}

void createTables(Router& router) {
    router.tables("Society", {R"(
        CREATE TABLE society (
            learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
            manner INTEGER NOT NULL
        );
        CREATE TABLE society_friends_of_newcomers (
            learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE
        );
        CREATE TABLE society_met (
            learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE
        );
        CREATE TABLE friends (
            learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            since INTEGER NOT NULL,
            PRIMARY KEY (learner_id, friend_id)
        );
        CREATE TABLE friend_requests (
            from_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            to_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            sent_at INTEGER NOT NULL,
            PRIMARY KEY (from_id, to_id)
        );
        CREATE TABLE blocks (
            learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            blocked_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            PRIMARY KEY (learner_id, blocked_id)
        );
    )",
                              // The requests a learner has had, counted each time home asks for changes.
                              "CREATE INDEX friend_requests_to ON friend_requests (to_id)",
                              // The name that a seeded learner was made for, which a learner may have taken first.
                              "ALTER TABLE society ADD COLUMN seed TEXT", &nameSeeds});
}

void meet(Call& call) {
    seedEdition(call);
    if (!mannerOf(call, call.me().id))
        introduce(call);
    answerRequests(call);
}

std::optional<LearnerId> seeded(Database& db, const char* name) {
    return db.value<LearnerId>("SELECT learner_id FROM society WHERE seed = ?", QString::fromUtf8(name));
}

std::optional<Manner> mannerOf(Call& call, LearnerId learner) {
    return call.db.value<Manner>("SELECT manner FROM society WHERE learner_id = ?", learner);
}

/// Whom the learner of ?1 has asked to be friends, who have asked them, and their friends.
#define ASKED_OR_KNOWN                                                                                                 \
    "SELECT to_id FROM friend_requests WHERE from_id = ?1 UNION SELECT from_id FROM friend_requests WHERE to_id = ?1 " \
    "UNION SELECT friend_id FROM friends WHERE learner_id = ?1"

/// Whether the learner of `one` has blocked that of `other`, or the other way round.
#define BLOCKED_EITHER_WAY(one, other)                                                                                 \
    "EXISTS (SELECT 1 FROM blocks WHERE (learner_id = " one " AND blocked_id = " other ") OR (learner_id = " other     \
    " AND blocked_id = " one "))"

QList<LearnerId> strangers(Call& call, int count) {
    return call.db.column<LearnerId>(R"(
        SELECT l.id FROM learners l WHERE l.id != ?1 AND l.nickname IS NOT NULL
            AND l.id NOT IN ()" ASKED_OR_KNOWN R"()
            AND NOT )" BLOCKED_EITHER_WAY("?1", "l.id") R"(
            AND l.id IN (SELECT learner_id FROM society)
        ORDER BY l.last_sign_in DESC, l.id LIMIT ?2)",
                                     call.me().id, count);
}

QList<QByteArray> askedOrKnown(Call& call) {
    return call.db.column<QByteArray>("SELECT guid FROM learners WHERE id IN (" ASKED_OR_KNOWN ")", call.me().id);
}

#undef ASKED_OR_KNOWN

bool isBlockedEitherWay(Call& call, LearnerId one, LearnerId other) {
    return *call.db.value<bool>("SELECT " BLOCKED_EITHER_WAY("?1", "?2"), one, other);
}

#undef BLOCKED_EITHER_WAY

QList<LearnerId> friendsOf(Call& call, LearnerId learner) {
    return call.db.column<LearnerId>("SELECT friend_id FROM friends WHERE learner_id = ? ORDER BY since, friend_id",
                                     learner);
}

bool areFriends(Call& call, LearnerId one, LearnerId other) {
    return call.db.exists("SELECT 1 FROM friends WHERE learner_id = ? AND friend_id = ?", one, other);
}

void befriend(Call& call, LearnerId one, LearnerId other) {
    const qint64 now = WallClock::unixSeconds();
    call.db.run("INSERT OR IGNORE INTO friends VALUES (?, ?, ?)", one, other, now);
    call.db.run("INSERT OR IGNORE INTO friends VALUES (?, ?, ?)", other, one, now);
    call.db.run("DELETE FROM friend_requests WHERE (from_id = ? AND to_id = ?) OR (from_id = ? AND to_id = ?)", one,
                other, other, one);
}

int friendCount(Call& call, LearnerId learner) {
    return *call.db.value<int>("SELECT count(*) FROM friends WHERE learner_id = ?", learner);
}

bool hasBlocked(Call& call, LearnerId learner, LearnerId other) {
    return call.db.exists("SELECT 1 FROM blocks WHERE learner_id = ? AND blocked_id = ?", learner, other);
}

qint64 offsetOf(int page) {
    return (qint64(std::max(page, 1)) - 1) * PageSize;
}

int minutesSince(qint64 unixSeconds) {
    return int(std::clamp<qint64>((WallClock::unixSeconds() - unixSeconds) / 60, 0, std::numeric_limits<int>::max()));
}

} // namespace Server::Society
