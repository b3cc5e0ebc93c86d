/*
 * Checks what a learner's studies add up to: cards kept and fading, the daily goal's pay,
 * attendance and the report card. Studies are written by rules run in this process on the server's
 * database, or as plain SQL rows, and many results are then read back through a client's requests.
 * Two clocks matter: WallClock dates what is written here, while the server's own clock decides
 * the day or week in which a request falls. Some tests move only the server's clock, which puts
 * time between a study and its reading.
 */
#include "core/WallClock.h"
#include "protocol/Contents.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "server/progress/DailyGoal.h"
#include "server/progress/UserCards.h"
#include "support/Printers.h"
#include "support/TestServer.h"

namespace Server {
namespace {

using namespace ThPacket;
using testing::ElementsAre;

constexpr auto Course = ContentsType{5};
constexpr auto OtherCourse = ContentsType{30};

class Progress : public testing::Test {
protected:
    // Finds the learner's row by the GUID in the account that the server answers with. The row
    // must exist, since the result is dereferenced unchecked.
    LearnerId id() {
        return *server.db().value<LearnerId>("SELECT id FROM learners WHERE guid = ?",
                                             mia.account()->memberItem->userGUID);
    }

    /// Runs a rule in this process, on the server's database.
    void asMia(const std::function<void(Call&)>& rule) {
        const Call::Listeners none;
        Call call(server.db(), none, {}, {});
        // The rule finds its learner through the session, so the sign-in comes first. The save
        // comes after the rule and before the sign-out, so that a query made once this returns
        // sees what the rule changed.
        call.session.signIn(id(), "this process");
        rule(call);
        call.saveLearners();
        call.session.signOut();
    }

    // The client is built from the server, so the server must be declared first; it is then also
    // destroyed last.
    TestServer server;
    TestClient mia = TestClient::guest(server);
};

TEST_F(Progress, AStudyOnlyEverAddsToItsCardAndAResetEmptiesOneCourse) {
    UserCards cards(server.db(), id());
    // The result tells whether the study added anything. The first study of card 1 does, one star
    // against the three already held does not, and a first review does.
    EXPECT_TRUE(cards.record({.course = Course, .index = 1, .basicStars = 3, .passedSpeaking = true}));
    cards.record({.course = OtherCourse, .index = 1});
    cards.record({.course = Course, .index = 3});
    EXPECT_FALSE(cards.record({.course = Course, .index = 1, .basicStars = 1}));
    EXPECT_TRUE(cards.record({.course = Course, .index = 1, .stage = CardAttributeFlag::Review1}));

    EXPECT_THAT(cards.indexes(Course), ElementsAre(1, 3));
    // The next card is the gap at 2, not the one after the highest card studied.
    EXPECT_EQ(cards.next(Course), 2);
    CourseInfo course;
    course.contentsType = Course;
    course.totalCardCount = 3;
    EXPECT_EQ(*cards.summary(course)->review1CardCount, 1);
    const UserCardItemPtr first = mia.account()->userCardItemList->first();
    EXPECT_EQ(*first->baseCardInfo->contentsType, Course);
    // The later studies of card 1 brought one star and then none, and neither passed speaking, yet
    // the best of each is kept.
    EXPECT_EQ(*first->basicStars, 3);
    EXPECT_TRUE(*first->passedSpeaking);
    const QDate since(2000, 1, 1), until(2100, 1, 1);
    // The dates are wide enough to hold the real today. Of the five studies above only the one at
    // Review1 counts.
    EXPECT_EQ(cards.reviewedWithin(since, until), 1);

    cards.reset(Course);
    EXPECT_TRUE(cards.indexes(Course).isEmpty());
    EXPECT_EQ(cards.indexes(OtherCourse).size(), 1);
    EXPECT_EQ(cards.reviewedWithin(since, until), 0) << "a reset course's reviews count in no report";
}

// A course may come back from its update shorter than it was: the cards that a learner had studied beyond its new end
// show nowhere, and count nowhere either, or a course studied to its end would look unfinished.
TEST_F(Progress, CardsThatTheCourseNoLongerHasAreNotCounted) {
    UserCards cards(server.db(), id());
    for (int index = 1; index <= 99; ++index) {
        // Each card gets a study and a review, so that the studied and the reviewed counts must
        // both stop at the course's end.
        cards.record({.course = Course, .index = index});
        cards.record({.course = Course, .index = index, .stage = CardAttributeFlag::Review1});
    }
    // The account lists only cards that the course has, so its length gives the expected count
    // without naming it here. Were it 99, no card would lie beyond the end and the test would
    // prove nothing.
    const auto cardCount = qint16(mia.account()->userCardItemList->size());
    ASSERT_LT(cardCount, 99) << "the course has fewer cards than were recorded";

    const auto counts = [&](const ObtainCardInfoPtr& info) {
        // A failed ASSERT leaves only this lambda: it spares the dereferences below, but the test
        // itself goes on.
        ASSERT_TRUE(info);
        EXPECT_EQ(*info->studyCardCount, cardCount);
        EXPECT_EQ(*info->review1CardCount, cardCount);
    };
    const auto catalogue = mia.call(Contents::ServiceContentsInfoListReq{}).contentsInfoList;
    const auto listed = std::ranges::find(*catalogue, Course, [](const auto& info) { return *info->contensType; });
    ASSERT_NE(listed, catalogue->end());
    counts((*listed)->obtainCardInfo);
    EXPECT_EQ(*(*listed)->progressSortValue, 1000) << "every card that the course has is studied";

    const auto profile = mia.call(User::MyCoursesInfoReq{}).contentsInfoList;
    const auto shown = std::ranges::find(*profile, Course, [](const auto& info) { return *info->contensType; });
    ASSERT_NE(shown, profile->end());
    counts((*shown)->obtainCardInfo);
}

TEST_F(Progress, CardsFadeAndAreThenForgotten) {
    UserCards(server.db(), id()).record({.course = Course, .index = 1});
    // Each entry holds the days since the study, then the expected fading and forgotten counts.
    // Only the first names its type, from which the bare braces of the others take theirs.
    // WallClock stays put, so the days do not add up from one round to the next. At 15 days the
    // card has left the fading count for the forgotten one.
    for (const auto [days, fading, forgotten] : {std::array{1, 0, 0}, {8, 1, 0}, {15, 0, 1}}) {
        server.setClock(WallClock::utcNow().addDays(days));
        const auto counts = mia.call(UserCard::MyCardAnalyticsInfoReq{});
        EXPECT_EQ(*counts.toBeForgottenCardCount, fading) << days;
        EXPECT_EQ(*counts.forgottenCardCount, forgotten) << days;
    }
}

TEST_F(Progress, ACardFadesAfterAWeekOfTheLearnersOwnDays) {
    const LearnerId learner = id(); // loads the account, from UTC
    mia.call(Login::AccountDataReq{.UTCDiffHour = 9});
    const QDateTime studied(QDate(2026, 12, 31), QTime(23, 0), Qt::UTC); // eight on New Year's morning in Seoul
    WallClock::set(studied);                                             // the card is written from here
    UserCards(server.db(), learner).record({.course = Course, .index = 1});
    const auto fading = [this](const QDateTime& time) {
        server.setClock(time);
        return *mia.call(UserCard::MyCardAnalyticsInfoReq{}).toBeForgottenCardCount;
    };
    // By UTC dates the 7th is already seven days after the 31st, but in the learner's zone it is
    // six days after the 1st, so the card must not fade yet.
    EXPECT_EQ(fading(QDateTime(QDate(2027, 1, 7), QTime(1, 0), Qt::UTC)), 0) << "ten in the morning of the 7th there";
    // Only 6 days and 16 hours have passed since the study, but seven of the learner's midnights
    // have: whole days are counted, not hours.
    EXPECT_EQ(fading(QDateTime(QDate(2027, 1, 7), QTime(15, 0), Qt::UTC)), 1) << "midnight of the 8th there";
    WallClock::set(QDateTime::currentDateTimeUtc()); // others here reckon from now
}

TEST_F(Progress, TheDailyGoalPaysOnceADayAndCannotBeReachedByLoweringIt) {
    const int keys = mia.account()->goldKey;
    const auto study = [this](int seconds) { asMia([seconds](Call& call) { DailyGoal::addTime(call, seconds); }); };
    // The account is loaded anew at each call, so the flag is the one that holds on the server's
    // present day.
    const auto isCompleted = [this] {
        return Flags<UserInfoExFlag>{quint32(*mia.account()->userInfoExFlag)}.has(
            UserInfoExFlag::CompletedDailyLearningReward);
    };
    mia.call(User::ChangeStudyScheduleNtf{.dailyLearningGoalTime = 600});
    study(400);
    // The 400 seconds already counted would pass the lowered goal at once. The change drops them
    // instead, so 299 more leave the time at 299 and not at 699.
    mia.call(User::ChangeStudyScheduleNtf{.dailyLearningGoalTime = 300});
    study(299);
    EXPECT_EQ(*mia.account()->dailyLearningTime, 299);
    EXPECT_FALSE(isCompleted());

    study(1);
    // The second before this reached 300 and earned the four keys; these 500 go on past the goal
    // and must add none.
    study(500);
    EXPECT_TRUE(isCompleted());
    EXPECT_EQ(*mia.account()->goldKey, keys + 4);

    server.setClock(WallClock::utcNow().addDays(1));
    EXPECT_FALSE(isCompleted());
    EXPECT_EQ(*mia.account()->dailyLearningTime, 0);
}

TEST_F(Progress, TheDailyGoalPaysOnceADayOfTheLearnersAndNoDayBeforeOneItPaid) {
    // The rule runs here and the account is read there, so both clocks are set. Noon in UTC is evening in the
    // service's day, and the day before at UTC-14.
    const auto at = [this](const QDateTime& time) {
        WallClock::set(time);
        server.setClock(time);
    };
    at(QDateTime(WallClock::utcNow().date().addDays(1), QTime(12, 0), Qt::UTC));
    mia.call(User::ChangeStudyScheduleNtf{.dailyLearningGoalTime = 300});
    const int keys = mia.account()->goldKey;
    // One call studies the whole goal of 300 seconds, so it completes whichever day it falls in.
    // It returns all keys paid since the start, not those of this call: 4, 4, 8, 12 and 16 in
    // turn.
    const auto study = [this, keys] {
        asMia([](Call& call) { DailyGoal::addTime(call, 300); });
        return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = ?", id()) - keys;
    };
    EXPECT_EQ(study(), 4);
    mia.call(Login::AccountDataReq{.UTCDiffHour = -14});
    EXPECT_EQ(study(), 4) << "a day before the one already paid";
    at(WallClock::utcNow().addDays(1));
    mia.call(Login::AccountDataReq{.UTCDiffHour = 0});
    EXPECT_EQ(study(), 8);

    // At UTC-5 the service's day begins at ten in the morning: an evening and the next morning fall in one of its
    // days, but are two days of the learner's.
    mia.call(Login::AccountDataReq{.UTCDiffHour = -5});
    at(QDateTime(WallClock::utcNow().date().addDays(1), QTime(23, 0), Qt::UTC));
    EXPECT_EQ(study(), 12);
    // The first study was at 18:00 for the learner and this one is at 04:00 the next day, so both
    // days pay.
    at(WallClock::utcNow().addSecs(10 * 3600));
    EXPECT_EQ(study(), 16);
}

TEST_F(Progress, TheCalendarMarksTheDaysOfComingAndOfReachingTheGoal) {
    server.setClock(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC));
    TestClient ana = TestClient::guest(server, "ana");
    const QByteArray guid = ana.account()->memberItem->userGUID;
    for (const int day : {2, 3, 5}) {
        server.setClock(QDateTime(QDate(2027, 3, day), QTime(10, 0), Qt::UTC));
        // Loading the account is what marks the day as attended; the answer itself is not needed.
        ana.account();
    }
    // The row holds the day as a Julian day number, the seconds studied and whether the goal was
    // met.
    server.db().run("INSERT INTO study_days SELECT id, ?, 300, 1 FROM learners WHERE guid = ?",
                    QDate(2027, 3, 2).toJulianDay(), guid);

    const auto march = ana.call(User::MonthlyAttendanceDaysReq{.year = 2027, .month = 3});
    ASSERT_EQ(march.attendanceDays->size(), 31);
    // Index 0 is the first of the month. Joining marked the 1st, and the loads marked the 2nd, 3rd
    // and 5th: four days, with a longest run of three.
    EXPECT_EQ(march.attendanceDays->mid(0, 6), QList<bool>({true, true, true, false, true, false}));
    EXPECT_EQ(march.learningGoalCompleteDays->mid(0, 3), QList<bool>({false, true, false}));
    EXPECT_EQ(*march.maxConsecutiveCount, 3);
    EXPECT_EQ(*march.totalAttendanceCount, 4);
    EXPECT_EQ(ana.call(User::MonthlyAttendanceDaysReq{.year = 2027, .month = 2}).attendanceDays->size(), 28);
    // A month that does not exist gets an empty list, not an error.
    EXPECT_TRUE(ana.call(User::MonthlyAttendanceDaysReq{.year = 2027, .month = 13}).attendanceDays->isEmpty());
    const auto dashboard = ana.call(User::DashboardPageInfoReq{});
    EXPECT_EQ(*dashboard.consecutiveAttendanceDays, 1) << "the fourth was missed";
    EXPECT_EQ(*dashboard.totalAttendanceCount, 4);
    EXPECT_EQ(*dashboard.totalLearningTime, 300);
    // Another learner signed in this month: the fixture's own learners were last seen months ago.
    TestClient ben = TestClient::guest(server, "ben");
    // Index 1 is the 2nd, a day on which ana came. Ben joined with the server's clock at the 5th.
    EXPECT_FALSE(ben.call(User::MonthlyAttendanceDaysReq{.year = 2027, .month = 3}).attendanceDays->value(1))
        << "one learner's days are their own";
}

/// The report card's figure of a key in a period's rows.
QString figureOf(const QList<LMSLogDataPtr>& rows, const QString& key) {
    const auto row = std::ranges::find_if(rows, [&key](const LMSLogDataPtr& data) { return data->key == key; });
    // An absent key gives a word that equals no expected number, so a row left out is not taken
    // for a zero.
    return row == rows.end() ? QString("missing") : QString(*(*row)->value);
}

TEST_F(Progress, AReportThatComparesIsOfThePeriodJustPastBesideTheOneBefore) {
    server.setClock(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC)); // a Monday
    TestClient ana = TestClient::guest(server, "ana");
    const QByteArray guid = ana.account()->memberItem->userGUID;
    server.setClock(QDateTime(QDate(2027, 3, 3), QTime(10, 0), Qt::UTC));
    ana.account();
    server.db().run("INSERT INTO study_days SELECT id, ?, 600, 0 FROM learners WHERE guid = ?",
                    QDate(2027, 3, 3).toJulianDay(), guid);
    server.setClock(QDateTime(QDate(2027, 3, 8), QTime(10, 0), Qt::UTC)); // the next Monday
    ana.account();

    // On Monday the 8th the week just past is the 1st to the 7th, and the one beside it is 22 to
    // 28 February. Without the comparison the report starts at the 8th itself.
    const auto past = ana.call(User::LMSLogDataReq{.type = DatePeriodType::Weekly, .compareLastData = true});
    EXPECT_EQ(figureOf(*past.datas, "attendancecount"), "2") << "the first and the third";
    EXPECT_EQ(figureOf(*past.datas, "studytime"), "600");
    ASSERT_EQ(past.lastDatas->size(), past.datas->size());
    EXPECT_EQ(figureOf(*past.lastDatas, "attendancecount"), "0") << "the week before the first";

    const auto now = ana.call(User::LMSLogDataReq{.type = DatePeriodType::Weekly, .compareLastData = false});
    EXPECT_EQ(figureOf(*now.datas, "attendancecount"), "1") << "the profile's report is of the week so far";
    EXPECT_EQ(figureOf(*now.datas, "studytime"), "0");
    EXPECT_TRUE(now.lastDatas->isEmpty());
}

/// A Monday at that hour in UTC, some days on from now.
QDateTime nextMondayPlus(int days, int hour = 10) {
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // Qt counts Monday as 1 and Sunday as 7, so the result is strictly after today: a Monday gives
    // 7 days on, a Wednesday 5, a Sunday 1. The real date is used, so moving WallClock in a test
    // does not shift later results.
    return QDateTime(today.addDays(8 - today.dayOfWeek() + days), QTime(hour, 0), Qt::UTC);
}

TEST_F(Progress, ACardReviewedInTwoWeeksCountsInEachOfThem) {
    const auto studyAt = [&](const QDateTime& time, int card, CardAttributeFlag stage) {
        server.setClock(time);
        WallClock::set(time); // the card is written from here
        asMia([&](Call& call) { UserCards::of(call).record({.course = Course, .index = card, .stage = stage}); });
    };
    const auto reviewed = [&](bool compares) {
        const auto report = mia.call(User::LMSLogDataReq{.type = DatePeriodType::Weekly, .compareLastData = compares});
        // Without a comparison there are no earlier rows, and the second figure is then "missing".
        return std::pair{figureOf(*report.datas, "reviewcard"), figureOf(*report.lastDatas, "reviewcard")};
    };
    studyAt(nextMondayPlus(0), 1, CardAttributeFlag::Study);
    studyAt(nextMondayPlus(1), 2, CardAttributeFlag::Study);
    studyAt(nextMondayPlus(2), 1, CardAttributeFlag::Review1);
    studyAt(nextMondayPlus(3), 1, CardAttributeFlag::Review1);
    // This study is at the plain Study stage, but the card was reviewed the week before, so it
    // counts as a review in this second week too.
    studyAt(nextMondayPlus(9), 1, CardAttributeFlag::Study);
    EXPECT_EQ(reviewed(false).first, "1") << "this week so far";

    server.setClock(nextMondayPlus(14));
    EXPECT_EQ(reviewed(true), std::pair(QString("1"), QString("1")))
        << "the week just past and the one before, the card once in each, the unreviewed one in neither";
    WallClock::set(QDateTime::currentDateTimeUtc());
}

/// Of the studies before the report kept each one, a reviewed card's last counts, on the learner's own day.
TEST_F(Progress, AnUpgradedDatabaseCountsEachReviewedCardsLastStudyOnTheLearnersDay) {
    const LearnerId learner = id();        // loads the account, from UTC
    // This is Sunday 22:00 for the learner, so the study belongs to the week that ends that night,
    // though UTC already has Monday.
    server.setClock(nextMondayPlus(7, 3)); // still Sunday in UTC-5
    WallClock::set(nextMondayPlus(7, 3));
    mia.call(Login::AccountDataReq{.UTCDiffHour = -5});
    UserCards cards(server.db(), learner);
    cards.record({.course = Course, .index = 1});
    cards.record({.course = Course, .index = 1, .stage = CardAttributeFlag::Review1});
    server.stop();
    server.db().run("DROP TABLE card_review_days");
    // With the table gone and the version set back, the next start has to run the last two upgrade
    // steps again and fill the table from the cards alone.
    server.db().run("UPDATE schema_versions SET version = version - 2 WHERE owner = 'UserCards'");
    server.start();

    // It is now Monday 07:00 for the learner. Had the upgrade dated the study by UTC, it would
    // fall in the week just begun, and the week past would show none.
    server.setClock(nextMondayPlus(7, 12));
    const auto report = mia.call(User::LMSLogDataReq{.type = DatePeriodType::Weekly, .compareLastData = true});
    EXPECT_EQ(figureOf(*report.datas, "reviewcard"), "1") << "the learner's week just past";
    WallClock::set(QDateTime::currentDateTimeUtc());
}

} // namespace
} // namespace Server
