// What learners write for each other: the study board's three topics, and each card's board of questions, which
// every learner reads, searches, likes and comments on; and beside them each learner's own memos on a card. Each
// writer alone edits or deletes what they wrote. A post that holds a banned word is refused.

#include "protocol/Board.h"
#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "protocol/Answering.h"
#include "protocol/PackedWriter.h"
#include "protocol/UserCard.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/content/Courses.h"
#include "server/lessons/OpenLesson.h"
#include "server/social/Reports.h"
#include "server/social/Society.h"
#include "tables/BannedWordTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Server {
namespace {

using namespace ThPacket::UserCard;
using namespace ThPacket::Board;
using PreCheck = ThPacket::PacketResult::PreCheckBoardPost;

constexpr Sql Tables = R"(
    CREATE TABLE card_memos (
        guid BLOB PRIMARY KEY,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        card INTEGER NOT NULL,
        memo TEXT NOT NULL,
        written INTEGER NOT NULL
    );
    CREATE INDEX card_memos_of_card ON card_memos (learner_id, course, card);
    CREATE TABLE card_posts (
        guid BLOB PRIMARY KEY,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        board INTEGER NOT NULL,
        course INTEGER NOT NULL,
        card INTEGER NOT NULL,
        message TEXT NOT NULL,
        written INTEGER NOT NULL
    );
    CREATE INDEX card_posts_of_card ON card_posts (board, course, card);
    CREATE TABLE card_board_authors (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        name TEXT NOT NULL UNIQUE
    );
    CREATE TABLE seeded_card_boards (
        course INTEGER NOT NULL,
        card INTEGER NOT NULL,
        PRIMARY KEY (course, card)
    );
)";

/// Which posts and comments of the card boards each learner has reported.
constexpr Sql ReportsTaken = R"(
    CREATE TABLE card_post_reports (
        post BLOB NOT NULL REFERENCES card_posts (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (post, learner_id)
    );
    CREATE TABLE card_comment_reports (
        comment BLOB NOT NULL REFERENCES card_post_comments (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (comment, learner_id)
    );
)";

/// Likes and comments on the posts of the card boards.
constexpr Sql Reactions = R"(
    CREATE TABLE card_post_likes (
        post BLOB NOT NULL REFERENCES card_posts (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (post, learner_id)
    );
    CREATE TABLE card_post_comments (
        guid BLOB PRIMARY KEY,
        post BLOB NOT NULL REFERENCES card_posts (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        comment TEXT NOT NULL,
        written INTEGER NOT NULL
    );
    CREATE INDEX card_post_comments_of_post ON card_post_comments (post, written);
    CREATE TABLE card_comment_likes (
        comment BLOB NOT NULL REFERENCES card_post_comments (guid) ON DELETE CASCADE,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (comment, learner_id)
    );
)";

/// The topics of the study board on which the seeded learners have posted.
constexpr Sql StudyBoard = R"(
    CREATE TABLE seeded_topics (board INTEGER PRIMARY KEY);
    CREATE INDEX card_posts_of_writer ON card_posts (learner_id, written);
    CREATE INDEX card_post_comments_of_writer ON card_post_comments (learner_id, written);
)";

constexpr int PageSize = 10;
constexpr int LongestSearch = 15;
constexpr int MaxCommentLength = 200;
constexpr int MaxMemoLength = 200;
constexpr int MaxPostLength = 400;
constexpr int MaxMemosOfCard = 100;
/// Between two posts of one learner.
constexpr int PostDelaySeconds = 10;

/// What the seeded learners ask on every card's board, how long ago, and how many of the others liked it. They ask
/// in the language that the edition's learners write: those learning English ask in Korean and Japanese, those
/// learning Korean in English.
struct SeededQuestion {
    const char* author;
    const char* message;
    int minutesAgo;
    int likes;
};
constexpr std::array SeededQuestionsOnEnglish{
    SeededQuestion{"Mirae", "처음 만난 사람에게 더 공손하게 말하려면 어떻게 바꾸면 되나요?", 60 * 26, 4},
    SeededQuestion{"Haruto", "ここで名詞の前に冠詞がないのはなぜですか？", 95, 0},
};
constexpr std::array SeededQuestionsOnKorean{
    SeededQuestion{"Mirae", "Can I say this more politely to someone I have just met?", 60 * 26, 4},
    SeededQuestion{"Haruto", "Would I change the ending when I say this to a friend?", 95, 0},
};
constexpr std::array SeededLikers{"Haruto", "Ines", "Tomas", "Yuna"};

int minutesSince(qint64 written) {
    return int(std::max<qint64>(0, WallClock::unixSeconds() - written) / 60);
}

using Society::offsetOf; // beyond an int's reach for a page that no list has

LearnerId authorOf(Call& call, const QString& name) {
    if (const auto id = call.db.value<LearnerId>("SELECT learner_id FROM card_board_authors WHERE name = ?", name))
        return *id;
    Learner& learner = Learners::create(call, CountryType::Global);
    if (!Learners::findByNickname(call.db, name))
        learner.nickname = name;
    learner.flags.set(UserInfoExFlag::NeedGenderNickname, false);
    call.db.run("INSERT INTO card_board_authors VALUES (?, ?)", learner.id, name);
    return learner.id;
}

/// The first time anyone opens a card's board, the seeded learners have asked on it already.
void seedBoard(Call& call, ContentsType course, int card) {
    if (!Courses::of(call).holds(course, card) ||
        call.db.run("INSERT OR IGNORE INTO seeded_card_boards VALUES (?, ?)", course, card) == 0)
        return;
    for (const SeededQuestion& question :
         AppConfig::isKoreanEdition() ? SeededQuestionsOnKorean : SeededQuestionsOnEnglish) {
        const QByteArray post = ObjectIdUtil::generate();
        call.db.run("INSERT INTO card_posts VALUES (?, ?, ?, ?, ?, ?, ?)", post,
                    authorOf(call, QString::fromLatin1(question.author)), BoardType::StudyInCard, course, card,
                    QString::fromUtf8(question.message), WallClock::unixSeconds() - question.minutesAgo * 60);
        for (const char* liker : std::span(SeededLikers).first(size_t(question.likes)))
            call.db.run("INSERT INTO card_post_likes VALUES (?, ?)", post, authorOf(call, QString::fromLatin1(liker)));
    }
}

/// What the seeded learners wrote on each topic of the study board, the newest last; each reader reads it in their
/// own language.
struct SeededPost {
    BoardType board;
    const char* message;
    int minutesAgo;
};
constexpr std::array SeededPosts{
    SeededPost{BoardType::Study, "How do you remember the words of a card for more than a day?", 60 * 30},
    SeededPost{BoardType::Study, "Saying the sentence out loud three times helps me a lot.", 60 * 8},
    SeededPost{BoardType::Study, "Is it better to study in the morning or at night?", 50},
    SeededPost{BoardType::Play, "Who wants to race in the word quiz this week?", 60 * 20},
    SeededPost{BoardType::Play, "My best combo today was 12!", 70},
    SeededPost{BoardType::Free, "Good morning from Seoul, everyone.", 60 * 12},
    SeededPost{BoardType::Free, "Which course are you all taking now?", 40},
};

bool isTopic(BoardType board) {
    return board == BoardType::Study || board == BoardType::Play || board == BoardType::Free;
}

void seedTopic(Call& call, BoardType board) {
    if (call.db.exists("SELECT 1 FROM seeded_topics WHERE board = ?", board))
        return;
    Society::meet(call);
    call.db.run("INSERT INTO seeded_topics VALUES (?)", board);
    const QList<LearnerId> writers = call.db.column<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id");
    int turn = 0;
    for (const SeededPost& post : SeededPosts) {
        if (post.board != board || writers.isEmpty())
            continue;
        call.db.run("INSERT INTO card_posts VALUES (?, ?, ?, ?, ?, ?, ?)", ObjectIdUtil::generate(),
                    writers.at((3 * turn++ + int(board)) % writers.size()), board, ContentsType::None, 0,
                    QString::fromUtf8(post.message), WallClock::unixSeconds() - post.minutesAgo * 60);
    }
}

int memoCount(Call& call, ContentsType course, int card) {
    return *call.db.value<int>("SELECT count(*) FROM card_memos WHERE learner_id = ? AND course = ? AND card = ?",
                               call.me().id, course, card);
}

int questionCount(Call& call, ContentsType course, int card) {
    seedBoard(call, course, card);
    return *call.db.value<int>("SELECT count(*) FROM card_posts WHERE board = ? AND course = ? AND card = ?",
                               BoardType::StudyInCard, course, card);
}

CardDetailInfoAck cardDetail(Call& call, const CardDetailInfoReq& request) {
    return {.questionCount = questionCount(call, request.contentsType, request.cardIndex),
            .memoCount = memoCount(call, request.contentsType, request.cardIndex)};
}

/// A lesson's result counts what is written about its card, for the badges of the result's buttons.
void countNotes(Call& call, ThPacket::Answering::AnsweringResultAck& result) {
    const OpenLesson lesson = OpenLesson::load(call);
    result.memoCount = memoCount(call, lesson.course, lesson.card);
    result.questionCount = questionCount(call, lesson.course, lesson.card);
}

/// The newest first. A page past the last is empty.
CardMemoListAck_Bin memos(Call& call, const CardMemoListReq& request) {
    QList<CardMemoItem> items;
    for (const auto& [guid, memo, written] : call.db.rows<QByteArray, QString, qint64>(
             "SELECT guid, memo, written FROM card_memos WHERE learner_id = ? AND course = ? AND card = ? "
             "ORDER BY written DESC, rowid DESC LIMIT ? OFFSET ?",
             call.me().id, request.contentsType, request.cardIndex, PageSize, offsetOf(request.page))) {
        items.append({.memoGUID = guid, .memo = memo, .elapseWriteTime = minutesSince(written)});
    }
    return {.count = int(items.size()), .memoData = PackedWriter().put(items).bytes()};
}

/// A card that holds its most memos takes no more: the notice has no answer to say so in, so it is refused as
/// forbidden, which the game tells the learner of, keeping what they wrote.
void postMemo(Call& call, const CardMemoPostingNtf& notice) {
    Texts::limit(*notice.memo, MaxMemoLength);
    if (!Courses::of(call).holds(notice.contentsType, notice.cardIndex))
        throw Refusal{};
    const QString memo = notice.memo->trimmed();
    if (memo.isEmpty())
        return;
    if (memoCount(call, notice.contentsType, notice.cardIndex) >= MaxMemosOfCard)
        throw Refusal{Status::Forbidden};
    call.db.run("INSERT INTO card_memos VALUES (?, ?, ?, ?, ?, ?)", ObjectIdUtil::generate(), call.me().id,
                notice.contentsType, notice.cardIndex, memo, WallClock::unixSeconds());
}

/// Only the learner's own memo changes.
void modifyMemo(Call& call, const CardMemoModifyNtf& notice) {
    Texts::limit(*notice.memo, MaxMemoLength);
    const QString memo = notice.memo->trimmed();
    if (!memo.isEmpty())
        call.db.run("UPDATE card_memos SET memo = ? WHERE guid = ? AND learner_id = ?", memo, notice.memoGUID,
                    call.me().id);
}

void deleteMemo(Call& call, const CardMemoDeleteNtf& notice) {
    call.db.run("DELETE FROM card_memos WHERE guid = ? AND learner_id = ?", notice.memoGUID, call.me().id);
}

/// The columns of a post as a list shows it, for the learner ?1.
#define POST_COLUMNS                                                                                                   \
    "guid, learner_id, message, written, "                                                                             \
    "(SELECT count(*) FROM card_post_comments c WHERE c.post = p.guid), "                                              \
    "(SELECT count(*) FROM card_post_likes l WHERE l.post = p.guid), "                                                 \
    "EXISTS (SELECT 1 FROM card_post_likes l WHERE l.post = p.guid AND l.learner_id = ?1), "                           \
    "EXISTS (SELECT 1 FROM card_post_reports r WHERE r.post = p.guid AND r.learner_id = ?1) "

/// A seeded learner's post reads in the reader's language; anyone else's stays as they wrote it, though it read like
/// one of those.
QList<BoardItemInPacket> postsOf(Call& call, const auto& rows) {
    const LanguageType language = Society::readingLanguage(call);
    QList<BoardItemInPacket> items;
    for (const auto& [guid, author, message, written, comments, likes, liked, reported] : rows) {
        const Learner* writer = call.learner(author);
        items.append({.boardGUID = guid,
                      .memberItem = writer ? Learners::memberItem(call, *writer) : nullptr,
                      .message = Society::writingOf(call, author, message, language),
                      .commentCount = comments,
                      .likeCount = likes,
                      .liked = liked,
                      .reported = reported,
                      .elapseWriteTime = minutesSince(written)});
    }
    return items;
}

/// A card's board, or a topic of the study board; other boards are not kept here, and give empty pages.
BoardListAck_Bin boardPosts(Call& call, const BoardListReq& request) {
    const BoardType board = request.boardType;
    const bool onCard = board == BoardType::StudyInCard;
    if (!onCard && !isTopic(board))
        return {.count = 0, .messageData = QByteArray()};
    if (onCard)
        seedBoard(call, request.contentsType, request.cardIndex);
    else
        seedTopic(call, board);
    const auto rows = call.db.rows<QByteArray, LearnerId, QString, qint64, int, int, bool, bool>(
        "SELECT " POST_COLUMNS "FROM card_posts p WHERE board = ?2 AND course = ?3 AND card = ?4 "
        "ORDER BY written DESC, rowid DESC LIMIT ?5 OFFSET ?6",
        call.me().id, board, onCard ? *request.contentsType : ContentsType::None, onCard ? *request.cardIndex : 0,
        PageSize, offsetOf(request.page));
    const QList<BoardItemInPacket> items = postsOf(call, rows);
    return {.count = int(items.size()), .messageData = PackedWriter().put(items).bytes()};
}

/// Everything the learner wrote, on any board, the newest first.
MyPostListAck myPosts(Call& call, const MyPostListReq& request) {
    MyPostListAck ack{.messageItems = {}};
    for (const BoardItemInPacket& item :
         postsOf(call, call.db.rows<QByteArray, LearnerId, QString, qint64, int, int, bool, bool>(
                           "SELECT " POST_COLUMNS "FROM card_posts p WHERE learner_id = ?1 "
                           "ORDER BY written DESC, rowid DESC LIMIT ?2 OFFSET ?3",
                           call.me().id, PageSize, offsetOf(request.page))))
        ack.messageItems.edit().append(std::make_shared<BoardItemInPacket>(item));
    return ack;
}

/// The posts that the learner commented on, the one commented on last first.
MyBoardCommentOriginListAck commentedPosts(Call& call, const MyBoardCommentOriginListReq& request) {
    MyBoardCommentOriginListAck ack{.messageItems = {}};
    for (const BoardItemInPacket& item :
         postsOf(call, call.db.rows<QByteArray, LearnerId, QString, qint64, int, int, bool, bool>(
                           "SELECT " POST_COLUMNS "FROM card_posts p JOIN (SELECT post, max(written) AS last "
                           "FROM card_post_comments WHERE learner_id = ?1 GROUP BY post) mine ON mine.post = p.guid "
                           "ORDER BY mine.last DESC, p.rowid DESC LIMIT ?2 OFFSET ?3",
                           call.me().id, PageSize, offsetOf(request.page))))
        ack.messageItems.edit().append(std::make_shared<BoardItemInPacket>(item));
    return ack;
}

QString jsonList(const QStringList& texts) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

/// The posts of a topic that hold the word, in whatever case, the newest first; "%" and "_" are no wildcards. A seeded
/// learner's post holds it if the reader sees it there, in the language in which they read it.
BoardSearchAck_Bin search(Call& call, const BoardSearchReq& request) {
    Texts::limit(*request.searchText, LongestSearch);
    const QString word = request.searchText->trimmed();
    if (word.isEmpty() || !isTopic(request.boardType))
        return {.count = 0, .messageData = QByteArray()};
    seedTopic(call, request.boardType);
    const QList<BoardItemInPacket> items =
        postsOf(call, call.db.rows<QByteArray, LearnerId, QString, qint64, int, int, bool, bool>(
                          "SELECT " POST_COLUMNS "FROM card_posts p WHERE board = ?2 AND course = 0 AND card = 0 "
                          "AND CASE WHEN message IN (SELECT value FROM json_each(?6)) "
                          "AND learner_id IN (SELECT learner_id FROM society) "
                          "THEN message IN (SELECT value FROM json_each(?7)) ELSE instr(folded(message), ?3) > 0 END "
                          "ORDER BY written DESC, rowid DESC LIMIT ?4 OFFSET ?5",
                          call.me().id, request.boardType, word.toCaseFolded(), PageSize, offsetOf(request.page),
                          jsonList(Society::seededWritings()),
                          jsonList(Society::seededWritingsHolding(word, Society::readingLanguage(call)))));
    return {.count = int(items.size()), .messageData = PackedWriter().put(items).bytes()};
}

#undef POST_COLUMNS

/// A text that others read, without its blanks at either end.
std::optional<QString> publicText(const QString& text, int longest) {
    const auto written = Texts::writing(text, longest);
    return written ? std::optional(written->trimmed()) : std::nullopt;
}

/// An edit keeps to what a new post may say.
void modifyPost(Call& call, const BoardModifyNtf& notice) {
    const auto message = publicText(notice.message, MaxPostLength);
    if (message && !BannedWordTable::IsExistBannedWord(*message))
        call.db.run("UPDATE card_posts SET message = ? WHERE guid = ? AND learner_id = ?", *message, notice.boardGUID,
                    call.me().id);
}

/// Its likes and comments go with it.
void deletePost(Call& call, const BoardDeleteNtf& notice) {
    call.db.run("DELETE FROM card_posts WHERE guid = ? AND learner_id = ?", notice.boardGUID, call.me().id);
}

/// Once each, and never one's own.
void likePost(Call& call, const BoardLikeUpdateNtf& notice) {
    call.db.run(R"(INSERT OR IGNORE INTO card_post_likes SELECT guid, ? FROM card_posts
                   WHERE guid = ? AND learner_id <> ?)",
                call.me().id, notice.boardGUID, call.me().id);
}

/// The oldest first, as a conversation reads. A page past the last is empty.
BoardCommentListAck_Bin comments(Call& call, const BoardCommentListReq& request) {
    QList<BoardCommentItemInPacket> items;
    QList<QByteArray> reportedList;
    for (const auto& [guid, author, comment, written, likes, liked, reported] :
         call.db.rows<QByteArray, LearnerId, QString, qint64, int, bool, bool>(
             R"(SELECT guid, learner_id, comment, written,
                    (SELECT count(*) FROM card_comment_likes l WHERE l.comment = card_post_comments.guid),
                    EXISTS (SELECT 1 FROM card_comment_likes l WHERE l.comment = card_post_comments.guid AND l.learner_id = ?1),
                    EXISTS (SELECT 1 FROM card_comment_reports r WHERE r.comment = card_post_comments.guid AND r.learner_id = ?1)
                FROM card_post_comments WHERE post = ?2 ORDER BY written, rowid LIMIT ?3 OFFSET ?4)",
             call.me().id, request.boardGUID, PageSize, offsetOf(request.page))) {
        if (reported)
            reportedList.append(guid);
        const Learner* writer = call.learner(author);
        items.append({.commentGUID = guid,
                      .memberItem = writer ? Learners::memberItem(call, *writer) : nullptr,
                      .message = comment,
                      .likeCount = likes,
                      .liked = liked,
                      .elapseWriteTime = minutesSince(written)});
    }
    return {.count = int(items.size()), .commentData = PackedWriter().put(items).bytes(), .reportedList = reportedList};
}

void comment(Call& call, const BoardCommentNtf& notice) {
    const auto text = publicText(notice.comment, MaxCommentLength);
    if (text && call.db.exists("SELECT 1 FROM card_posts WHERE guid = ?", notice.boardGUID))
        call.db.run("INSERT INTO card_post_comments VALUES (?, ?, ?, ?, ?)", ObjectIdUtil::generate(), notice.boardGUID,
                    call.me().id, *text, WallClock::unixSeconds());
}

void modifyComment(Call& call, const BoardCommentModifyNtf& notice) {
    if (const auto text = publicText(notice.comment, MaxCommentLength))
        call.db.run("UPDATE card_post_comments SET comment = ? WHERE guid = ? AND learner_id = ?", *text,
                    notice.commentGUID, call.me().id);
}

void deleteComment(Call& call, const BoardCommentDeleteNtf& notice) {
    call.db.run("DELETE FROM card_post_comments WHERE guid = ? AND learner_id = ?", notice.commentGUID, call.me().id);
}

void likeComment(Call& call, const BoardCommentLikeUpdateNtf& notice) {
    call.db.run(R"(INSERT OR IGNORE INTO card_comment_likes SELECT guid, ? FROM card_post_comments
                   WHERE guid = ? AND learner_id <> ?)",
                call.me().id, notice.commentGUID, call.me().id);
}

/// A report of a post or comment of a card board, which the guestbooks' report takes in.
void takeReport(Call& call, Reports::WritingReported& report) {
    if (report.kind == u"board" && call.db.exists("SELECT 1 FROM card_posts WHERE guid = ?", report.writing)) {
        call.db.run("INSERT OR IGNORE INTO card_post_reports VALUES (?, ?)", report.writing, call.me().id);
        report.found = true;
    } else if (report.kind == u"boardComment" &&
               call.db.exists("SELECT 1 FROM card_post_comments WHERE guid = ?", report.writing)) {
        call.db.run("INSERT OR IGNORE INTO card_comment_reports VALUES (?, ?)", report.writing, call.me().id);
        report.found = true;
    }
}

PreCheckBoardPostAck preCheck(Call& call, const PreCheckBoardPostReq&) {
    const auto last = call.db.value<qint64>("SELECT max(written) FROM card_posts WHERE learner_id = ?", call.me().id);
    if (last && WallClock::unixSeconds() - *last < PostDelaySeconds)
        return {.result = PreCheck::ConsecutionDelay, .value = 0};
    return {.result = PreCheck::Success, .value = 0};
}

/// A topic's post belongs to no card. A post is a notice that has no answer, and the pre-check before it carries no
/// text, so a banned word cannot be refused in words here: the game tests the text against the same table and says
/// so before it sends anything, and what still holds one is dropped.
void post(Call& call, const BoardPostNtf& notice) {
    const bool onCard = notice.boardType == BoardType::StudyInCard;
    if (!onCard && !isTopic(notice.boardType))
        return;
    if (onCard && !Courses::of(call).holds(notice.contentsType, notice.cardIndex))
        throw Refusal{};
    Texts::limit(*notice.message, MaxPostLength);
    Texts::requireShowable(*notice.message, Texts::Lines::Many);
    const QString message = notice.message->trimmed();
    if (message.isEmpty() || BannedWordTable::IsExistBannedWord(message) ||
        preCheck(call, {}).result != PreCheck::Success)
        return;
    call.db.run("INSERT INTO card_posts VALUES (?, ?, ?, ?, ?, ?, ?)", ObjectIdUtil::generate(), call.me().id,
                notice.boardType, onCard ? *notice.contentsType : ContentsType::None, onCard ? *notice.cardIndex : 0,
                message, WallClock::unixSeconds());
}

} // namespace

void serveBoard(Router& router) {
    // Kept under its first name, which the stored data knows.
    router.tables("CardNotes", {Tables, Reactions, ReportsTaken, StudyBoard});
    router.on(&cardDetail);
    router.when(&countNotes);
    router.on(&memos);
    router.on(&postMemo, Router::Changes);
    router.on(&modifyMemo, Router::Changes);
    router.on(&deleteMemo, Router::Changes);
    router.on(&boardPosts);
    router.on(&myPosts);
    router.on(&commentedPosts);
    router.on(&search);
    router.on(&preCheck);
    router.on(&post, Router::Changes);
    router.on(&modifyPost, Router::Changes);
    router.on(&deletePost, Router::Changes);
    router.on(&likePost, Router::Changes);
    router.on(&comments);
    router.on(&comment, Router::Changes);
    router.on(&modifyComment, Router::Changes);
    router.on(&deleteComment, Router::Changes);
    router.on(&likeComment, Router::Changes);
    router.when(&takeReport);
}

} // namespace Server
