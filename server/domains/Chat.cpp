// One-to-one chat. Each learner keeps their own copy of a conversation, so that clearing it clears only theirs;
// a line that the partner has not read yet counts as unread for them. A seeded learner answers a line a few seconds
// after it comes, on the server's clock.

#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "protocol/PackedWriter.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/rooms/FriendRooms.h"
#include "server/social/Chats.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::StudyMember;

constexpr Sql Tables = R"(
    CREATE TABLE chat_lines (
        id INTEGER PRIMARY KEY,
        owner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        partner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        is_mine INTEGER NOT NULL,
        message TEXT NOT NULL,
        written INTEGER NOT NULL,
        unread INTEGER NOT NULL
    );
    CREATE INDEX chat_lines_of_room ON chat_lines (owner_id, partner_id, id);
    CREATE TABLE chat_replies_due (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        seeded_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        due INTEGER NOT NULL,
        PRIMARY KEY (learner_id, seeded_id)
    );
)";

constexpr int LongestLine = 100;
/// Of one conversation, each side keeps the newest this many.
constexpr int LinesKept = 500;
constexpr int RoomsListed = 100;
/// How long a seeded learner takes to answer.
constexpr int ReplySeconds = 5;

/// In English; each learner reads them in their own language.
constexpr std::array Replies{
    "Hi! Nice to hear from you.",
    "Let's study together today!",
    "Good luck with your cards!",
    "Ha, me too. See you in class :)",
};

/// A seeded learner's answer is kept in the language that the learner read then, and reads in the one they read now.
QString readAs(const QString& line, bool isSeededAnswer, LanguageType language) {
    return isSeededAnswer ? Society::inLanguage(line, language) : line;
}

/// Adds a line to one side's copy of the conversation.
void keepLine(Call& call, LearnerId owner, LearnerId partner, bool isMine, const QString& message) {
    call.db.run("INSERT INTO chat_lines (owner_id, partner_id, is_mine, message, written, unread) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                owner, partner, isMine, message, WallClock::unixSeconds(), !isMine);
    call.db.run(R"(DELETE FROM chat_lines WHERE owner_id = ?1 AND partner_id = ?2 AND id <=
                   (SELECT id FROM chat_lines WHERE owner_id = ?1 AND partner_id = ?2 ORDER BY id DESC
                    LIMIT 1 OFFSET ?3))",
                owner, partner, LinesKept);
}

void say(Call& call, LearnerId from, LearnerId to, const QString& message) {
    keepLine(call, from, to, true, message);
    keepLine(call, to, from, false, message);
}

/// The seeded learners' answers that are due by now, but none across a block.
void answerDue(Call& call) {
    const LearnerId me = call.me().id;
    const qint64 now = WallClock::unixSeconds();
    if (!call.db.exists("SELECT 1 FROM chat_replies_due WHERE learner_id = ? AND due <= ?", me, now))
        return;
    for (const LearnerId seeded : call.db.column<LearnerId>(
             "SELECT seeded_id FROM chat_replies_due WHERE learner_id = ? AND due <= ?", me, now)) {
        if (Society::isBlockedEitherWay(call, me, seeded))
            continue; // blocked since the line it answers
        const int said = *call.db.value<int>(
            "SELECT count(*) FROM chat_lines WHERE owner_id = ? AND partner_id = ? AND is_mine = 0", me, seeded);
        say(call, seeded, me,
            Society::inLanguage(QString::fromUtf8(Replies.at(size_t(said) % Replies.size())),
                                Society::readingLanguage(call)));
    }
    call.db.run("DELETE FROM chat_replies_due WHERE learner_id = ? AND due <= ?", me, now);
}

/// A friend-room note goes to the friend rooms. A line between two learners of whom one has blocked the other is
/// refused as forbidden, which the room tells its writer of, keeping what they wrote: the notice has no answer to say
/// so in. (The room tells a learner who writes to someone they blocked before sending.)
void sendLine(Call& call, const ChattingMessageNtf& notice) {
    if (notice.friendRoomSimpleChat) {
        Chats::FriendRoomNote note{.friendGUID = notice.friendGUID, .message = notice.message};
        call.announce(note);
        return;
    }
    Texts::limit(*notice.message, LongestLine);
    Texts::requireShowable(*notice.message, Texts::Lines::Many);
    const QString message = notice.message->trimmed();
    const Learner* partner = call.learner(*notice.friendGUID);
    const LearnerId me = call.me().id;
    if (message.isEmpty() || (partner && partner->id == me))
        return;
    // A partner whose account has gone takes no line, which the sender hears of, as of a block.
    if (!partner)
        throw Refusal{Status::Forbidden};
    if (Society::isBlockedEitherWay(call, me, partner->id))
        throw Refusal{Status::Forbidden};
    answerDue(call);
    say(call, me, partner->id, message);
    if (Society::mannerOf(call, partner->id))
        call.db.run("INSERT OR IGNORE INTO chat_replies_due VALUES (?, ?, ?)", me, partner->id,
                    WallClock::unixSeconds() + ReplySeconds);
}

/// The same body as a line's, at another address.
struct ClearChat : ChattingMessageNtf {
    static constexpr auto operation = Operator::ChattingMessageDeleteAllNtf;
};

void clearChat(Call& call, const ClearChat& notice) {
    if (const Learner* partner = call.learner(*notice.friendGUID))
        call.db.run("DELETE FROM chat_lines WHERE owner_id = ? AND partner_id = ?", call.me().id, partner->id);
}

/// Newest first. Reading the newest page reads every line before it too. Answers that came due join with the newest
/// page, not with an older one, whose lines they would move back a place as it is read. (The news and the room list
/// add them too, between pages: the room leaves out the lines that it shows already.)
ChattingMessageListAck lines(Call& call, const ChattingMessageListReq& request) {
    const Learner* partner = call.learner(*request.friendGUID);
    if (!partner)
        return {.count = 0, .messageData = QByteArray()};
    const LearnerId me = call.me().id;
    if (request.page <= 1) {
        answerDue(call);
        if (call.db.exists("SELECT 1 FROM chat_lines WHERE owner_id = ? AND partner_id = ? AND unread = 1", me,
                           partner->id))
            call.db.run("UPDATE chat_lines SET unread = 0 WHERE owner_id = ? AND partner_id = ? AND unread = 1", me,
                        partner->id);
    }
    const bool isSeeded = Society::mannerOf(call, partner->id).has_value();
    const LanguageType language = Society::readingLanguage(call);
    QList<PackedChatLine> page;
    for (const auto& [isMine, message, written] : call.db.rows<bool, QString, qint64>(
             "SELECT is_mine, message, written FROM chat_lines WHERE owner_id = ? AND partner_id = ? "
             "ORDER BY id DESC LIMIT ? OFFSET ?",
             me, partner->id, Society::PageSize, Society::offsetOf(request.page))) {
        page.append({.isMy = isMine,
                     .message = readAs(message, !isMine && isSeeded, language),
                     .date = BinaryDateTime::toBinary(QDateTime::fromSecsSinceEpoch(written, Qt::UTC))});
    }
    return {.count = int(page.size()), .messageData = PackedWriter().put(page).bytes()};
}

/// The lines of one partner that wait to be read.
int unreadFrom(Call& call, LearnerId partner) {
    return *call.db.value<int>("SELECT count(*) FROM chat_lines WHERE owner_id = ? AND partner_id = ? AND unread = 1",
                               call.me().id, partner);
}

ExistChattingNewMessageAck newLines(Call& call, const ExistChattingNewMessageReq& request) {
    answerDue(call);
    const Learner* partner = call.learner(*request.friendGUID);
    return {.newCount = partner ? unreadFrom(call, partner->id) : 0};
}

/// One room for each partner, the newest conversation first.
ChattingRoomListAck_Bin rooms(Call& call, const ChattingRoomListReq&) {
    answerDue(call);
    const LanguageType language = Society::readingLanguage(call);
    QList<ChattingRoomInfo> rooms;
    for (const auto& [partnerId, message, isSeededAnswer, written, unread] :
         call.db.rows<LearnerId, QString, bool, qint64, int>(
             R"(SELECT partner_id, message,
                    NOT is_mine AND EXISTS (SELECT 1 FROM society s WHERE s.learner_id = c.partner_id),
                    written,
                    (SELECT count(*) FROM chat_lines u WHERE u.owner_id = ?1 AND u.partner_id = c.partner_id
                                                         AND u.unread = 1)
                FROM chat_lines c WHERE owner_id = ?1
                  AND id = (SELECT max(id) FROM chat_lines l WHERE l.owner_id = ?1 AND l.partner_id = c.partner_id)
                ORDER BY id DESC LIMIT ?2)",
             call.me().id, RoomsListed)) {
        if (const Learner* partner = call.learner(partnerId))
            rooms.append({.memberItem = Learners::memberItem(call, *partner),
                          .message = readAs(message, isSeededAnswer, language),
                          .elapsedMinute = Society::minutesSince(written),
                          .newCount = unread});
    }
    return {.count = int(rooms.size()), .data = PackedWriter().put(rooms).bytes()};
}

void countUnread(Call& call, ThPacket::User::MyUserInfoAck& info) {
    answerDue(call);
    info.chattingNewCount =
        *call.db.value<int>("SELECT count(*) FROM chat_lines WHERE owner_id = ? AND unread = 1", call.me().id);
}

/// A friend room's chat button counts the lines of the room's friend that wait to be read.
void countRoomUnread(Call& call, FriendRooms::RoomShown& shown) {
    const Learner* partner = shown.ack.studyMember ? call.learner(*shown.ack.studyMember->userGUID) : nullptr;
    if (!partner)
        return;
    answerDue(call);
    shown.ack.chattingNewCount = unreadFrom(call, partner->id);
}

} // namespace

void serveChat(Router& router) {
    router.tables("Chat", {Tables});
    router.on(&sendLine, Router::Changes);
    router.on(&clearChat, Router::Changes);
    router.on(&lines);
    router.on(&newLines);
    router.on(&rooms);
    router.when(&countUnread);
    router.when(&countRoomUnread);
}

} // namespace Server
