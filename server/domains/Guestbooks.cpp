// Guestbooks: what visitors write on a learner's profile, the comments on it, and reports of writings.

#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "protocol/Board.h"
#include "protocol/PackedWriter.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/social/Reports.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Board;

constexpr Sql Tables = R"(
    CREATE TABLE guestbook_posts (
        guid BLOB NOT NULL UNIQUE,
        owner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        writer_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL,
        written_at INTEGER NOT NULL
    );
    CREATE TABLE guestbook_comments (
        guid BLOB NOT NULL UNIQUE,
        post_guid BLOB NOT NULL REFERENCES guestbook_posts (guid) ON DELETE CASCADE,
        writer_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL,
        written_at INTEGER NOT NULL
    );
    CREATE TABLE guestbooks_seeded (
        owner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE
    );
    CREATE TABLE writing_reports (
        reporter_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        writing BLOB NOT NULL,
        kind TEXT NOT NULL,
        reason TEXT NOT NULL,
        message TEXT NOT NULL,
        PRIMARY KEY (reporter_id, writing)
    );
)";

/// A guestbook's page, and a post's comments and their count, read without a pass over everyone's.
constexpr Sql Pages = R"(
    CREATE INDEX guestbook_posts_of_owner ON guestbook_posts (owner_id, written_at);
    CREATE INDEX guestbook_comments_of_post ON guestbook_comments (post_guid, written_at);
)";

/// As long as the game's input lets them be.
constexpr int LongestPost = 80;

/// What the game's report popup offers, and the kinds of writing it names.
constexpr std::array<const char*, 7> Reasons{"Word", "Blame", "Bad", "AD", "Repeat", "Violation", "Etc"};
constexpr std::array<const char*, 6> Kinds{"board",        "studyGroup",        "guestBook",
                                           "boardComment", "studyGroupComment", "guestBookComment"};

bool isOneOf(const auto& names, const QString& name) {
    return std::ranges::any_of(names, [&](const char* known) { return name == QLatin1StringView(known); });
}

/// What the seeded learners write in each other's guestbooks, and in a newcomer's; each reader reads it in their own
/// language.
constexpr std::array<const char*, 6> SeededPosts{"Nice to meet you! Let's keep our streaks going.",
                                                 "Your avatar looks great :)",
                                                 "See you in the friend room!",
                                                 "Thanks for the card yesterday.",
                                                 "How many cards did you study today?",
                                                 "Good luck with the weekly ranking!"};

void insertPost(Call& call, LearnerId owner, LearnerId writer, const QString& message, qint64 at) {
    call.db.run("INSERT INTO guestbook_posts VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(), owner, writer, message,
                at);
}

/// Whether the writer may write in that guestbook. Its owner always may; others not when the owner has blocked them
/// or closed it to writing, nor, when it takes friends only, unless they are the owner's friends.
bool mayWrite(Call& call, LearnerId owner, LearnerId writer) {
    if (owner == writer)
        return true;
    const Learner* learner = call.learner(owner);
    if (!learner || !learner->options.has(UserOptionFlag::GuestBookOpen) || Society::hasBlocked(call, owner, writer))
        return false;
    return !learner->options.has(UserOptionFlag::GuestBookOnlyFriend) || Society::areFriends(call, owner, writer);
}

bool mayWrite(Call& call, LearnerId owner) {
    return mayWrite(call, owner, call.me().id);
}

/// Whether the guestbook that holds the post still takes the signed-in learner's writing; false for a post gone.
bool mayWriteOn(Call& call, const QByteArray& post) {
    const auto owner = call.db.value<LearnerId>("SELECT owner_id FROM guestbook_posts WHERE guid = ?", post);
    return owner && mayWrite(call, *owner);
}

/// A seeded learner's guestbook holds a few posts by the others; a newcomer's, a welcome. They write only where any
/// visitor could: a closed guestbook, or one kept for friends with no seeded friend, has none, and nobody whom the
/// owner blocked writes.
void seedGuestbook(Call& call, LearnerId owner) {
    if (call.db.run("INSERT OR IGNORE INTO guestbooks_seeded VALUES (?)", owner) == 0)
        return;
    const QList<LearnerId> seeded =
        call.db.column<LearnerId>("SELECT learner_id FROM society WHERE learner_id != ? ORDER BY learner_id", owner);
    const qint64 now = WallClock::unixSeconds();
    const bool isSeeded = Society::mannerOf(call, owner).has_value();
    const int count = isSeeded ? 3 : 1;
    for (int post = 0; post < count; ++post) {
        // The post's own seed writes it, or where they may not, the next after them who may.
        std::optional<LearnerId> writer;
        for (qsizetype next = 0; next < seeded.size() && !writer; ++next) {
            const LearnerId id = seeded.at((owner * 7 + post * 5 + next) % seeded.size());
            if (mayWrite(call, owner, id))
                writer = id;
        }
        if (!writer)
            return;
        insertPost(call, owner, *writer, QString::fromUtf8(SeededPosts.at(size_t((owner + post) % SeededPosts.size()))),
                   now - qint64(post + 1) * 3600 * (owner % 5 + 1));
    }
}

bool hasReported(Call& call, const QByteArray& writing) {
    return call.db.exists("SELECT 1 FROM writing_reports WHERE reporter_id = ? AND writing = ?", call.me().id, writing);
}

/// Ten posts a page, the newest first. A seeded learner's post reads in the reader's language; anyone else's stays
/// as they wrote it, though it read like one of those.
GuestBookAck_Bin guestbook(Call& call, const GuestBookListReq& request) {
    Society::meet(call);
    // Null for an owner whose account has gone since their profile was opened: an empty guestbook.
    const Learner* owner = call.learner(request.userGUID);
    if (owner)
        seedGuestbook(call, owner->id);
    const LanguageType language = Society::readingLanguage(call);
    QList<GuestBookItemPtr> items;
    QList<QByteArray> reported;
    if (owner && request.page >= 1) {
        for (const auto& [guid, writer, message, at] : call.db.rows<QByteArray, LearnerId, QString, qint64>(
                 R"(SELECT guid, writer_id, message, written_at FROM guestbook_posts WHERE owner_id = ?
                    ORDER BY written_at DESC, rowid DESC LIMIT ? OFFSET ?)",
                 owner->id, Society::PageSize, Society::offsetOf(request.page))) {
            const bool isReported = hasReported(call, guid);
            if (isReported)
                reported.append(guid);
            items.append(std::make_shared<GuestBookItem>(GuestBookItem{
                .guessBookGUID = guid,
                .memberItem = Learners::memberItem(call, *call.learner(writer)),
                .message = Society::writingOf(call, writer, message, language),
                .elapseWriteTime = Society::minutesSince(at),
                .commentCount =
                    *call.db.value<int>("SELECT count(*) FROM guestbook_comments WHERE post_guid = ?", guid),
                .reported = isReported,
                .isGM = false}));
        }
    }
    return {.count = int(items.size()),
            .messageData = PackedWriter().put(items).bytes(),
            .gmList = QList<QByteArray>{},
            .reportedList = reported};
}

/// A visitor whom the guestbook does not take writing from, because its owner blocked them, closed it, keeps it for
/// friends or has deleted their account, writes nothing in it; their game goes on.
void writePost(Call& call, const GuestMessageNtf& notice) {
    const Learner* owner = call.learner(notice.userGUID);
    const auto message = Texts::writing(notice.message, LongestPost);
    if (!message)
        throw Refusal{};
    if (owner && mayWrite(call, owner->id))
        insertPost(call, owner->id, call.me().id, *message, WallClock::unixSeconds());
}

/// A writer edits their own post, where the guestbook still takes their writing.
void editPost(Call& call, const GuestMessageModifyNtf& notice) {
    const auto message = Texts::writing(notice.message, LongestPost);
    if (!message)
        throw Refusal{};
    if (!mayWriteOn(call, notice.guessBookGUID))
        return;
    call.db.run("UPDATE guestbook_posts SET message = ? WHERE guid = ? AND writer_id = ?", *message,
                notice.guessBookGUID, call.me().id);
}

/// Its writer deletes a post, or the owner of the guestbook.
void deletePost(Call& call, const GuestMessageDeleteNtf& notice) {
    const LearnerId me = call.me().id;
    call.db.run("DELETE FROM guestbook_posts WHERE guid = ? AND (writer_id = ? OR owner_id = ?)", notice.guessBookGUID,
                me, me);
}

/// Ten comments a page, the oldest first.
GuestBookCommentListAck comments(Call& call, const GuestBookCommentListReq& request) {
    QList<GuestBookCommentItemPtr> items;
    if (request.page >= 1) {
        for (const auto& [guid, writer, message, at] : call.db.rows<QByteArray, LearnerId, QString, qint64>(
                 R"(SELECT guid, writer_id, message, written_at FROM guestbook_comments WHERE post_guid = ?
                    ORDER BY written_at, rowid LIMIT ? OFFSET ?)",
                 request.guestBookGUID, Society::PageSize, Society::offsetOf(request.page)))
            items.append(std::make_shared<GuestBookCommentItem>(
                GuestBookCommentItem{.commentGUID = guid,
                                     .memberItem = Learners::memberItem(call, *call.learner(writer)),
                                     .message = message,
                                     .elapseWriteTime = Society::minutesSince(at),
                                     .reported = hasReported(call, guid),
                                     .isGM = false}));
    }
    return {.commentItems = items};
}

/// A comment on a post deleted meanwhile, or in a guestbook that no longer takes the visitor's writing, goes nowhere.
void writeComment(Call& call, const GuestBookCommentNtf& notice) {
    const auto message = Texts::writing(notice.comment, LongestPost);
    if (!message)
        throw Refusal{};
    if (!mayWriteOn(call, notice.guestBookGUID))
        return;
    call.db.run("INSERT INTO guestbook_comments VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(), notice.guestBookGUID,
                call.me().id, *message, WallClock::unixSeconds());
}

/// As a post, where the guestbook still takes the writer's writing.
void editComment(Call& call, const GuestBookCommentModifyNtf& notice) {
    const auto message = Texts::writing(notice.comment, LongestPost);
    if (!message)
        throw Refusal{};
    const auto owner = call.db.value<LearnerId>(
        "SELECT p.owner_id FROM guestbook_comments c JOIN guestbook_posts p ON p.guid = c.post_guid WHERE c.guid = ?",
        notice.commentGUID);
    if (!owner || !mayWrite(call, *owner))
        return;
    call.db.run("UPDATE guestbook_comments SET message = ? WHERE guid = ? AND writer_id = ?", *message,
                notice.commentGUID, call.me().id);
}

/// Its writer deletes a comment, or the owner of the guestbook.
void deleteComment(Call& call, const GuestBookCommentDeleteNtf& notice) {
    const LearnerId me = call.me().id;
    call.db.run(R"(DELETE FROM guestbook_comments WHERE guid = ? AND (writer_id = ? OR post_guid IN
                   (SELECT guid FROM guestbook_posts WHERE owner_id = ?)))",
                notice.commentGUID, me, me);
}

/// A learner reports a writing once, for one of the reasons offered; a second report of it changes nothing, nor does a
/// report of a writing that is gone. The writing comes back marked as reported to them.
void report(Call& call, const BoardReportNtf& notice) {
    if (notice.boardGUID->isEmpty() || !isOneOf(Reasons, notice.reasonType) || !isOneOf(Kinds, notice.type))
        throw Refusal{};
    Texts::limit(notice.message, LongestPost);
    bool found = false;
    if (*notice.type == u"guestBook")
        found = call.db.exists("SELECT 1 FROM guestbook_posts WHERE guid = ?", notice.boardGUID);
    else if (*notice.type == u"guestBookComment")
        found = call.db.exists("SELECT 1 FROM guestbook_comments WHERE guid = ?", notice.boardGUID);
    else {
        Reports::WritingReported reported{.kind = notice.type, .writing = notice.boardGUID};
        call.announce(reported);
        found = reported.found;
    }
    if (!found)
        return;
    call.db.run("INSERT OR IGNORE INTO writing_reports VALUES (?, ?, ?, ?, ?)", call.me().id, notice.boardGUID,
                notice.type, notice.reasonType, notice.message);
}

} // namespace

void serveGuestbooks(Router& router) {
    router.tables("Guestbooks", {Tables, Pages});
    router.on(&guestbook, Router::Changes);
    router.on(&writePost, Router::Changes);
    router.on(&editPost, Router::Changes);
    router.on(&deletePost, Router::Changes);
    router.on(&comments);
    router.on(&writeComment, Router::Changes);
    router.on(&editComment, Router::Changes);
    router.on(&deleteComment, Router::Changes);
    router.on(&report, Router::Changes);
}

} // namespace Server
