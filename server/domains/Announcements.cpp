// What the game's team posts to every learner, in the mailbox: learners like it and comment on it, and each writer
// alone edits or deletes their comment. Home marks the mailbox while there is an announcement that the learner has
// not looked at.

#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "protocol/Board.h"
#include "protocol/PackedWriter.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/social/Reports.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Board;

// Keeps the posts, likes, comments and last-look times in four tables, and answers the game's
// requests to list, like and comment. A first look, whether at the list or through the home
// screen's mark, goes through seed, which fills an empty announcements table. The list and the
// mark then share one time per learner: opening the first page moves it on, and the mark compares
// each post's time with it. New and edited comments pass the same text check, and a report is only
// told whether its comment exists here.
constexpr Sql Tables = R"(
    CREATE TABLE announcements (
        guid BLOB PRIMARY KEY,
        author_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL,
        written INTEGER NOT NULL
    );
    CREATE TABLE announcement_likes (
        announcement BLOB NOT NULL REFERENCES announcements (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (announcement, learner_id)
    );
    CREATE TABLE announcement_comments (
        guid BLOB PRIMARY KEY,
        announcement BLOB NOT NULL REFERENCES announcements (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        comment TEXT NOT NULL,
        written INTEGER NOT NULL
    );
    CREATE INDEX announcement_comments_of ON announcement_comments (announcement, written);
)";

// One time per learner stands for all posts, so looking at the newest ones marks the older ones as
// seen too.
constexpr Sql Seen = R"(
    CREATE TABLE announcements_seen (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        seen INTEGER NOT NULL
    );
)";

constexpr int LongestComment = 200;
constexpr auto TeamName = "Lumora Team";

/// In English; each learner reads them in their own language.
struct Seeded {
    const char* message;
    int minutesAgo;
};
constexpr std::array SeededAnnouncements{
    Seeded{"Welcome to Lumora! Study a card a day, and your friends will see how you are doing.", 60 * 24 * 3},
    Seeded{"New this week: the study board. Ask about a sentence, or share how you study.", 60 * 5},
};

/// The team's posts are there from the first time anyone looks.
void seed(Call& call) {
    // Any row at all stops the seeding, so repeated calls add no second team account and no second
    // set of posts.
    if (call.db.exists("SELECT 1 FROM announcements"))
        return;
    // Each post needs an author among the learners, so the account has to come before the inserts
    // that use its id.
    Learner& team = Learners::create(call, CountryType::Global);
    // When a learner already holds the team's name, the new account keeps whatever name it was
    // created with, and the posts are still written.
    if (!Learners::findByNickname(call.db, QString::fromLatin1(TeamName)))
        team.nickname = QString::fromLatin1(TeamName);
    team.flags.set(UserInfoExFlag::NeedGenderNickname, false);
    // Times are stored in seconds, so the 300 minutes of the second post put it 18000 seconds
    // back. The first, at 4320 minutes, lies 259200 seconds back and is listed after it.
    for (const Seeded& post : SeededAnnouncements)
        call.db.run("INSERT INTO announcements VALUES (?, ?, ?, ?)", ObjectIdUtil::generate(), team.id,
                    QString::fromUtf8(post.message), WallClock::unixSeconds() - post.minutesAgo * 60);
}

PushMessageListAck_Bin announcements(Call& call, const PushMessageListReq& request) {
    seed(call);
    // Later pages leave the time as it is. The learner is the table's primary key, so the replace
    // keeps a single row for each.
    if (request.page <= 1)
        call.db.run("INSERT OR REPLACE INTO announcements_seen VALUES (?, ?)", call.me().id, WallClock::unixSeconds());
    const LanguageType language = Society::readingLanguage(call);
    QList<PushMessageItem> items;
    // Likes and comments are counted in subqueries of their own, because joining both tables would
    // multiply them: 3 likes and 2 comments would give 6 rows. Posts of the same second fall back
    // on rowid, which keeps their order fixed from page to page.
    for (const auto& [guid, author, message, written, likes, liked, comments] :
         call.db.rows<QByteArray, LearnerId, QString, qint64, int, bool, int>(
             R"(SELECT guid, author_id, message, written,
                    (SELECT count(*) FROM announcement_likes l WHERE l.announcement = a.guid),
                    EXISTS (SELECT 1 FROM announcement_likes l WHERE l.announcement = a.guid AND l.learner_id = ?1),
                    (SELECT count(*) FROM announcement_comments c WHERE c.announcement = a.guid)
                FROM announcements a ORDER BY written DESC, rowid DESC LIMIT ?2 OFFSET ?3)",
             call.me().id, Society::PageSize, Society::offsetOf(request.page))) {
        // A post whose writer can't be found is still listed, with no member item.
        const Learner* writer = call.learner(author);
        items.append({.messageGUID = guid,
                      .memberItem = writer ? Learners::memberItem(call, *writer) : nullptr,
                      .message = Society::inLanguage(message, language),
                      .likeCount = likes,
                      .commentCount = comments,
                      .liked = liked,
                      .elapseWriteTime = Society::minutesSince(written)});
    }
    // The count is that of this page, not of all announcements.
    return {.count = int(items.size()), .messageData = PackedWriter().put(items).bytes()};
}

void like(Call& call, const PushMessageLikeUpdateNtf& notice) {
    // Selecting the guid from announcements makes a like of an unknown post insert nothing; OR
    // IGNORE would not cover a broken foreign key. It does cover a like sent twice, which meets
    // the primary key. Taking back a like that isn't there deletes nothing.
    if (notice.like)
        call.db.run("INSERT OR IGNORE INTO announcement_likes SELECT guid, ? FROM announcements WHERE guid = ?",
                    call.me().id, notice.pushMessageGUID);
    else
        call.db.run("DELETE FROM announcement_likes WHERE announcement = ? AND learner_id = ?", notice.pushMessageGUID,
                    call.me().id);
}

/// The oldest first.
PushMessageCommentListAck_Bin comments(Call& call, const PushMessageCommentListReq& request) {
    QList<PushMessageCommentItem> items;
    // The index on announcement and written serves both the filter and the order. An unknown
    // announcement gives an empty page. Unlike the posts, comments go out in the words they were
    // written in.
    for (const auto& [guid, author, comment, written] : call.db.rows<QByteArray, LearnerId, QString, qint64>(
             "SELECT guid, learner_id, comment, written FROM announcement_comments WHERE announcement = ? "
             "ORDER BY written, rowid LIMIT ? OFFSET ?",
             request.pushMessageGUID, Society::PageSize, Society::offsetOf(request.page))) {
        const Learner* writer = call.learner(author);
        items.append({.commentGUID = guid,
                      .memberItem = writer ? Learners::memberItem(call, *writer) : nullptr,
                      .message = comment,
                      .elapseWriteTime = Society::minutesSince(written)});
    }
    return {.count = int(items.size()), .commentData = PackedWriter().put(items).bytes()};
}

// Gives the trimmed text, or nothing when only white space was sent, which callers take as nothing
// to do. Both checks get the text as it came, before trimming.
std::optional<QString> commentText(const ThPacket::Field<QString>& text) {
    Texts::limit(*text, LongestComment);
    Texts::requireShowable(*text, Texts::Lines::Many);
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

void comment(Call& call, const PushMessageCommentNtf& notice) {
    const auto text = commentText(notice.comment);
    // The announcement may be gone by the time the comment arrives. Looking first drops such a
    // comment quietly, where the insert would run into the foreign key.
    if (text && call.db.exists("SELECT 1 FROM announcements WHERE guid = ?", notice.pushMessageGUID))
        call.db.run("INSERT INTO announcement_comments VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(),
                    notice.pushMessageGUID, call.me().id, *text, WallClock::unixSeconds());
}

void modifyComment(Call& call, const PushMessageCommentModifyNtf& notice) {
    // A blank edit leaves the old comment standing rather than emptying it. The time of writing
    // isn't touched, so an edited comment keeps its age and its place in the list. The learner's
    // id in the condition makes an edit of someone else's comment match no row.
    if (const auto text = commentText(notice.comment))
        call.db.run("UPDATE announcement_comments SET comment = ? WHERE guid = ? AND learner_id = ?", *text,
                    notice.commentGUID, call.me().id);
}

void deleteComment(Call& call, const PushMessageCommentDeleteNtf& notice) {
    call.db.run("DELETE FROM announcement_comments WHERE guid = ? AND learner_id = ?", notice.commentGUID,
                call.me().id);
}

/// A learner's comment under an announcement is reported as a board's comment; the report is kept with the others.
void reported(Call& call, Reports::WritingReported& report) {
    // Only ever sets the flag, so a comment not found here leaves standing what the report already
    // says.
    if (report.kind == u"boardComment" &&
        call.db.exists("SELECT 1 FROM announcement_comments WHERE guid = ?", report.writing))
        report.found = true;
}

void markNew(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& info) {
    // Home may be opened before the mailbox ever is, and without the seeding here there would be
    // no post to mark.
    seed(call);
    // A learner with no row counts as having looked at time 0, so the seeded posts are new to
    // them. With a look at 1000, a post written at 1001 brings the mark back.
    info.existNewNotice =
        call.db.exists("SELECT 1 FROM announcements WHERE written > coalesce((SELECT seen FROM announcements_seen "
                       "WHERE learner_id = ?), 0)",
                       call.me().id);
}

} // namespace

void serveAnnouncements(Router& router) {
    router.tables("Announcements", {Tables, Seen});
    // These two answer no request of their own: each is handed a message by reference and fills in
    // one field of it.
    router.when(&markNew);
    router.when(&reported);
    router.on(&announcements);
    router.on(&like, Router::Changes);
    router.on(&comments);
    router.on(&comment, Router::Changes);
    router.on(&modifyComment, Router::Changes);
    router.on(&deleteComment, Router::Changes);
}

} // namespace Server
