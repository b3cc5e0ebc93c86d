// Where a learner stands in the first-run tutorial, and what its steps ask of the server.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/accounts/TestGroups.h"
#include "server/content/Courses.h"
#include "server/progress/UserCards.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Server {
namespace {

using namespace ThPacket;

constexpr int MostStars = 3;

/// The server puts nobody into a test group by itself; a learner is in those that this table names, and in those that
/// a tester gave the server as it started.
constexpr Sql Tables = R"(
    CREATE TABLE test_groups (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        title TEXT NOT NULL,
        grp TEXT NOT NULL,
        file_name TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (learner_id, title)
    );
    CREATE TABLE tutorial_courses (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL
    );
)";

/// Only whether a course was chosen at the survey's end is read: the course itself is the learner's current one.
/// A world from a server that kept no course of the survey at all gets the table as it is now.
void keepOnlyWhetherChosen(Database& db) {
    if (db.hasTable("tutorial_courses"))
        db.run("ALTER TABLE tutorial_courses DROP COLUMN course");
    else
        db.run("CREATE TABLE tutorial_courses (learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE "
               "CASCADE)");
}

/// The learner's test groups, as the game reads them.
QString testGroupsOf(Call& call) {
    QJsonArray groups;
    for (const TestGroups::Group& group : TestGroups::of(call)) {
        groups.append(QJsonObject{
            {"type", group.title}, {"group", group.group}, {"filename", group.fileName}, {"contentsType", "0"}});
    }
    return QString::fromUtf8(QJsonDocument(groups).toJson(QJsonDocument::Compact));
}

void addTestGroups(Call& call, Login::AccountDataAck& account) {
    account.groupTestInfo = testGroupsOf(call);
}

/// The furthest point that the learner's own records show; the tutorial goes on from there. The placement test's
/// level stays on the device, so it marks no point here.
Login::TutorialMarkingPointInfoAck markingPoint(Call& call, const Login::TutorialMarkingPointInfoReq&) {
    const Learner& me = call.me();
    auto point = TutorialMarkingPointType::AccountCreateComplete;
    if (me.flags.has(UserInfoExFlag::TutorialFinished))
        point = TutorialMarkingPointType::ContentsSelectComplete;
    else if (UserCards::of(call).total() > 0)
        point = TutorialMarkingPointType::SentenceLearningComplete;
    else if (!Items::equipped(call.db, me.id).isEmpty())
        point = TutorialMarkingPointType::AvatarCreateComplete;
    return {.markingPointType = point};
}

/// The cards that the learner has collected and, while the tutorial runs, the current course's next card, not yet
/// studied, which its lesson teaches.
Login::TutorialUserCardInfoAck tutorialCards(Call& call, const Login::TutorialUserCardInfoReq&) {
    const Courses courses = Courses::of(call);
    const UserCards cards = UserCards::of(call);
    QList<UserCardItemPtr> items;
    const ContentsType course = call.me().course;
    if (!call.me().flags.has(UserInfoExFlag::TutorialFinished)) {
        if (const BasicCardInfoPtr next = courses.cardInfo(course, cards.next(course)))
            items.append(std::make_shared<UserCardItem>(UserCardItem{.baseCardInfo = next, .cardAttributFlag = 0}));
    }
    items += cards.items(courses);
    return {.userCardItemList = items, .previewVideoUrls = QMap<ContentsType, QString>()};
}

/// The tutorial opens a course first once its survey is over, with the course chosen there.
void noteChosenCourse(Call& call, Login::ContentsInfoAck&) {
    const Learner& me = call.me();
    if (!me.flags.has(UserInfoExFlag::TutorialFinished))
        call.db.run("INSERT OR IGNORE INTO tutorial_courses VALUES (?)", me.id);
}

/// The course that the learner has studied in or chose at the tutorial's survey, which a tutorial left half-way
/// resumes with; none before.
User::LastLoginContentsInfoAck lastCourse(Call& call, const User::LastLoginContentsInfoReq&) {
    const ContentsType course = call.me().course;
    const UserCards cards = UserCards::of(call);
    if (!cards.hasAny(course) && !call.db.exists("SELECT 1 FROM tutorial_courses WHERE learner_id = ?", call.me().id))
        return {};
    // A course that the catalogue no longer has holds no card.
    const CourseInfo info = Courses::of(call).find(course).value_or(CourseInfo{});
    return {.contentsInfo = std::make_shared<ContentsInfo>(
                ContentsInfo{.contensType = course, .obtainCardInfo = cards.summary(info)})};
}

/// How well the learner has answered: the stars of their cards, out of all that the cards could have had.
UserCard::TutorialCorrectAnswerRateAck answerRate(Call& call, const UserCard::TutorialCorrectAnswerRateReq&) {
    const QList<CardRecord> cards = UserCards::of(call).all();
    if (cards.isEmpty())
        return {.correctAnswerRate = 0.0};
    int stars = 0;
    for (const CardRecord& card : cards)
        stars += std::clamp(card.basicStars, 0, MostStars);
    return {.correctAnswerRate = 100.0 * stars / (MostStars * cards.size())};
}

User::GroupTestInfoAck testGroups(Call& call, const User::GroupTestInfoReq&) {
    return {.jsonArray = testGroupsOf(call)};
}

} // namespace

void serveTutorial(Router& router) {
    router.tables("Tutorial", {Tables, &keepOnlyWhetherChosen});
    router.when(&addTestGroups);
    router.when(&noteChosenCourse);
    router.on(&markingPoint);
    router.on(&tutorialCards);
    router.on(&lastCourse);
    router.on(&answerRate);
    router.on(&testGroups);
}

} // namespace Server
