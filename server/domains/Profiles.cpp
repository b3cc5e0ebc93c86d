// Profiles: what a learner shows of themselves to others, who visits them, and reports about learners.

#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/progress/Attendance.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::User;

constexpr Sql Tables = R"(
    CREATE TABLE profile_visits (
        owner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        visitor_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day TEXT NOT NULL,
        PRIMARY KEY (owner_id, visitor_id, day)
    );
    CREATE TABLE user_reports (
        reporter_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        reported_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        message TEXT NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (reporter_id, reported_id)
    );
)";

constexpr int LongestReport = 80;

std::pair<int, int> visitsOf(Call& call, LearnerId owner) {
    const QString today = call.learner(owner)->today().toString(Qt::ISODate);
    return {*call.db.value<int>("SELECT count(*) FROM profile_visits WHERE owner_id = ? AND day = ?", owner, today),
            *call.db.value<int>("SELECT count(*) FROM profile_visits WHERE owner_id = ?", owner)};
}

FriendState relationOf(Call& call, LearnerId me, LearnerId other) {
    if (Society::areFriends(call, me, other))
        return FriendState::Friend;
    if (call.db.exists("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", me, other))
        return FriendState::Request;
    return FriendState::None;
}

/// Whether each of the last seven days is among the days, the oldest first.
QList<bool> lastWeek(const QList<QDate>& days, QDate today) {
    QList<bool> marks;
    for (int back = 6; back >= 0; --back)
        marks.append(days.contains(today.addDays(-back)));
    return marks;
}

MyUserInfoAck myInfo(Call& call, const MyUserInfoReq&) {
    Society::meet(call);
    const Learner& me = call.me();
    const auto [today, total] = visitsOf(call, me.id);
    return {.todayVisit = today,
            .totalVisit = total,
            .mention = me.mention,
            .chattingNewCount = 0,
            .serverTime = BinaryDateTime::toBinary(WallClock::utcNow()),
            .attendanceDays = lastWeek(Attendance::days(call), me.today()),
            .learningGoalCompleteDays = lastWeek(Attendance::goalDays(call), me.today())};
}

/// Anyone's public profile. Each visitor counts once a day.
OtherUserInfoAck otherInfo(Call& call, const OtherUserInfoReq& request) {
    Society::meet(call);
    const Learner& me = call.me();
    const Learner* other = call.learner(request.userGUID);
    if (!other)
        return {};
    if (other->id != me.id)
        call.db.run("INSERT OR IGNORE INTO profile_visits VALUES (?, ?, ?)", other->id, me.id,
                    other->today().toString(Qt::ISODate));
    const auto [today, total] = visitsOf(call, other->id);
    const qint64 minutesAway = std::max<qint64>(0, (WallClock::unixSeconds() - other->lastSignIn) / 60);
    return {.memberItem = Learners::memberItem(call, *other),
            .mention = other->mention,
            .groupGUID = QByteArray(),
            .onlyFriendGuestBook = false,
            .openGuestBook = !Society::hasBlocked(call, other->id, me.id),
            .todayVisit = today,
            .totalVisit = total,
            .latestLoginTime = int(std::min<qint64>(minutesAway, std::numeric_limits<int>::max())),
            .friendState = relationOf(call, me.id, other->id),
            .chattingNewCount = 0,
            .contentsInfoList = QList<ContentsInfoPtr>{},
            .reported = call.db.exists("SELECT 1 FROM user_reports WHERE reporter_id = ? AND reported_id = ?", me.id,
                                       other->id)};
}

void reportUser(Call& call, const UserReportNtf& notice) {
    const Learner* other = call.learner(notice.userGUID);
    if (!other || other->id == call.me().id)
        return;
    Texts::limit(notice.message, LongestReport);
    call.db.run("INSERT OR IGNORE INTO user_reports VALUES (?, ?, ?, ?)", call.me().id, other->id, notice.message,
                WallClock::unixSeconds());
}

} // namespace

void serveProfiles(Router& router) {
    router.tables("Profiles", {Tables});
    router.on(&myInfo);
    router.on(&otherInfo, Router::Changes);
    router.on(&reportUser, Router::Changes);
}

} // namespace Server
