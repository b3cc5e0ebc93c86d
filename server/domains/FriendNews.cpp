// What the learner's friends did: each lesson that a friend finishes becomes news for the learner, told by a text of
// the string table and its arguments. A newcomer finds news of the friends they are given, which they have seen,
// and one more a few hours later. News stays unread until the popup that opens on arrival at home has shown it;
// after a week unread it no longer opens the popup.

#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "protocol/Answering.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "server/Router.h"
#include "server/lessons/OpenLesson.h"
#include "server/social/Society.h"
#include "tables/LevelUpTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Server {
namespace {

using namespace ThPacket::Board;

constexpr Sql Tables = R"(
    CREATE TABLE friend_news (
        id INTEGER PRIMARY KEY,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        str_index TEXT NOT NULL,
        args TEXT NOT NULL,
        written INTEGER NOT NULL,
        seen INTEGER
    );
    CREATE INDEX friend_news_of_learner ON friend_news (learner_id, id);
    CREATE TABLE friend_news_state (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        last_seen INTEGER NOT NULL
    );
)";

/// Of each learner's news, the newest this many are kept.
constexpr int NewsKept = 200;
constexpr int FriendsTold = 100;
/// When a newcomer's first friend does something new.
constexpr int FirstNewsMinutes = 3 * 60;
constexpr int UnreadDays = 7;

/// News of the past counts as seen.
void tell(Call& call, LearnerId learner, LearnerId about, ContentsType course, const char* text,
          const QStringList& args, qint64 minutesAgo = 0) {
    const qint64 written = WallClock::unixSeconds() - minutesAgo * 60;
    call.db.run("INSERT INTO friend_news (learner_id, friend_id, course, str_index, args, written, seen) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                learner, about, course, QString::fromLatin1(text),
                QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(args)).toJson(QJsonDocument::Compact)),
                written, minutesAgo > 0 ? std::optional(written) : std::nullopt);
    call.db.run(R"(DELETE FROM friend_news WHERE learner_id = ?1 AND id <=
                   (SELECT id FROM friend_news WHERE learner_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2))",
                learner, NewsKept);
}

QList<LearnerId> friendsOf(Call& call, LearnerId learner) {
    return call.db.column<LearnerId>("SELECT friend_id FROM friends WHERE learner_id = ? ORDER BY friend_id LIMIT ?",
                                     learner, FriendsTold);
}

/// Once: what the friends that a newcomer is given have done lately.
void seed(Call& call) {
    const LearnerId me = call.me().id;
    if (call.db.exists("SELECT 1 FROM friend_news_state WHERE learner_id = ?", me))
        return;
    Society::meet(call);
    call.db.run("INSERT INTO friend_news_state VALUES (?, 0)", me);
    int turn = 0;
    for (const LearnerId friendId : friendsOf(call, me)) {
        const Learner* friendOf = call.learner(friendId);
        if (!friendOf || !Society::mannerOf(call, friendId))
            continue;
        float fraction = 0;
        ++turn;
        tell(call, me, friendId, call.me().course, "friendnews_studied",
             {friendOf->nickname, QString::number(2 + 3 * turn)}, 90 * turn);
        if (turn == 1) {
            tell(call, me, friendId, ContentsType::None, "friendnews_level",
                 {friendOf->nickname, QString::number(LevelUpTable::GetLevel(friendOf->exp, fraction))}, 30);
            tell(call, me, friendId, call.me().course, "friendnews_studied",
                 {friendOf->nickname, QString::number(2 + 3 * turn + 1)}, -FirstNewsMinutes);
        }
    }
}

/// A friend's finished lesson is news for each of their friends.
void tellFriends(Call& call, ThPacket::Answering::AnsweringResultAck&) {
    const OpenLesson lesson = OpenLesson::load(call);
    const Learner& me = call.me();
    for (const LearnerId friendId : friendsOf(call, me.id))
        tell(call, friendId, me.id, lesson.course, "friendnews_studied", {me.nickname, QString::number(lesson.card)});
}

/// Unread news is what the arrival's popup has not shown yet; its later pages are those of the same showing. News that
/// comes in between pages goes first and pushes the rest down a place: each item carries its id, by which the lists
/// drop the items that they show already.
FriendNewsAck news(Call& call, const FriendNewsReq& request) {
    seed(call);
    const LearnerId me = call.me().id;
    const qint64 now = WallClock::unixSeconds();
    if (request.unread && request.page <= 1 &&
        call.db.exists("SELECT 1 FROM friend_news WHERE learner_id = ? AND seen IS NULL AND written <= ?", me, now)) {
        call.db.run("UPDATE friend_news SET seen = ? WHERE learner_id = ? AND seen IS NULL AND written <= ?", now, me,
                    now);
        call.db.run("UPDATE friend_news_state SET last_seen = ? WHERE learner_id = ?", now, me);
    }
    const qint64 showing = *call.db.value<qint64>("SELECT last_seen FROM friend_news_state WHERE learner_id = ?", me);
    FriendNewsAck ack{.newsList = {}};
    for (const auto& [id, friendId, course, text, args, written] :
         call.db.rows<qint64, LearnerId, ContentsType, QString, QString, qint64>(
             "SELECT id, friend_id, course, str_index, args, written FROM friend_news WHERE learner_id = ? "
             "AND written <= ? AND (? = 0 OR seen IS NULL OR seen = ?) ORDER BY written DESC, id DESC LIMIT ? OFFSET ?",
             me, now, bool(request.unread), showing, Society::PageSize, Society::offsetOf(request.page))) {
        const Learner* friendOf = call.learner(friendId);
        QStringList argList;
        for (const auto& arg : QJsonDocument::fromJson(args.toUtf8()).array())
            argList.append(arg.toString());
        ack.newsList.edit().append(std::make_shared<FriendNewsItem>(
            FriendNewsItem{.memberItem = friendOf ? Learners::memberItem(call, *friendOf) : nullptr,
                           .message = QString(),
                           .elapseWriteTime = int(std::clamp<qint64>((now - written) / 60, 0, INT32_MAX)),
                           .contentsType = course,
                           .strIndex = text,
                           .argList = argList,
                           .newsId = id}));
    }
    return ack;
}

/// News still to come of a friend, as a newcomer's later greeting, goes with the friendship, or it would open at the
/// next arrival home as a friend's news. What has happened stays, read or not.
void forgetParted(Call& call, Society::Parted& parted) {
    call.db.run("DELETE FROM friend_news WHERE written > ?3 AND "
                "((learner_id = ?1 AND friend_id = ?2) OR (learner_id = ?2 AND friend_id = ?1))",
                parted.one, parted.other, WallClock::unixSeconds());
}

/// What the learner has been shown so far: news still to come, as a newcomer's later greetings, stays.
void deleteNews(Call& call, const FriendNewsDeleteNtf&) {
    call.db.run("DELETE FROM friend_news WHERE learner_id = ? AND written <= ?", call.me().id,
                WallClock::unixSeconds());
}

/// The arrival at home opens the news while some is unread.
void markNews(Call& call, ThPacket::Login::ContentsInfoAck& info) {
    seed(call);
    const qint64 now = WallClock::unixSeconds();
    const bool unread =
        call.db.exists("SELECT 1 FROM friend_news WHERE learner_id = ? AND seen IS NULL AND written BETWEEN ? AND ?",
                       call.me().id, now - qint64(UnreadDays) * 24 * 3600, now);
    info.contentsNoticeFlag =
        UtilApp::SetBitArray(*info.contentsNoticeFlag, int(ContentsNoticeFlag::NewFriendNews), unread);
}

/// An older server kept the news still to come of a friend after the two had parted. A new file, whose friends are
/// made after these tables, has no news yet.
void forgetPartedOnAnOlderServer(Database& db) {
    if (!db.hasTable("friends"))
        return;
    db.run(R"(DELETE FROM friend_news WHERE written > ? AND NOT EXISTS
                  (SELECT 1 FROM friends WHERE learner_id = friend_news.learner_id AND friend_id = friend_news.friend_id))",
           WallClock::unixSeconds());
}

} // namespace

void serveFriendNews(Router& router) {
    router.tables("FriendNews", {Tables, &forgetPartedOnAnOlderServer});
    router.on(&news);
    router.on(&deleteNews, Router::Changes);
    router.when(&tellFriends);
    router.when(&forgetParted);
    router.when(&markNews);
}

} // namespace Server
