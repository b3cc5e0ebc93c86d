// Study groups: a leader and members, join requests and the leader's review of them, the group's capacity, what its
// members contribute by studying, its news and guestbook, and the weekly and honour rankings of groups.

#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "protocol/Answering.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "protocol/StudyGroup.h"
#include "protocol/User.h"
#include "server/Pictures.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/Weeks.h"
#include "server/accounts/Items.h"
#include "server/progress/DailyGoal.h"
#include "server/social/Reports.h"
#include "server/social/Society.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"
#include "tables/UtilAppTables.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Server {
namespace {

using namespace ThPacket::StudyGroup;
namespace Result = ThPacket::PacketResult;

// These tables are the state that the handlers below share; a Group is read from them afresh and
// never kept. learner_id is the primary key of both members and requests, so a learner is in at
// most one group and waits for at most one. A group's row takes its members, requests, points,
// news and posts with it by cascade, and a post its comments. Likes and reports hold a bare
// writing id without a foreign key, since it may name a post or a comment. Many inserts give
// values by position, so the order of columns counts.
constexpr Sql Tables = R"(
    CREATE TABLE study_groups (
        id INTEGER PRIMARY KEY,
        guid BLOB NOT NULL UNIQUE,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        leader_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        notice TEXT NOT NULL DEFAULT '',
        introduction TEXT NOT NULL DEFAULT '',
        review INTEGER NOT NULL DEFAULT 0,
        extensions INTEGER NOT NULL DEFAULT 0,
        total_points INTEGER NOT NULL DEFAULT 0,
        gold INTEGER NOT NULL DEFAULT 0,
        silver INTEGER NOT NULL DEFAULT 0,
        bronze INTEGER NOT NULL DEFAULT 0,
        photo_version INTEGER NOT NULL DEFAULT 0,
        mark BLOB,
        created_at INTEGER NOT NULL
    );
    CREATE TABLE study_group_members (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        group_id INTEGER NOT NULL REFERENCES study_groups ON DELETE CASCADE,
        joined_at INTEGER NOT NULL
    );
    CREATE INDEX study_group_members_by_group ON study_group_members (group_id);
    CREATE TABLE study_group_requests (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        group_id INTEGER NOT NULL REFERENCES study_groups ON DELETE CASCADE,
        sent_at INTEGER NOT NULL
    );
    CREATE TABLE study_group_points (
        group_id INTEGER NOT NULL REFERENCES study_groups ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (group_id, learner_id, week)
    );
    CREATE TABLE study_group_weeks (
        week INTEGER PRIMARY KEY,
        seeded INTEGER NOT NULL DEFAULT 0,
        settled INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE study_group_news (
        group_id INTEGER NOT NULL REFERENCES study_groups ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        text_key TEXT NOT NULL,
        arguments TEXT NOT NULL,
        written_at INTEGER NOT NULL
    );
    CREATE TABLE study_group_posts (
        guid BLOB NOT NULL UNIQUE,
        group_id INTEGER NOT NULL REFERENCES study_groups ON DELETE CASCADE,
        writer_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL,
        written_at INTEGER NOT NULL
    );
    CREATE TABLE study_group_comments (
        guid BLOB NOT NULL UNIQUE,
        post_guid BLOB NOT NULL REFERENCES study_group_posts (guid) ON DELETE CASCADE,
        writer_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL,
        written_at INTEGER NOT NULL
    );
    CREATE TABLE study_group_likes (
        writing BLOB NOT NULL,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (writing, learner_id)
    );
    CREATE TABLE study_group_reports (
        reporter_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        writing BLOB NOT NULL,
        PRIMARY KEY (reporter_id, writing)
    );
    CREATE TABLE study_groups_seeded (
        edition INTEGER PRIMARY KEY
    );
)";

/// A group's guestbook page, and a post's comments and their count, read without a pass over every group's.
constexpr Sql Pages = R"(
    CREATE INDEX study_group_posts_of_group ON study_group_posts (group_id, written_at);
    CREATE INDEX study_group_comments_of_post ON study_group_comments (post_guid, written_at);
)";

/// A member whose account goes leaves what they earned to the group: the week's score and ranking keep it.
constexpr Sql PointsOutliveTheirMember = R"(
    CREATE TABLE study_group_points_kept (
        group_id INTEGER NOT NULL REFERENCES study_groups ON DELETE CASCADE,
        learner_id INTEGER REFERENCES learners ON DELETE SET NULL, -- NULL once the member's account has gone
        week INTEGER NOT NULL,
        points INTEGER NOT NULL,
        UNIQUE (group_id, learner_id, week)
    );
    INSERT INTO study_group_points_kept SELECT group_id, learner_id, week, points FROM study_group_points;
    DROP TABLE study_group_points;
    ALTER TABLE study_group_points_kept RENAME TO study_group_points;
)";

/// The likes and report marks of a post or a comment go with it, however it goes.
constexpr Sql MarksGoWithTheirWriting = R"(
    CREATE INDEX study_group_reports_by_writing ON study_group_reports (writing);
    DELETE FROM study_group_likes WHERE writing NOT IN
        (SELECT guid FROM study_group_posts UNION ALL SELECT guid FROM study_group_comments);
    DELETE FROM study_group_reports WHERE writing NOT IN
        (SELECT guid FROM study_group_posts UNION ALL SELECT guid FROM study_group_comments);
    CREATE TRIGGER study_group_post_marks_go AFTER DELETE ON study_group_posts BEGIN
        DELETE FROM study_group_likes WHERE writing = OLD.guid;
        DELETE FROM study_group_reports WHERE writing = OLD.guid;
    END;
    CREATE TRIGGER study_group_comment_marks_go AFTER DELETE ON study_group_comments BEGIN
        DELETE FROM study_group_likes WHERE writing = OLD.guid;
        DELETE FROM study_group_reports WHERE writing = OLD.guid;
    END;
)";

/// As long as the game's inputs let them be.
constexpr int LongestMessage = 400;
// Lengths of a name are compared with QString::size(), which counts UTF-16 units, not bytes.
constexpr int LongestName = 8;
constexpr int ShortestName = 2;
// Counts groups that have room, not groups looked at: recommend goes on past full ones until it
// has this many.
constexpr int RecommendedCount = 10;
constexpr int SearchCount = 30;
// Shared by the weekly and the honour ranking.
constexpr int RankedCount = 100;
// Bounds the place that settleWeek's query returns. Its switch gives bronze to whatever is neither
// first nor second, so a larger number here would hand bronze to fourth place too.
constexpr int MedalledPlaces = 3;

// A copy of one study_groups row as it was when read. A later UPDATE does not reach it, so code
// that needs the new value after a write has to adjust a copy, as expand does. The picture is left
// out and only its version is carried. groupWhere fills the fields by position, so their order is
// part of the contract.
struct Group {
    qint64 id = 0;
    QByteArray guid;
    QString name;
    LearnerId leader = 0;
    QString notice;
    QString introduction;
    bool review = false;
    int extensions = 0;
    int totalPoints = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    int photoVersion = 0;
};

const CommonConfigTable::StudyGroupSection& rules() {
    return CommonConfigTable::StudyGroup();
}

// Runs a whole SELECT that has one placeholder, bound to the key, which may be a row id, a GUID or
// a learner. The types listed here, the columns of GROUP_COLUMNS and the fields of Group have to
// stay in the same order.
std::optional<Group> groupWhere(Call& call, Sql where, const auto& key) {
    const auto row =
        call.db.row<qint64, QByteArray, QString, LearnerId, QString, QString, bool, int, int, int, int, int, int>(where,
                                                                                                                  key);
    if (!row)
        return std::nullopt;
    const auto& [id, guid, name, leader, notice, introduction, review, extensions, total, gold, silver, bronze,
                 photoVersion] = *row;
    // Filled by position: the int fields next to each other would swap without a word from the
    // compiler if one were moved in only one of the three places.
    return Group{id,         guid,  name, leader, notice, introduction, review,
                 extensions, total, gold, silver, bronze, photoVersion};
}

// A macro rather than a constant, so that each lookup's WHERE clause joins it as one string
// literal at compile time. It is undefined again after the last lookup.
#define GROUP_COLUMNS                                                                                                  \
    "SELECT id, guid, name, leader_id, notice, introduction, review, extensions, total_points, gold, silver, bronze, " \
    "photo_version FROM study_groups "

std::optional<Group> groupById(Call& call, qint64 id) {
    return groupWhere(call, GROUP_COLUMNS "WHERE id = ?", id);
}

std::optional<Group> groupByGuid(Call& call, const QByteArray& guid) {
    return groupWhere(call, GROUP_COLUMNS "WHERE guid = ?", guid);
}

// The inner SELECT gives at most one group, as a learner has at most one member row. For a learner
// in none it gives NULL, which equals no id, so the result is nullopt.
std::optional<Group> groupOf(Call& call, LearnerId learner) {
    return groupWhere(call, GROUP_COLUMNS "WHERE id = (SELECT group_id FROM study_group_members WHERE learner_id = ?)",
                      learner);
}

#undef GROUP_COLUMNS

/// The group that the learner leads, if they still do: they may have handed it over on another device.
std::optional<Group> groupLed(Call& call) {
    // Goes through membership rather than leader_id, which works because a leader is also a
    // member: insertGroup adds the founder's row, delegate accepts only a member, and leave and
    // expel keep the leader in.
    auto group = groupOf(call, call.me().id);
    return group && group->leader == call.me().id ? group : std::nullopt;
}

/// The group that the learner leads, or a refusal: only a leader sends what needs one.
Group ledGroup(Call& call) {
    // The throwing form of groupLed, for notices and changes. Handlers that only show the console
    // use groupLed and answer empty instead.
    const auto group = groupLed(call);
    if (!group)
        throw Refusal{Status::Forbidden};
    return *group;
}

int memberCount(Call& call, qint64 group) {
    // The leader is counted, having a member row too. count(*) gives a row even when nothing
    // matches, so there is a value to dereference.
    return *call.db.value<int>("SELECT count(*) FROM study_group_members WHERE group_id = ?", group);
}

/// Contribution points open places up to a size; each member extension adds some beyond it.
int capacityOf(const Group& group) {
    const auto& rule = rules();
    // Whole steps only: with 1000 points needed for each, 2600 points make 2 steps. A need of zero
    // or less turns growth by points off, and keeps the division from dividing by zero.
    const int steps = rule.ExtensionNeedPoint > 0 ? group.totalPoints / rule.ExtensionNeedPoint : 0;
    // With a default of 20, 5 places a step and a limit of 30 by points, 2 steps give 30 and a
    // third changes nothing. The outer max keeps the default size even if the table's limit by
    // points is below it.
    const int byPoints =
        std::max(rule.DefaultMemberCount,
                 std::min(rule.PointMemberCountMax, rule.DefaultMemberCount + steps * rule.PointAddMemberCount));
    // Extensions come on top of the places by points, up to the overall limit: 30 places and 3
    // extensions of 5 would be 45, but a limit of 40 gives 40. Taking the larger of the limit and
    // byPoints means that a low limit holds extensions back without shrinking what points have
    // opened.
    return std::min(std::max(rule.InAppMemberCountMax, byPoints),
                    byPoints + group.extensions * rule.InAppAddMemberCount);
}

// How many more extension items the group can use. It goes by the gap between the two limits and
// not by the group's present size: limits of 40 and 30 with 5 places an item allow 2, so a group
// that has used 1 has 1 left. A remainder too small for a whole extension is dropped.
int extensionsLeft(const Group& group) {
    const auto& rule = rules();
    // Without places to add, an extension would do nothing, and the division below would be by
    // zero.
    if (rule.InAppAddMemberCount <= 0)
        return 0;
    // The max keeps the answer at 0 if the group has used more extensions than the table now
    // allows.
    return std::max(0, (rule.InAppMemberCountMax - rule.PointMemberCountMax) / rule.InAppAddMemberCount -
                           group.extensions);
}

// Sums by group alone, so the points of members who have left, or whose account has gone, still
// count. A week without rows would sum to NULL, which coalesce turns into 0.
int weeklyPoints(Call& call, qint64 group, qint64 week) {
    return *call.db.value<int>(
        "SELECT coalesce(sum(points), 0) FROM study_group_points WHERE group_id = ? AND week = ?", group, week);
}

/// What the learner's flags say of groups follows the tables.
void syncFlags(Call& call, LearnerId id) {
    Learner* learner = call.learner(id);
    if (!learner)
        return;
    // Both bits are worked out from the tables rather than switched, so a repeated call gives the
    // same word. The methods that add or delete a member or a request call this after their write;
    // called before it, the flags would show the former state.
    learner->flags.set(UserInfoExFlag::StudyGroupJoined,
                       call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", id));
    learner->flags.set(UserInfoExFlag::StudyGroupJoinWait,
                       call.db.exists("SELECT 1 FROM study_group_requests WHERE learner_id = ?", id));
}

// A news item is kept as a text key and its arguments, the arguments as a compact JSON array,
// which news takes apart again. Nothing is phrased here, so the stored row is independent of any
// language.
void addNews(Call& call, qint64 group, LearnerId learner, const char* key, const QStringList& arguments = {}) {
    call.db.run("INSERT INTO study_group_news VALUES (?, ?, ?, ?, ?)", group, learner, QString::fromLatin1(key),
                QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact)),
                WallClock::unixSeconds());
}

// Joins a learner who is in no group yet; a second member row would break the primary key. Room in
// the group is the caller's to check, as join and admit do.
void addMember(Call& call, qint64 group, LearnerId learner) {
    // Drops the learner's request whichever group it was sent to, so that nobody is a member and
    // waiting at once.
    call.db.run("DELETE FROM study_group_requests WHERE learner_id = ?", learner);
    call.db.run("INSERT INTO study_group_members VALUES (?, ?, ?)", learner, group, WallClock::unixSeconds());
    // After both writes, so that this one call clears the waiting bit and sets the joined one.
    syncFlags(call, learner);
    if (const Learner* member = call.learner(learner))
        addNews(call, group, learner, "studygroup_news_join", {member->nickname});
}

// Serves leaving and expulsion alike, told apart only by the news key. It does not look at whether
// the learner leads the group: both callers rule that out first. The points that the learner
// earned stay in the group's rows and total.
void removeMember(Call& call, qint64 group, LearnerId learner, const char* newsKey) {
    // Naming the group as well means that somebody who has moved to another group stays there.
    // When no row goes, no news is written either.
    if (call.db.run("DELETE FROM study_group_members WHERE learner_id = ? AND group_id = ?", learner, group) == 0)
        return;
    syncFlags(call, learner);
    if (const Learner* member = call.learner(learner))
        addNews(call, group, learner, newsKey, {member->nickname});
}

// The short form of a group that lists, rankings and the join-wait screen share. Each call counts
// the members anew, so a list costs one count for each group.
BaseStudyGroupInfoPtr baseInfo(Call& call, const Group& group) {
    const Learner* leader = call.learner(group.leader);
    return std::make_shared<BaseStudyGroupInfo>(BaseStudyGroupInfo{.groupGUID = group.guid,
                                                                   .groupName = group.name,
                                                                   .leaderName = leader ? leader->nickname : QString(),
                                                                   .photoVersion = group.photoVersion,
                                                                   .memberCount = memberCount(call, group.id)});
}

/// Group names follow the rule of the game's creation screen: 2 to 8 letters or digits, no banned word.
bool isValidName(const QString& name) {
    return name.size() >= ShortestName && name.size() <= LongestName && CheckUtil::IsValidNickname(name);
}

// The name column compares without case for ASCII letters, so "wordclub" finds a group called
// "WordClub". The column's UNIQUE goes by the same collation, so a name that passes here does not
// fail at the insert for its capitals.
bool nameIsTaken(Call& call, const QString& name) {
    return call.db.exists("SELECT 1 FROM study_groups WHERE name = ?", name);
}

/// Whether a rename of the group `led` (none for a learner who leads none) to `name` would take another group's name,
/// or change nothing: the group's own name in other capitals is free to it.
bool nameIsTakenForRename(Call& call, const QString& name, std::optional<qint64> led) {
    // For group 7, "WordClub", the name "wordclub" is free: the row found is its own and differs
    // in binary comparison. "WordClub" itself counts as taken, being no change, and so does a name
    // found on another id. Without a led group ?2 is NULL, and IS NOT NULL holds for each row, so
    // whichever group has the name counts; with <> the comparison would itself be NULL.
    return call.db.exists("SELECT 1 FROM study_groups WHERE name = ?1 AND (id IS NOT ?2 OR name = ?1 COLLATE BINARY)",
                          name, led);
}

// Creates the group with its founder as leader and first member, and returns its row id. The
// caller has checked that the name is free and that the leader is in no group; otherwise a unique
// key makes the insert fail. A waiting request of the leader is not removed here, which is why
// create turns such a learner away.
qint64 insertGroup(Call& call, const QString& name, LearnerId leader, bool review, const QString& introduction) {
    call.db.run(
        "INSERT INTO study_groups (guid, name, leader_id, review, introduction, created_at) VALUES (?, ?, ?, ?, "
        "?, ?)",
        ObjectIdUtil::generate(), name, leader, review, introduction, WallClock::unixSeconds());
    // Read before the next insert: learner_id is the row id of study_group_members, so after that
    // insert the last row id would be the leader's and not the group's.
    const qint64 group = call.db.lastRowId();
    // The leader needs a member row as everyone does: groupOf, memberCount and the contribution
    // lists know nothing of leader_id.
    call.db.run("INSERT INTO study_group_members VALUES (?, ?, ?)", leader, group, WallClock::unixSeconds());
    syncFlags(call, leader);
    if (const Learner* founder = call.learner(leader))
        addNews(call, group, leader, "studygroup_news_create", {founder->nickname, name});
    return group;
}

// The seeded world: two groups of seeded learners, one that reviews its requests and one that takes anyone at once.

struct SeededGroup {
    const char* name;
    const char* leader;
    std::array<const char*, 4> members;
    bool review;
    // A starting total with no rows of points behind it, so the contributions of the members do
    // not add up to the group's total. seedWeek adds to it from there.
    int totalPoints;
    // Gold, silver and bronze, in that order.
    std::array<int, 3> medals;
    const char* introduction;
    const char* notice;
    std::array<const char*, 2> posts;
};

// clang-format off
constexpr std::array<SeededGroup, 2> SeededGroups{{
    {"WordClub", "Minjun", {"Hana", "Chloe", "Kenji", "Linh"}, true, 2600, {2, 1, 0},
     "Ten words a day, every day. Say hello before you ask to join!", "Weekly goal: 500 points together.",
     {"Who is up for a word race tonight?", "Great week everyone, we are in the top three!"}},
    {"Travel", "Yuki", {"Mateo", "Ayumi", "Diego", ""}, false, 900, {0, 0, 1},
     "Phrases for trips and cafes. Everyone is welcome.", "Share one travel phrase a week.",
     {"My favourite phrase: could I have the bill, please?", "Planning a trip to Seoul next spring!"}},
}};
// clang-format on

void seedGroups(Call& call) {
    // Seeding happens once for each edition that uses the database, with the edition's number as
    // the mark.
    const int edition = int(AppConfig::Instance().AppType);
    // While society has no rows there is nobody to put in the groups. It returns without leaving
    // the mark then, so that a later call can still seed.
    if (call.db.exists("SELECT 1 FROM study_groups_seeded WHERE edition = ?", edition) ||
        !call.db.exists("SELECT 1 FROM society"))
        return;
    // Marked before the loop, so a seed that is passed over below is not tried again by later
    // requests.
    call.db.run("INSERT INTO study_groups_seeded VALUES (?)", edition);
    const qint64 now = WallClock::unixSeconds();
    for (const SeededGroup& seed : SeededGroups) {
        const auto leader = Society::seeded(call.db, seed.leader);
        // Without its leader, or with the leader already in a group, the whole seed is passed
        // over: a learner can have only one member row.
        if (!leader || call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", *leader))
            continue;
        const qint64 group =
            insertGroup(call, QString::fromUtf8(seed.name), *leader, seed.review, QString::fromUtf8(seed.introduction));
        call.db.run(
            "UPDATE study_groups SET notice = ?, total_points = ?, gold = ?, silver = ?, bronze = ? WHERE id = ?",
            QString::fromUtf8(seed.notice), seed.totalPoints, seed.medals[0], seed.medals[1], seed.medals[2], group);
        QList<LearnerId> members{*leader};
        for (const char* name : seed.members) {
            const auto member = *name ? Society::seeded(call.db, name) : std::nullopt;
            // A member who has found another group meanwhile stays there, and the seeded group
            // simply starts smaller.
            if (member && !call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", *member)) {
                addMember(call, group, *member);
                members.append(*member);
            }
        }
        // Posts go to the members after the leader in turn: of WordClub's full list, Hana writes
        // the first and Chloe the second. The remainder brings the index back round in a short
        // list, down to the leader alone. The first post is dated 5400 seconds (90 minutes) ago
        // and the second 10800 (3 hours), so the first is the newer.
        for (int post = 0; post < int(seed.posts.size()); ++post)
            call.db.run("INSERT INTO study_group_posts VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(), group,
                        members.at((post + 1) % members.size()), QString::fromUtf8(seed.posts.at(size_t(post))),
                        now - qint64(post + 1) * 5400);
    }
}

/// The seeded members study a little every week, so that the week's ranking has groups in it; as any member's study,
/// it counts for the group in all too.
void seedWeek(Call& call, qint64 week) {
    // Asked before anything is written, so only the first request of a week does the work below.
    if (call.db.exists("SELECT 1 FROM study_group_weeks WHERE week = ? AND seeded = 1", week))
        return;
    // The week may have a row already, so the conflict branch sets only seeded and leaves settled
    // as it is.
    call.db.run(
        "INSERT INTO study_group_weeks (week, seeded) VALUES (?, 1) ON CONFLICT (week) DO UPDATE SET seeded = 1", week);
    // The join with society picks out the seeded learners among all members, in whatever group
    // they are now.
    for (const auto& [group, learner] :
         call.db.rows<qint64, LearnerId>("SELECT m.group_id, m.learner_id FROM study_group_members m JOIN society s ON "
                                         "s.learner_id = m.learner_id")) {
        // From 40 to 160 in steps of 10, fixed by learner and week instead of drawn by chance.
        // Learner 3 in week 100 gives 87 + 100 = 187, remainder 5, so 90 points; a week later it
        // is 100. After 160 it starts from 40 again.
        const int points = 40 + int((learner * 29 + week) % 13) * 10;
        // A row that the learner already has for this week is kept and the insert counts 0. The
        // total grows only with a row that went in, so that the two stay in step.
        if (call.db.run("INSERT OR IGNORE INTO study_group_points VALUES (?, ?, ?, ?)", group, learner, week, points) >
            0)
            call.db.run("UPDATE study_groups SET total_points = total_points + ? WHERE id = ?", points, group);
    }
}

/// Once a week is over, its three best places get a gold, a silver and a bronze medal. Groups of equal points share
/// their place, as the week's ranking shows them, and so their medal; the place after a tie is skipped.
void settleWeek(Call& call, qint64 week) {
    // Marks the week as settled but does not ask whether it was already: a second call for the
    // same week would give the medals again. settlePastWeeks does the asking.
    call.db.run(
        "INSERT INTO study_group_weeks (week, settled) VALUES (?, 1) ON CONFLICT (week) DO UPDATE SET settled = 1",
        week);
    // With sums of 500, 500, 300 and 200, rank() gives places 1, 1, 3 and 4: two golds, no silver,
    // one bronze. More than three groups can win, as all who share third place get bronze. Groups
    // without points are left out, so a quiet week may give fewer medals.
    const auto best = call.db.rows<qint64, int>(
        R"(SELECT group_id, place FROM (
               SELECT group_id, rank() OVER (ORDER BY sum(points) DESC) AS place FROM study_group_points
               WHERE week = ? GROUP BY group_id HAVING sum(points) > 0)
           WHERE place <= ? ORDER BY place, group_id)",
        week, MedalledPlaces);
    for (const auto& [group, place] : best) {
        switch (place) {
        case 1: call.db.run("UPDATE study_groups SET gold = gold + 1 WHERE id = ?", group); break;
        case 2: call.db.run("UPDATE study_groups SET silver = silver + 1 WHERE id = ?", group); break;
        // Third place only, since the query returns no place beyond MedalledPlaces.
        default: call.db.run("UPDATE study_groups SET bronze = bronze + 1 WHERE id = ?", group); break;
        }
        // A news item needs a learner to show, so the medal is told under whoever leads the group
        // when the week is settled, who may not have led it during that week.
        const auto leader = call.db.value<LearnerId>("SELECT leader_id FROM study_groups WHERE id = ?", group);
        if (leader)
            addNews(call, group, *leader, "studygroup_news_medal", {QString::number(place)});
    }
}

/// Every week that is over is settled, however long ago it ended: the groups may not have been asked about since.
void settlePastWeeks(Call& call) {
    // Weeks are numbered one after another, so the week before this one is simply one less.
    const qint64 lastWeek = Weeks::thisWeek() - 1;
    // Asked first, so that only the first request of a week writes.
    if (call.db.exists("SELECT 1 FROM study_group_weeks WHERE week = ? AND settled = 1", lastWeek))
        return;
    // Picks up older weeks that have points but were never settled. If last week is 100 and points
    // lie in 97 and 99, those two are settled in that order; 98, without points, needs nothing.
    // Contributions arrive without settling anything, so such weeks do come about.
    for (const qint64 week :
         call.db.column<qint64>("SELECT DISTINCT week FROM study_group_points WHERE week < ? AND week NOT IN "
                                "(SELECT week FROM study_group_weeks WHERE settled = 1) ORDER BY week",
                                lastWeek))
        settleWeek(call, week);
    // Settled even if nobody earned points in it, because its mark is what the check at the top
    // looks for. Without the mark, each request of a week after an empty one would search again.
    settleWeek(call, lastWeek);
}

/// Every operation of groups starts here.
void prepare(Call& call) {
    // The order matters. seedWeek marks the week as done whether it found members or not, so the
    // groups have to be seeded first. As all of this can write, handlers that call prepare are
    // registered as Router::Changes or Router::Grants even when they only show something.
    Society::meet(call);
    seedGroups(call);
    seedWeek(call, Weeks::thisWeek());
    settlePastWeeks(call);
}

// The learner's state, joining and leaving.

StudyGroupJoinStateAck joinState(Call& call, const StudyGroupJoinStateReq&) {
    prepare(call);
    // Before the word is read, so that the answer includes what the tables say now, such as an
    // admission by the leader since the last request.
    syncFlags(call, call.me().id);
    // The whole word, as the account data would give it now.
    return {.userInfoExFlag = DailyGoal::withToday(call, call.me().flags.word)};
}

// Checks run from the cheapest refusal to the payment, which comes last, so that a creation turned
// down for its name, level or membership costs no gold keys.
StudyGroupCreateAck create(Call& call, const StudyGroupCreateReq& request) {
    prepare(call);
    Learner& me = call.me();
    // Holds the learner by reference, so each answer carries the gold keys as they are at that
    // moment: unchanged after a refusal, reduced after the payment.
    const auto answer = [&me](Result::StudyGroupCreate result) {
        return StudyGroupCreateAck{.result = result, .goldKey = me.goldKeys};
    };
    if (!isValidName(request.groupName))
        throw Refusal{};
    if (call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", me.id))
        return answer(Result::StudyGroupCreate::AlreadyJoined);
    // A waiting learner has to cancel first. Otherwise the founder would keep a request in another
    // group, whose leader could then try to admit them.
    if (call.db.exists("SELECT 1 FROM study_group_requests WHERE learner_id = ?", me.id))
        return answer(Result::StudyGroupCreate::AlreadyJoinWait);
    if (LevelUpTable::GetLevel(me.exp) < rules().CreateLevel)
        return answer(Result::StudyGroupCreate::NotEnoughLevel);
    if (nameIsTaken(call, request.groupName))
        return answer(Result::StudyGroupCreate::ExistGroupName);
    if (!pay(me.goldKeys, rules().CreateGoldKey))
        return answer(Result::StudyGroupCreate::NotEnoughGoldKey);
    // A new group starts without review and with an empty introduction, so the first learners join
    // at once until the leader changes it.
    insertGroup(call, request.groupName, me.id, false, {});
    return answer(Result::StudyGroupCreate::Success);
}

/// A group deleted since it was listed takes nobody, as a group without room for requests does.
StudyGroupJoinAck join(Call& call, const StudyGroupJoinReq& request) {
    prepare(call);
    const LearnerId me = call.me().id;
    const auto group = groupByGuid(call, request.groupGUID);
    if (!group)
        return {.result = Result::StudyGroupJoin::JoinRefuse};
    if (call.db.exists("SELECT 1 FROM study_group_requests WHERE learner_id = ?", me))
        return {.result = Result::StudyGroupJoin::AlreadyJoinWait};
    // Membership in whatever group counts, including the one asked for.
    if (call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", me))
        return {.result = Result::StudyGroupJoin::JoinRefuse};
    if (LevelUpTable::GetLevel(call.me().exp) < rules().JoinLevel)
        return {.result = Result::StudyGroupJoin::NotEnoughLevel};
    // Comes before the review check, so a full group takes no requests either.
    if (memberCount(call, group->id) >= capacityOf(*group))
        return {.result = Result::StudyGroupJoin::MemberFull};
    // Without review the learner becomes a member here and now, and the answer says so with a
    // result of its own, distinct from a request that was merely sent.
    if (!group->review) {
        addMember(call, group->id, me);
        return {.result = Result::StudyGroupJoin::SuccessAndJoind};
    }
    // Limits the requests waiting at one group: with a limit of 20, a learner who finds 19 is let
    // in as the twentieth and the next one is refused until a request goes.
    const int waiting = *call.db.value<int>("SELECT count(*) FROM study_group_requests WHERE group_id = ?", group->id);
    if (waiting >= rules().JoinWaitMemberCount)
        return {.result = Result::StudyGroupJoin::JoinRefuse};
    call.db.run("INSERT INTO study_group_requests VALUES (?, ?, ?)", me, group->id, WallClock::unixSeconds());
    syncFlags(call, me);
    return {.result = Result::StudyGroupJoin::Success};
}

StudyGroupJoinCancelAck cancelJoin(Call& call, const StudyGroupJoinCancelReq&) {
    const LearnerId me = call.me().id;
    // Asked first, because an admission deletes the request: a learner admitted while their screen
    // still showed the wait hears that they have joined, not that they never asked.
    if (call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", me))
        return {.result = Result::StudyGroupJoinCancel::JoinedStudyGroup};
    if (call.db.run("DELETE FROM study_group_requests WHERE learner_id = ?", me) == 0)
        return {.result = Result::StudyGroupJoinCancel::NotJoinWait};
    syncFlags(call, me);
    return {.result = Result::StudyGroupJoinCancel::Success};
}

/// A leader hands the group over, or deletes it, before leaving.
StudyGroupLeaveAck leave(Call& call, const StudyGroupLeaveReq&) {
    const auto group = groupOf(call, call.me().id);
    // Leaving twice, or after an expulsion, succeeds: the learner is out of the group either way.
    if (!group)
        return {.result = Result::StudyGroupLeave::Success};
    // Holds for a leader who is alone too; their way out is to delete the group. A leader without
    // a member row would no longer be found by groupLed.
    if (group->leader == call.me().id)
        return {.result = Result::StudyGroupLeave::NeedLeaderDelegate};
    removeMember(call, group->id, call.me().id, "studygroup_news_leave");
    return {.result = Result::StudyGroupLeave::Success};
}

/// A leader deletes the group once they are its only member.
StudyGroupDeleteAck deleteGroup(Call& call, const StudyGroupDeleteReq&) {
    const Group group = ledGroup(call);
    // The leader's own row makes 1, so anything above means that someone else is still in.
    if (memberCount(call, group.id) > 1)
        return {.result = Result::StudyGroupDelete::NeedLeaderDelegate};
    // Read before the deletion, since the group's requests go with its row and nobody could then
    // tell whose flags to clear.
    const QList<LearnerId> waiting =
        call.db.column<LearnerId>("SELECT learner_id FROM study_group_requests WHERE group_id = ?", group.id);
    call.db.run("DELETE FROM study_groups WHERE id = ?", group.id);
    // The leader's membership went by cascade and not through removeMember, so their flags have to
    // be brought up to date here.
    syncFlags(call, call.me().id);
    for (const LearnerId learner : waiting)
        syncFlags(call, learner);
    return {.result = Result::StudyGroupDelete::Success};
}

// What the screens show.

QList<BaseStudyGroupInfoPtr> infos(Call& call, const QList<qint64>& ids) {
    QList<BaseStudyGroupInfoPtr> groups;
    // Keeps the order of the ids, which callers have already sorted. An id whose group is not
    // found is left out.
    for (const qint64 id : ids) {
        if (const auto group = groupById(call, id))
            groups.append(baseInfo(call, *group));
    }
    return groups;
}

/// The groups with room, the busiest this week first.
RecommendStudyGroupAck recommend(Call& call, const RecommendStudyGroupReq&) {
    prepare(call);
    QList<qint64> open;
    // The week stands in the join condition and not in a WHERE, so that a group without points
    // this week stays in the list, with a sum of 0. Equal sums go by id, the older row first.
    for (const qint64 id : call.db.column<qint64>(
             R"(SELECT g.id FROM study_groups g LEFT JOIN study_group_points p ON p.group_id = g.id AND p.week = ?
                GROUP BY g.id ORDER BY coalesce(sum(p.points), 0) DESC, g.id)",
             Weeks::thisWeek())) {
        const auto group = groupById(call, id);
        // Capacity comes from the tables of rules and not from a column, so the query cannot
        // filter by it; groups are weighed one at a time until enough are found.
        if (group && memberCount(call, id) < capacityOf(*group))
            open.append(id);
        if (open.size() >= RecommendedCount)
            break;
    }
    return {.studyGroupList = infos(call, open)};
}

JoinWaitStudyGroupInfoAck joinWait(Call& call, const JoinWaitStudyGroupInfoReq&) {
    const auto id =
        call.db.value<qint64>("SELECT group_id FROM study_group_requests WHERE learner_id = ?", call.me().id);
    const auto group = id ? groupById(call, *id) : std::nullopt;
    // Covers both a learner who waits nowhere and a request whose group is not found.
    if (!group)
        return {};
    return {.groupInfo = baseInfo(call, *group)};
}

MyStudyGroupInfoAck myGroup(Call& call, const MyStudyGroupInfoReq&) {
    prepare(call);
    const auto group = groupOf(call, call.me().id);
    // An answer with nothing in it is how the learner is told that they are in no group.
    if (!group)
        return {};
    const Learner* leader = call.learner(group->leader);
    const LanguageType language = Society::readingLanguage(call);
    return {.leader = group->leader == call.me().id,
            .groupGUID = group->guid,
            .groupName = group->name,
            .leaderName = leader ? leader->nickname : QString(),
            .photoVersion = group->photoVersion,
            .memberCount = memberCount(call, group->id),
            .totalMemberCount = capacityOf(*group),
            .introduceMessage = Society::inLanguage(group->introduction, language),
            .noticeMessage = Society::inLanguage(group->notice, language),
            .goldCount = qint16(group->gold),
            .silverCount = qint16(group->silver),
            .bronzeCount = qint16(group->bronze),
            .totalContribution = group->totalPoints,
            .weeklyContribution = weeklyPoints(call, group->id, Weeks::thisWeek())};
}

// The longest-standing member first. joined_at is in whole seconds, so those who joined in the
// same one are ordered by id to keep the list stable.
QList<MemberItemPtr> membersOf(Call& call, qint64 group) {
    return Learners::membersOf(
        call,
        call.db.column<LearnerId>(
            "SELECT learner_id FROM study_group_members WHERE group_id = ? ORDER BY joined_at, learner_id", group));
}

/// Nothing of a group deleted since it was listed.
OtherStudyGroupInfoAck_Bin otherGroup(Call& call, const OtherStudyGroupInfoReq& request) {
    prepare(call);
    const auto group = groupByGuid(call, request.groupGUID);
    if (!group)
        return {};
    // Count and packed bytes both come from this one list, so that they agree with each other.
    const QList<MemberItemPtr> members = membersOf(call, group->id);
    return {.introduceMessage = Society::inLanguage(group->introduction, Society::readingLanguage(call)),
            .goldCount = qint16(group->gold),
            .silverCount = qint16(group->silver),
            .bronzeCount = qint16(group->bronze),
            .totalContribution = group->totalPoints,
            .weeklyContribution = weeklyPoints(call, group->id, Weeks::thisWeek()),
            .count = int(members.size()),
            .memberData = PackedWriter().put(members).bytes(),
            .memberCountMax = capacityOf(*group),
            .baseGroupInfo = baseInfo(call, *group)};
}

/// The members by this week's contribution, the most first.
QList<StudyGroupMemberItemPtr> contributions(Call& call, qint64 group) {
    const qint64 week = Weeks::thisWeek();
    QList<StudyGroupMemberItemPtr> items;
    // The week's value needs no sum, since group, learner and week are unique together. Both
    // values look only at this group's rows: what a member earned for a former group is not shown
    // here. Members who have earned nothing still appear, with 0. Equal members go by total, then
    // by who joined first.
    for (const auto& [id, weekly, total] : call.db.rows<LearnerId, int, int>(
             R"(SELECT m.learner_id,
                       coalesce((SELECT points FROM study_group_points p
                                 WHERE p.group_id = m.group_id AND p.learner_id = m.learner_id AND p.week = ?), 0) AS w,
                       coalesce((SELECT sum(points) FROM study_group_points p
                                 WHERE p.group_id = m.group_id AND p.learner_id = m.learner_id), 0) AS t
                FROM study_group_members m WHERE m.group_id = ? ORDER BY w DESC, t DESC, m.joined_at, m.learner_id)",
             week, group)) {
        const Learner* member = call.learner(id);
        if (!member)
            continue;
        // The time since the last sign-in is in minutes, and 0 when none is recorded.
        items.append(std::make_shared<StudyGroupMemberItem>(StudyGroupMemberItem{
            .contribution = weekly,
            .totalContribution = total,
            .memberItem = Learners::memberItem(call, *member),
            .latestLoginTime = member->lastSignIn > 0 ? Society::minutesSince(member->lastSignIn) : 0}));
    }
    return items;
}

/// The members, news and guestbook of a learner in no group are answered empty, as the group itself is: the learner may
/// have been expelled, or have left on another device, while the group's screen was open.
StudyGroupMemberAck members(Call& call, const StudyGroupMemberReq&) {
    const auto group = groupOf(call, call.me().id);
    if (!group)
        return {};
    return {.memberItems = contributions(call, group->id)};
}

/// Names that hold the text, in whatever case.
SearchStudyGroupAck search(Call& call, const SearchStudyGroupReq& request) {
    prepare(call);
    Texts::limit(request.target, LongestMessage);
    // Both sides are case-folded before they are compared. instr takes the text literally, where
    // LIKE would read % and _ as wildcards.
    return {.studyGroupList = infos(call, call.db.column<qint64>(R"(SELECT id FROM study_groups
                                                      WHERE instr(folded(name), ?) > 0 ORDER BY name LIMIT ?)",
                                                                 request.target->toCaseFolded(), SearchCount))};
}

// The leader's console.

/// What the leader's console shows is answered empty to a learner who leads no group, as one who has handed theirs over
/// on another device while the console was open.
StudyGroupAdminInfoAck adminInfo(Call& call, const StudyGroupAdminInfoReq&) {
    const auto led = groupLed(call);
    if (!led)
        return {};
    const Group& group = *led;
    return {.totalContribution = group.totalPoints,
            .reviewOption = group.review,
            .inAppMemberExtensionReaminCount = extensionsLeft(group)};
}

StudyGroupJoinMemberAck_Bin joinRequests(Call& call, const StudyGroupJoinMemberReq&) {
    const auto led = groupLed(call);
    if (!led)
        return {};
    const Group& group = *led;
    QList<MemberItemPtr> waiting;
    // The longest-waiting applicant first. This order is only for display: the leader may admit
    // them in another.
    for (const LearnerId id : call.db.column<LearnerId>(
             "SELECT learner_id FROM study_group_requests WHERE group_id = ? ORDER BY sent_at, learner_id", group.id)) {
        if (const Learner* learner = call.learner(id))
            waiting.append(Learners::memberItem(call, *learner));
    }
    return {.count = int(waiting.size()), .memberData = PackedWriter().put(waiting).bytes()};
}

StudyGroupAdminMemberAck adminMembers(Call& call, const StudyGroupAdminMemberReq&) {
    const auto led = groupLed(call);
    if (!led)
        return {};
    const Group& group = *led;
    QList<StudyGroupMemberItemPtr> others;
    for (const auto& item : contributions(call, group.id)) {
        // The leader is left out of their own console, where the actions on a member, expelling
        // and handing over, do not apply to them. The item carries no row id, so the GUID is
        // compared.
        if (item->memberItem->userGUID != call.me().guid)
            others.append(item);
    }
    return {.memberItems = others};
}

/// Null for a learner whose account has gone since the leader's console listed them.
std::optional<LearnerId> learnerOf(Call& call, const QByteArray& guid) {
    const Learner* learner = call.learner(guid);
    return learner ? std::optional(learner->id) : std::nullopt;
}

/// An admission waits for a place; a request that is gone, with its applicant's account or not, or a group that is
/// full, changes nothing.
void admit(Call& call, const StudyGroupIntromissionNtf& notice) {
    // Throws for a learner who leads no group, before anything is looked up or changed.
    const Group group = ledGroup(call);
    const auto found = learnerOf(call, notice.memberGUID);
    if (!found)
        return;
    const LearnerId applicant = *found;
    // The request must be to this very group. Otherwise a leader could take in a learner who never
    // asked, or who asked elsewhere.
    if (!call.db.exists("SELECT 1 FROM study_group_requests WHERE learner_id = ? AND group_id = ?", applicant,
                        group.id))
        return;
    // If the group is full, neither this branch nor the next applies: the request stays and can be
    // accepted once a member leaves or the capacity grows.
    if (notice.accept && memberCount(call, group.id) < capacityOf(group)) {
        addMember(call, group.id, applicant);
        return;
    }
    if (!notice.accept) {
        call.db.run("DELETE FROM study_group_requests WHERE learner_id = ?", applicant);
        syncFlags(call, applicant);
    }
}

void expel(Call& call, const StudyGroupExpelNtf& notice) {
    const Group group = ledGroup(call);
    const auto member = learnerOf(call, notice.memberGUID);
    // Expelling the leader would leave a group whose leader is not a member, and which nobody
    // could then manage. A learner from another group is passed over by removeMember, which
    // matches the group as well.
    if (member && *member != group.leader)
        removeMember(call, group.id, *member, "studygroup_news_expel");
}

void delegate(Call& call, const StudyGroupLeaderDelegateNtf& notice) {
    const Group group = ledGroup(call);
    const auto member = learnerOf(call, notice.memberGUID);
    // The new leader has to be a member of this group, because groupLed finds a leader through
    // membership. The former leader keeps their member row and goes on as an ordinary member, free
    // to leave.
    if (!member || *member == group.leader ||
        !call.db.exists("SELECT 1 FROM study_group_members WHERE learner_id = ? AND group_id = ?", *member, group.id))
        return;
    call.db.run("UPDATE study_groups SET leader_id = ? WHERE id = ?", *member, group.id);
    // The news is written under the new leader. Their record was found by learnerOf just above.
    addNews(call, group.id, *member, "studygroup_news_leader", {call.learner(*member)->nickname});
}

void changeReview(Call& call, const StudyGroupChangeReviewOptionNtf& notice) {
    // Changes only how later joiners are treated: requests already waiting stay until the leader
    // answers them. ledGroup runs while the arguments are evaluated, so a refusal comes before the
    // update.
    call.db.run("UPDATE study_groups SET review = ? WHERE id = ?", *notice.reviewOption, ledGroup(call).id);
}

// The text is checked for length and for what can be shown, with several lines allowed, before
// leadership is checked and the row written. editIntroduction does the same for the introduction.
void editNotice(Call& call, const EditStudyGroupNoticeMessageNtf& notice) {
    Texts::limit(notice.message, LongestMessage);
    Texts::requireShowable(notice.message, Texts::Lines::Many);
    call.db.run("UPDATE study_groups SET notice = ? WHERE id = ?", notice.message, ledGroup(call).id);
}

void editIntroduction(Call& call, const EditStudyGroupIntroduceMessageNtf& notice) {
    Texts::limit(notice.message, LongestMessage);
    Texts::requireShowable(notice.message, Texts::Lines::Many);
    call.db.run("UPDATE study_groups SET introduction = ? WHERE id = ?", notice.message, ledGroup(call).id);
}

void uploadMark(Call& call, const StudyGroupMarkUploadNtf& notice) {
    Pictures::requirePng(*notice.mark);
    // The version goes up in the same statement as the picture. It is sent with the group's
    // information, so a changed picture can be told from the one before.
    call.db.run("UPDATE study_groups SET mark = ?, photo_version = photo_version + 1 WHERE id = ?", notice.mark,
                ledGroup(call).id);
}

// The tables name items by kind, while spending needs an index: the first item of the kind is
// taken, or 0 if there is none.
int itemOfKind(ItemKind kind) {
    const auto items = ItemTable::GetItems(ItemCategory::Etc, kind);
    return items.isEmpty() ? 0 : items.first()->Index;
}

/// Takes one member extension item; without one, or without extensions left, nothing changes.
void expand(Call& call, const ExpandGroupMemberNtf&) {
    const Group group = ledGroup(call);
    // The extensions are asked about first: the || stops there, so a group at its limit does not
    // lose an item for nothing.
    if (extensionsLeft(group) <= 0 || !Items::spend(call.db, call.me().id, itemOfKind(ItemKind::ExpandGroupMember)))
        return;
    call.db.run("UPDATE study_groups SET extensions = extensions + 1 WHERE id = ?", group.id);
    // The group read above still has the old number of extensions. Counting one more on a copy
    // gives the capacity that the news should name, say 35 after an item worth 5 places on a group
    // of 30.
    Group grown = group;
    ++grown.extensions;
    addNews(call, group.id, call.me().id, "studygroup_news_capacity", {QString::number(capacityOf(grown))});
}

ExistGroupNameAck existName(Call& call, const ExistGroupNameReq& request) {
    Texts::limit(request.name, LongestMessage);
    const auto led = groupLed(call);
    // A leader's own group is excepted, so this answer matches what changeName will decide. For
    // anyone else, such as a learner choosing a name for a new group, whichever group has the name
    // counts.
    return {.exist = nameIsTakenForRename(call, request.name, led ? std::optional(led->id) : std::nullopt)};
}

/// Takes one rename item.
ChangeGroupNameAck changeName(Call& call, const ChangeGroupNameReq& request) {
    const Group group = ledGroup(call);
    // The name is settled before the item is spent, so a name that is invalid or taken costs
    // nothing.
    if (!isValidName(request.name) || nameIsTakenForRename(call, request.name, group.id))
        return {.success = false};
    // The item is taken before the row is changed: without one, the group keeps its name.
    if (!Items::spend(call.db, call.me().id, itemOfKind(ItemKind::ChangeGroupName)))
        return {.success = false};
    call.db.run("UPDATE study_groups SET name = ? WHERE id = ?", request.name, group.id);
    return {.success = true};
}

// News and rankings.

StudyGroupNewsAck news(Call& call, const StudyGroupNewsReq& request) {
    const auto own = groupOf(call, call.me().id);
    if (!own)
        return {};
    const Group& group = *own;
    QList<StudyGroupNewsItemPtr> items;
    // Pages count from 1. A lower number is answered with an empty list rather than turned into an
    // offset.
    if (request.page >= 1) {
        // Newest first. Several items can fall in the same second, as when a group is seeded, and
        // rowid then puts the later insert first.
        for (const auto& [learner, key, arguments, at] : call.db.rows<LearnerId, QString, QString, qint64>(
                 R"(SELECT learner_id, text_key, arguments, written_at FROM study_group_news WHERE group_id = ?
                    ORDER BY written_at DESC, rowid DESC LIMIT ? OFFSET ?)",
                 group.id, Society::PageSize, Society::offsetOf(request.page))) {
            const Learner* member = call.learner(learner);
            if (!member)
                continue;
            QStringList list;
            // The reverse of what addNews stored: the JSON array becomes the list of arguments in
            // the same order. They go out with the key, and the message itself stays empty.
            for (const auto& argument : QJsonDocument::fromJson(arguments.toUtf8()).array())
                list.append(argument.toString());
            items.append(std::make_shared<StudyGroupNewsItem>(
                StudyGroupNewsItem{.memberItem = Learners::memberItem(call, *member),
                                   .message = QString(),
                                   .elapseWriteTime = Society::minutesSince(at),
                                   .strIndex = key,
                                   .argList = list}));
        }
    }
    return {.newsList = items};
}

StudyGroupRankingAck_Bin weeklyRanking(Call& call, const StudyGroupRankingReq&) {
    prepare(call);
    QList<StudyGroupRankingItemPtr> items;
    // The week's points are summed by group on each request, including those of members who have
    // left. A group without points this week does not appear at all. Equal groups are ordered by
    // id.
    for (const auto& [id, points] : call.db.rows<qint64, int>(
             R"(SELECT group_id, sum(points) AS total FROM study_group_points WHERE week = ? GROUP BY group_id
                HAVING total > 0 ORDER BY total DESC, group_id LIMIT ?)",
             Weeks::thisWeek(), RankedCount)) {
        // rank is sent as 0 in each item; the order of the list and the points are what the answer
        // says about places.
        if (const auto group = groupById(call, id))
            items.append(std::make_shared<StudyGroupRankingItem>(StudyGroupRankingItem{
                .rank = 0, .weeklyContribution = points, .studyGroupInfo = baseInfo(call, *group)}));
    }
    return {.count = int(items.size()), .rankingData = PackedWriter().put(items).bytes()};
}

StudyGroupHonorRankingAck_Bin honourRanking(Call& call, const StudyGroupHonorRankingReq&) {
    prepare(call);
    QList<StudyGroupHonorRankingItemPtr> items;
    // By points of all time, then by golds; silver and bronze are shown but do not affect the
    // order. Weekly points play no part of their own, being in the total already.
    for (const qint64 id : call.db.column<qint64>(
             "SELECT id FROM study_groups WHERE total_points > 0 ORDER BY total_points DESC, gold DESC, id LIMIT ?",
             RankedCount)) {
        const auto group = groupById(call, id);
        if (!group)
            continue;
        items.append(std::make_shared<StudyGroupHonorRankingItem>(
            StudyGroupHonorRankingItem{.rank = 0,
                                       .totalContribution = group->totalPoints,
                                       .goldCount = qint16(group->gold),
                                       .silverCount = qint16(group->silver),
                                       .bronzeCount = qint16(group->bronze),
                                       .studyGroupInfo = baseInfo(call, *group)}));
    }
    return {.count = int(items.size()), .rankingData = PackedWriter().put(items).bytes()};
}

// The group's guestbook: its members write, like and comment; the leader may delete any post.

/// A text that others will read, as it will be stored; a blank one is refused, which the game never sends.
QString storable(const QString& text) {
    // Returns the text as Texts::writing gives it, so callers store this result and not what was
    // sent.
    if (auto written = Texts::writing(text, LongestMessage))
        return *std::move(written);
    throw Refusal{};
}

/// After a writing's own columns, for the learner ?1: how many like the writing `w`, whether the learner does and
/// whether the learner reported it.
#define WRITING_OPINIONS                                                                                               \
    "(SELECT count(*) FROM study_group_likes l WHERE l.writing = w.guid), "                                            \
    "EXISTS (SELECT 1 FROM study_group_likes l WHERE l.writing = w.guid AND l.learner_id = ?1), "                      \
    "EXISTS (SELECT 1 FROM study_group_reports r WHERE r.writing = w.guid AND r.reporter_id = ?1) "

/// As a learner's guestbook: only the seeded members' posts read in the reader's language.
StudyGroupGuestBookListAck_Bin guestbook(Call& call, const StudyGroupGuestBookListReq& request) {
    const auto own = groupOf(call, call.me().id);
    if (!own)
        return {};
    const Group& group = *own;
    const LanguageType language = Society::readingLanguage(call);
    QList<StudyGroupGuestBookItemPtr> items;
    QList<QByteArray> reported;
    if (request.page >= 1) {
        // ?1 is the reader, which WRITING_OPINIONS relies on, as it does on the alias w; the
        // query's own parameters therefore start at ?2. Newest first, with rowid deciding within a
        // second.
        for (const auto& [guid, writer, message, at, comments, likeCount, liked, isReported] :
             call.db.rows<QByteArray, LearnerId, QString, qint64, int, int, bool, bool>(
                 "SELECT guid, writer_id, message, written_at, "
                 "(SELECT count(*) FROM study_group_comments c WHERE c.post_guid = w.guid), " WRITING_OPINIONS
                 "FROM study_group_posts w WHERE group_id = ?2 ORDER BY written_at DESC, rowid DESC LIMIT ?3 OFFSET ?4",
                 call.me().id, group.id, Society::PageSize, Society::offsetOf(request.page))) {
            // The reported posts of this page are also listed by id beside the packed items, which
            // carry the same mark.
            if (isReported)
                reported.append(guid);
            items.append(std::make_shared<StudyGroupGuestBookItem>(
                StudyGroupGuestBookItem{.guessBookGUID = guid,
                                        .memberItem = Learners::memberItem(call, *call.learner(writer)),
                                        .message = Society::writingOf(call, writer, message, language),
                                        .elapseWriteTime = Society::minutesSince(at),
                                        .commentCount = comments,
                                        .likeCount = likeCount,
                                        .liked = liked,
                                        .reported = isReported}));
        }
    }
    return {.count = int(items.size()), .messageData = PackedWriter().put(items).bytes(), .reportedList = reported};
}

/// Only a writing of the learner's own group.
bool isInOwnGroup(Call& call, const QByteArray& post) {
    // The join matches the post's group with the reader's member row, so it is false for a post
    // that is gone, one in another group and a learner in no group alike.
    return call.db.exists(R"(SELECT 1 FROM study_group_posts p JOIN study_group_members m ON m.group_id = p.group_id
                             WHERE p.guid = ? AND m.learner_id = ?)",
                          post, call.me().id);
}

/// Only a comment on a writing of the learner's own group.
bool isCommentInOwnGroup(Call& call, const QByteArray& comment) {
    // A comment has no group of its own: it belongs to its post's, so the question is passed on
    // for the post.
    const auto post = call.db.value<QByteArray>("SELECT post_guid FROM study_group_comments WHERE guid = ?", comment);
    return post && isInOwnGroup(call, *post);
}

/// A learner who is in no group, as one expelled while writing, writes nowhere, nor edits what they wrote there.
void writePost(Call& call, const StudyGroupGuestMessageNtf& notice) {
    // The text is checked first, so a blank one is refused even if the learner is in no group; a
    // proper text from such a learner is dropped in silence.
    const QString message = storable(notice.message);
    if (const auto group = groupOf(call, call.me().id))
        call.db.run("INSERT INTO study_group_posts VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(), group->id,
                    call.me().id, message, WallClock::unixSeconds());
}

void editPost(Call& call, const StudyGroupGuestMessageModifyNtf& notice) {
    if (!isInOwnGroup(call, notice.guessBookGUID))
        return;
    // Only the writer's own post matches, so a leader may delete another's post but not reword it.
    // When it was written stays as it was.
    call.db.run("UPDATE study_group_posts SET message = ? WHERE guid = ? AND writer_id = ?", storable(notice.message),
                notice.guessBookGUID, call.me().id);
}

/// Deletes a writing by `deletion`, which takes its id and the learner's and matches it only where they may delete
/// it. One that is still there after all was not the learner's to delete: refused as forbidden.
void deleteWriting(Call& call, Sql deletion, Sql existence, const QByteArray& writing) {
    // There are three outcomes: a row went, and all is done; no row went and none is there, so it
    // was deleted before; no row went though it is there, so the learner may not delete it. The
    // second question is asked only if the first statement deleted nothing.
    if (call.db.run(deletion, writing, call.me().id) == 0 && call.db.exists(existence, writing))
        throw Refusal{Status::Forbidden};
}

/// Its writer deletes a post, or the group's leader. One deleted already changes nothing; one that the learner may not
/// delete, as by a leader who has handed the group on elsewhere while its board showed, is refused as forbidden, which
/// the game tells them of: the notice has no answer to say so in.
void deletePost(Call& call, const StudyGroupGuestMessageDeleteNtf& notice) {
    // Membership is not asked for, so a writer who has left the group can still delete what they
    // wrote there. The post's comments go by cascade, and the triggers clear the likes and report
    // marks.
    deleteWriting(call,
                  R"(DELETE FROM study_group_posts WHERE guid = ?1 AND (writer_id = ?2 OR group_id IN
                     (SELECT id FROM study_groups WHERE leader_id = ?2)))",
                  "SELECT 1 FROM study_group_posts WHERE guid = ?", notice.guessBookGUID);
}

// Repeating either wish changes nothing: a second like meets the primary key and is ignored, and
// taking back a like that is not there deletes no row. Posts and comments share the table, which
// does not check that the writing exists, so callers do that first.
void like(Call& call, const QByteArray& writing, bool isLike) {
    if (isLike)
        call.db.run("INSERT OR IGNORE INTO study_group_likes VALUES (?, ?)", writing, call.me().id);
    else
        call.db.run("DELETE FROM study_group_likes WHERE writing = ? AND learner_id = ?", writing, call.me().id);
}

void likePost(Call& call, const StudyGroupGuestBookLikeUpdateNtf& notice) {
    if (isInOwnGroup(call, notice.guessBookGUID))
        like(call, notice.guessBookGUID, notice.like);
}

void likeComment(Call& call, const StudyGroupGuestBookCommentLikeUpdateNtf& notice) {
    if (isCommentInOwnGroup(call, notice.commentGUID))
        like(call, notice.commentGUID, notice.like);
}

StudyGroupGuestBookCommentListAck comments(Call& call, const StudyGroupGuestBookCommentListReq& request) {
    QList<StudyGroupGuestBookCommentItemPtr> items;
    if (request.page >= 1 && isInOwnGroup(call, request.guestBookGUID)) {
        // Oldest first, so that comments read as a conversation, unlike the posts, whose newest
        // comes first. Again ?1 is the reader, for WRITING_OPINIONS. The message goes out as it is
        // stored.
        for (const auto& [guid, writer, message, at, likeCount, liked, isReported] :
             call.db.rows<QByteArray, LearnerId, QString, qint64, int, bool, bool>(
                 "SELECT guid, writer_id, message, written_at, " WRITING_OPINIONS
                 "FROM study_group_comments w WHERE post_guid = ?2 ORDER BY written_at, rowid LIMIT ?3 OFFSET ?4",
                 call.me().id, request.guestBookGUID, Society::PageSize, Society::offsetOf(request.page)))
            items.append(std::make_shared<StudyGroupGuestBookCommentItem>(
                StudyGroupGuestBookCommentItem{.commentGUID = guid,
                                               .memberItem = Learners::memberItem(call, *call.learner(writer)),
                                               .message = message,
                                               .elapseWriteTime = Society::minutesSince(at),
                                               .likeCount = likeCount,
                                               .liked = liked,
                                               .reported = isReported}));
    }
    return {.commentItems = items};
}

/// A comment on a post that its writer or the leader has deleted meanwhile, or by a learner expelled meanwhile, goes
/// nowhere, as a like of it does: only a member comments on a post of their group.
void writeComment(Call& call, const StudyGroupGuestBookCommentNtf& notice) {
    const QString message = storable(notice.comment);
    // Also keeps the insert below from naming a post that is gone, which its foreign key would not
    // accept.
    if (!isInOwnGroup(call, notice.guestBookGUID))
        return;
    call.db.run("INSERT INTO study_group_comments VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(),
                notice.guestBookGUID, call.me().id, message, WallClock::unixSeconds());
}

void editComment(Call& call, const StudyGroupGuestBookCommentModifyNtf& notice) {
    if (!isCommentInOwnGroup(call, notice.commentGUID))
        return;
    // Only the comment's own writer matches, and only while still in the post's group by the check
    // above.
    call.db.run("UPDATE study_group_comments SET message = ? WHERE guid = ? AND writer_id = ?",
                storable(notice.comment), notice.commentGUID, call.me().id);
}

/// Its writer deletes a comment, or the group's leader; refused as a post's deletion is.
void deleteComment(Call& call, const StudyGroupGuestBookCommentDeleteNtf& notice) {
    // The leader is the one of the group that the post belongs to, found through the post, so
    // leading some other group gives no right here.
    deleteWriting(call,
                  R"(DELETE FROM study_group_comments WHERE guid = ?1 AND (writer_id = ?2 OR post_guid IN
                     (SELECT p.guid FROM study_group_posts p JOIN study_groups g ON g.id = p.group_id
                      WHERE g.leader_id = ?2)))",
                  "SELECT 1 FROM study_group_comments WHERE guid = ?", notice.commentGUID);
}

// What other domains announce.

/// A reported writing of a group's guestbook is marked for its reporter.
void reported(Call& call, Reports::WritingReported& report) {
    // The announcement goes out for writings of other kinds as well; those are left untouched,
    // with found as it was.
    bool found = false;
    if (report.kind == u"studyGroup")
        found = call.db.exists("SELECT 1 FROM study_group_posts WHERE guid = ?", report.writing);
    else if (report.kind == u"studyGroupComment")
        found = call.db.exists("SELECT 1 FROM study_group_comments WHERE guid = ?", report.writing);
    if (!found)
        return;
    // Tells the announcer that the writing exists. A second report by the same learner still sets
    // this, while the mark below is kept only once.
    report.found = true;
    call.db.run("INSERT OR IGNORE INTO study_group_reports VALUES (?, ?)", call.me().id, report.writing);
}

/// Every profile names the learner's group; the seeded groups are there by the time that a seeded learner is shown.
void nameGroup(Call& call, MemberItem& member) {
    // Only the groups are seeded here, not the week and its medals. This runs for each member item
    // that is made, and usually ends at the first check in seedGroups.
    seedGroups(call);
    // Looked up by GUID, which is what the item carries. For a learner in no group, groupName
    // stays as it was.
    if (const auto name = call.db.value<QString>(R"(SELECT g.name FROM study_groups g
                                                   JOIN study_group_members m ON m.group_id = g.id
                                                   JOIN learners l ON l.id = m.learner_id WHERE l.guid = ?)",
                                                 member.userGUID))
        member.groupName = *name;
}

/// A profile names the group that its learner is in.
void groupOfProfile(Call& call, ThPacket::User::OtherUserInfoAck& profile) {
    // A profile without a member item has no GUID to look up.
    if (!profile.memberItem)
        return;
    if (const auto guid = call.db.value<QByteArray>(R"(SELECT g.guid FROM study_groups g
                                                      JOIN study_group_members m ON m.group_id = g.id
                                                      JOIN learners l ON l.id = m.learner_id WHERE l.guid = ?)",
                                                    profile.memberItem->userGUID))
        profile.groupGUID = *guid;
}

void flagAccount(Call& call, ThPacket::Login::AccountDataAck& account) {
    syncFlags(call, call.me().id);
    // The answer's word holds other flags too, so only the two group bits are copied into it and
    // the rest stay as they were filled in.
    Flags<UserInfoExFlag> word{quint32(*account.userInfoExFlag)};
    for (const UserInfoExFlag bit : {UserInfoExFlag::StudyGroupJoined, UserInfoExFlag::StudyGroupJoinWait})
        word.set(bit, call.me().flags.has(bit));
    account.userInfoExFlag = qint32(word.word);
}

/// What a lesson scores counts for the learner's group, this week and in all.
void contribute(Call& call, ThPacket::Answering::AnsweringResultAck& result) {
    // The learner's membership at this moment decides which group gains, so points earned before a
    // change of group stay with the former one.
    const int points = result.takeAnsweringScore;
    const auto group =
        call.db.value<qint64>("SELECT group_id FROM study_group_members WHERE learner_id = ?", call.me().id);
    if (!group || points <= 0)
        return;
    // One row for each group, learner and week, which later lessons add to: scores of 30 and then
    // 20 leave 50 in it.
    call.db.run(R"(INSERT INTO study_group_points VALUES (?, ?, ?, ?)
                   ON CONFLICT (group_id, learner_id, week) DO UPDATE SET points = points + excluded.points)",
                *group, call.me().id, Weeks::thisWeek(), points);
    // Kept beside the weekly rows, since the capacity and the honour ranking read the total. Both
    // statements add the same number, so the total and the rows grow together.
    call.db.run("UPDATE study_groups SET total_points = total_points + ? WHERE id = ?", points, *group);
}

/// A leader with members hands the group over before the account goes; a group of one goes with it.
void refuseWithdrawal(Call& call, ThPacket::Login::MemberLeaveAck& ack) {
    // Acts only on a withdrawal that would go ahead; a refusal decided elsewhere keeps its own
    // reason.
    if (ack.result != Result::MemberLeave::Success)
        return;
    const auto group = groupOf(call, call.me().id);
    // leader_id cascades from the learner's row, so without this the account would take the whole
    // group and everyone's membership with it. The leader counts as 1, so a group of one does not
    // hold the account back.
    if (group && group->leader == call.me().id && memberCount(call, group->id) > 1)
        ack.result = Result::MemberLeave::NeedStudyGroupLeaderDelegate;
}

/// ".../GroupPhoto/<size>/<id>.png"; the one stored mark serves every size.
std::optional<Page> mark(Call& call, const PageRequest& request) {
    // A group without a picture and an unknown id both give no value, so they are answered alike.
    return Pictures::pageOf(call.db.value<QByteArray>(
        "SELECT mark FROM study_groups WHERE guid = ? AND mark IS NOT NULL", Pictures::idInAddress(request)));
}

/// An older server stored what the seeded members studied each week without adding it to their group's total; the
/// groups have it now. A new file has no points yet when this runs, and adds each seeded week as it comes.
void countSeededWeeksOfAnOlderServer(Database& db) {
    // The query below joins society, so without that table it could not run, and there would be no
    // seeded learners to count.
    if (!db.hasTable("society"))
        return;
    // This adds to the total rather than setting it, so running it a second time would count the
    // same weeks twice. Only weeks marked as seeded and learners in society are taken. coalesce
    // matters here: a group without such points would otherwise get NULL, which the column does
    // not allow.
    db.run(R"(UPDATE study_groups SET total_points = total_points +
                  (SELECT coalesce(sum(p.points), 0) FROM study_group_points p
                   JOIN society s ON s.learner_id = p.learner_id
                   JOIN study_group_weeks w ON w.week = p.week AND w.seeded = 1
                   WHERE p.group_id = study_groups.id))");
}

} // namespace

void serveStudyGroups(Router& router) {
    // The order matters: the indexes, the rebuilt points table and the triggers need the tables
    // that the first step creates, and the last step reads the rebuilt points table under its
    // final name.
    router.tables("StudyGroups",
                  {Tables, Pages, PointsOutliveTheirMember, MarksGoWithTheirWriting, &countSeededWeeksOfAnOlderServer});
    router.on(&joinState, Router::Changes);
    // Grants is given to the three operations that spend something of the learner's: gold keys
    // here, an item in expand and in changeName.
    router.on(&create, Router::Grants);
    router.on(&join, Router::Changes);
    router.on(&cancelJoin, Router::Changes);
    router.on(&leave, Router::Changes);
    router.on(&deleteGroup, Router::Changes);
    router.on(&recommend, Router::Changes);
    // Handlers without a second argument are those that neither call prepare nor change groups
    // themselves.
    router.on(&joinWait);
    router.on(&myGroup, Router::Changes);
    router.on(&otherGroup, Router::Changes);
    router.on(&members);
    router.on(&search, Router::Changes);
    router.on(&adminInfo);
    router.on(&joinRequests);
    router.on(&adminMembers);
    router.on(&admit, Router::Changes);
    router.on(&expel, Router::Changes);
    router.on(&delegate, Router::Changes);
    router.on(&changeReview, Router::Changes);
    router.on(&editNotice, Router::Changes);
    router.on(&editIntroduction, Router::Changes);
    router.on(&uploadMark, Router::Changes);
    router.on(&expand, Router::Grants);
    router.on(&existName);
    router.on(&changeName, Router::Grants);
    router.on(&news);
    router.on(&weeklyRanking, Router::Changes);
    router.on(&honourRanking, Router::Changes);
    router.on(&guestbook);
    router.on(&writePost, Router::Changes);
    router.on(&editPost, Router::Changes);
    router.on(&deletePost, Router::Changes);
    router.on(&likePost, Router::Changes);
    router.on(&comments);
    router.on(&writeComment, Router::Changes);
    router.on(&editComment, Router::Changes);
    router.on(&deleteComment, Router::Changes);
    router.on(&likeComment, Router::Changes);
    // Unlike the operations above, these handlers receive an object that is being put together or
    // announced elsewhere and fill in or change their part of it.
    router.when(&reported);
    router.when(&nameGroup);
    router.when(&flagAccount);
    router.when(&groupOfProfile);
    router.when(&contribute);
    router.when(&refuseWithdrawal);
    // The address begins with the folder of the edition being served, so each edition has its own
    // pictures path.
    router.page("/content/" + AppConfig::editionFolder(AppConfig::Instance().AppType) + "/GroupPhoto/", &mark);
}

} // namespace Server
