// Profiles: what a learner shows of themselves to others, who visits them, and reports about learners.

#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/content/Courses.h"
#include "server/progress/Attendance.h"
#include "server/progress/UserCards.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::User;

// The primary keys carry the rules that the inserts below lean on: one visit for each owner,
// visitor and day, and one report for each pair of learners, so that INSERT OR IGNORE drops the
// repeats. A visit's day is the ISO text of the owner's date, and has to be written and read in
// that form to match.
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

// A row marks a learner whose study has been seeded, whatever cards came of it.
constexpr Sql SeededStudy = R"(
    CREATE TABLE seeded_study (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE
    );
)";

// The day is a Julian day number here, not ISO text as in profile_visits.
constexpr Sql OwnVisits = R"(
    CREATE TABLE own_profile_days (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day INTEGER NOT NULL,
        PRIMARY KEY (learner_id, day)
    );
)";

constexpr int LongestReport = 80;

// Gives today's visits and those of all days. The total counts days as well as people: a visitor
// who came on three days adds three. The owner must exist, since the learner found is used
// unchecked.
std::pair<int, int> visitsOf(Call& call, LearnerId owner) {
    const QString today = call.learner(owner)->today().toString(Qt::ISODate);
    return {*call.db.value<int>("SELECT count(*) FROM profile_visits WHERE owner_id = ? AND day = ?", owner, today),
            *call.db.value<int>("SELECT count(*) FROM profile_visits WHERE owner_id = ?", owner)};
}

// Friendship is asked first and outweighs a request. Only a request from `me` to `other` counts;
// one that waits the other way gives None.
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
    // Counting down to 0 puts today last: on the 10th the marks stand for the 4th to the 10th.
    // There are seven marks even when no day is known.
    for (int back = 6; back >= 0; --back)
        marks.append(days.contains(today.addDays(-back)));
    return marks;
}

/// A seeded learner has studied one or two courses, the further the more experienced they are, the first time that
/// anyone looks.
void seedStudy(Call& call, LearnerId learner) {
    // The order matters: a learner without a manner stops before the insert, so no marker is
    // stored for them. The insert changes no row when the marker is there already, which keeps the
    // seeding to one time.
    if (!Society::mannerOf(call, learner) || call.db.run("INSERT OR IGNORE INTO seeded_study VALUES (?)", learner) == 0)
        return;
    QList<CourseInfo> courses = Courses::of(call).all();
    // This leaves only courses with at least one card, which the clamp below needs, as its upper
    // bound must not fall under 1.
    courses.removeIf([](const CourseInfo& course) { return course.IsChallengeCourse || course.totalCardCount <= 0; });
    if (courses.isEmpty())
        return;
    const Learner& seeded = *call.learner(learner);
    UserCards cards(call.db, learner, seeded.utcOffsetHours);
    // An even id takes one course and an odd id two, if there are that many. With ten courses,
    // learner 7 gets those at 7 and 0.
    for (int taken = 0; taken < std::min<qsizetype>(1 + learner % 2, courses.size()); ++taken) {
        const CourseInfo& course = courses.at((learner + taken * 3) % courses.size());
        // With 3000 exp the first course gets 2 + 3000 / 600 = 7 cards and the second 2 + 3000 /
        // 1200 = 4, neither more than the course has.
        const int studied = std::clamp(2 + seeded.exp / (600 * (taken + 1)), 1, course.totalCardCount);
        for (int card = 1; card <= studied; ++card) {
            cards.record({.course = course.contentsType, .index = card});
            // The first half, rounded down, is reviewed as well: of 7 cards, 1 to 3.
            if (card <= studied / 2)
                cards.record({.course = course.contentsType, .index = card, .stage = CardAttributeFlag::Review1});
        }
    }
}

/// The courses of which the learner has studied a card, with how far they are, in the catalogue's order.
QList<ContentsInfoPtr> coursesOf(Call& call, LearnerId learner) {
    // Seeding comes before the summaries are read, so that the first look already shows the seeded
    // cards.
    seedStudy(call, learner);
    const UserCards cards(call.db, learner);
    QList<ContentsInfoPtr> courses;
    for (const CourseInfo& course : Courses::of(call).all()) {
        ObtainCardInfoPtr progress = cards.summary(course);
        if (*progress->studyCardCount > 0)
            courses.append(std::make_shared<ContentsInfo>(ContentsInfo{.contensType = course.contentsType,
                                                                       .obtainCardInfo = progress,
                                                                       .coverImageUrl = course.coverImageUrl}));
    }
    return courses;
}

/// The learner's own profile; the days on which they look at it are kept, for the seven-day plan.
MyUserInfoAck myInfo(Call& call, const MyUserInfoReq&) {
    Society::meet(call);
    const Learner& me = call.me();
    // Further looks on the same day change nothing.
    call.db.run("INSERT OR IGNORE INTO own_profile_days VALUES (?, ?)", me.id, me.today().toJulianDay());
    const auto [today, total] = visitsOf(call, me.id);
    MyUserInfoAck ack{.todayVisit = today,
                      .totalVisit = total,
                      .mention = me.mention,
                      .chattingNewCount = 0,
                      .serverTime = BinaryDateTime::toBinary(WallClock::utcNow()),
                      .attendanceDays = lastWeek(Attendance::days(call), me.today()),
                      .learningGoalCompleteDays = lastWeek(Attendance::goalDays(call), me.today())};
    call.announce(ack); // The chat counts what is unread.
    return ack;
}

/// Anyone's public profile. Each visitor counts once a day. The answer is announced: the groups domain names the group.
OtherUserInfoAck otherInfo(Call& call, const OtherUserInfoReq& request) {
    Society::meet(call);
    const Learner& me = call.me();
    const Learner* other = call.learner(request.userGUID);
    if (!other)
        return {};
    // Looking at one's own profile is no visit. The day is the owner's, as in visitsOf, and the
    // row is stored before the counting so that the answer includes this visit.
    if (other->id != me.id)
        call.db.run("INSERT OR IGNORE INTO profile_visits VALUES (?, ?, ?)", other->id, me.id,
                    other->today().toString(Qt::ISODate));
    const auto [today, total] = visitsOf(call, other->id);
    // Whole minutes, so 150 seconds give 2; a sign-in later than the clock gives 0 instead of a
    // negative time.
    const qint64 minutesAway = std::max<qint64>(0, (WallClock::unixSeconds() - other->lastSignIn) / 60);
    // A visitor whom the owner has blocked sees the guest book as closed, whatever the owner's
    // option says. The minutes are capped before they are narrowed to an int.
    OtherUserInfoAck ack{.memberItem = Learners::memberItem(call, *other),
                         .mention = Society::greetingOf(call, *other),
                         .groupGUID = QByteArray(),
                         .onlyFriendGuestBook = other->options.has(UserOptionFlag::GuestBookOnlyFriend),
                         .openGuestBook = other->options.has(UserOptionFlag::GuestBookOpen) &&
                                          !Society::hasBlocked(call, other->id, me.id),
                         .todayVisit = today,
                         .totalVisit = total,
                         .latestLoginTime = int(std::min<qint64>(minutesAway, std::numeric_limits<int>::max())),
                         .friendState = relationOf(call, me.id, other->id),
                         .chattingNewCount = 0,
                         .contentsInfoList = coursesOf(call, other->id),
                         .reported = call.db.exists(
                             "SELECT 1 FROM user_reports WHERE reporter_id = ? AND reported_id = ?", me.id, other->id)};
    call.announce(ack);
    return ack;
}

MyCoursesInfoAck myCourses(Call& call, const MyCoursesInfoReq&) {
    return {.contentsInfoList = coursesOf(call, call.me().id)};
}

/// Anyone's courses, as their profile shows them.
ContentsInfoListAck coursesOfOther(Call& call, const ContentsInfoListReq& request) {
    const Learner* other = call.learner(request.userGUID);
    return {.contentsInfoList = other ? coursesOf(call, other->id) : QList<ContentsInfoPtr>{}};
}

// Reports about oneself or an unknown learner are dropped silently. The first report about a
// learner stands: a later one by the same reporter does not replace its message or time.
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
    router.tables("Profiles", {Tables, OwnVisits, SeededStudy});
    router.on(&myInfo);
    router.on(&otherInfo, Router::Changes);
    router.on(&myCourses);
    // Reading another's courses may seed their study, which writes to the database.
    router.on(&coursesOfOther, Router::Changes);
    router.on(&reportUser, Router::Changes);
}

} // namespace Server
