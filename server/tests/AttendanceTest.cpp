/*
 * Checks what a learner gets for coming back day after day: the attendance stamp and its reward,
 * the chest, the ad's bonus, loyalty points and the notice of a new week. Fetching the contents
 * info is what records an attendance, so the tests move the server's clock, fetch it and compare
 * the notices with the balances in the database. Because a notice is given once, every fetch
 * changes what the next one returns, even one made inside an assertion. Two tests also take the
 * database back to an older schema and let the server upgrade it.
 */
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

// Names rubies in the lists of items received. The count beside it is the learner's new total, not
// the amount added.
constexpr int RubyItem = 10300002;

class Attendance : public testing::Test {
protected:
    // A Monday, at noon in UTC and 21:00 in UTC+9, so both zones have the same date and each step
    // of 24 hours moves both on by one day. The body runs after the members are built, so `me`
    // already exists when the clock is set.
    Attendance() { server.setClock(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC)); }

    // Not a plain read: the first call of a day stamps the attendance, pays its reward and uses up
    // its notices.
    Login::ContentsInfoAck arrive() { return contentsInfo(me); }

    /// The server starts again on a database that it upgrades from before it kept the weeks told of.
    void startAsBeforeTheWeeksWereTold() {
        // The order matters: the table and the version are changed while the server is down, and
        // the start then finds the lower version and runs the last upgrade steps again.
        server.stop();
        server.db().run("DROP TABLE week_notices");
        server.db().run("UPDATE schema_versions SET version = version - 2 WHERE owner = 'AttendanceRewards'");
        server.start();
    }

    // Read from the database rather than through the client, so that looking at a balance never
    // counts as an arrival. `me` is the first learner made and so has id 1.
    int rubies() { return *server.db().value<int>("SELECT rubies FROM learners WHERE id = 1"); }
    int goldKeys() { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 1"); }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Attendance, EachDayIsStampedAndToldOnceAndTheCycleStartsAgain) {
    const int before = rubies();
    Login::ContentsInfoAck first = arrive();
    EXPECT_TRUE(hasNotice(first, ContentsNoticeFlag::AttendanceBonus));
    EXPECT_EQ(first.attendanceCount, 1);
    EXPECT_EQ(first.attendanceGainVIPPoint, 10);
    EXPECT_EQ(rubies(), before + 20) << "the first day's reward";
    EXPECT_TRUE(hasNotice(first, ContentsNoticeFlag::AttendanceEvent)) << "the first week is the event's";

    const Login::ContentsInfoAck again = arrive();
    EXPECT_FALSE(hasNotice(again, ContentsNoticeFlag::AttendanceBonus)) << "the game is told once";
    EXPECT_EQ(again.attendanceCount, 1);
    EXPECT_EQ(rubies(), before + 20);

    // A cycle has seven days, so the eighth arrival in a row is day 1 again.
    for (int day = 2; day <= 8; ++day) {
        server.advanceClock(24 * 3600);
        EXPECT_EQ(arrive().attendanceCount, day > 7 ? 1 : day);
    }
    EXPECT_FALSE(hasNotice(arrive(), ContentsNoticeFlag::AttendanceEvent)) << "a second cycle has no event";
}

TEST_F(Attendance, TheTestersResetBeginsTheFirstWeekAgain) {
    arrive();
    server.advanceClock(24 * 3600);
    EXPECT_EQ(arrive().attendanceCount, 2);
    EXPECT_EQ(*me.call(Etc::QACommandReq{.functionName = "ResetAttendance"}).errorMessage, "");
    // The clock has not moved since day 2 was stamped, so the reset lets the same date be stamped
    // again, now as day 1.
    const Login::ContentsInfoAck after = arrive();
    EXPECT_EQ(after.attendanceCount, 1);
    EXPECT_TRUE(hasNotice(after, ContentsNoticeFlag::AttendanceEvent));
}

TEST_F(Attendance, TheLastDaysChestOpensOnceWithTwoNewTotals) {
    arrive();
    EXPECT_TRUE(me.call(Etc::OpenTreasureChestReq{.type = TreasureChestType::AttendanceBonus}).itemList->isEmpty())
        << "day 1 has no chest";
    // Jumps to the last day without living through the six before it.
    server.db().run("UPDATE attendance_cycles SET day = 7");
    const Etc::OpenTreasureChestAck chest =
        me.call(Etc::OpenTreasureChestReq{.type = TreasureChestType::AttendanceBonus});
    ASSERT_EQ(chest.itemList->size(), 2);
    EXPECT_EQ(chest.itemList->at(0)->itemIndex, RubyItem);
    // The balances are read after the chest was opened, so they already include what it paid.
    EXPECT_EQ(chest.itemList->at(0)->itemCount, rubies());
    EXPECT_EQ(chest.itemList->at(1)->itemCount, goldKeys());
    EXPECT_TRUE(me.call(Etc::OpenTreasureChestReq{.type = TreasureChestType::AttendanceBonus}).itemList->isEmpty());
}

// The ad's bonus belongs to the attendance that offered it, whenever the claim comes: one shown just before the
// service's midnight and watched just after is that day's, and the next day's attendance offers its own.
TEST_F(Attendance, TheAdsBonusIsPaidOnceForEachAttendance) {
    const int dayOne = 20; // the first day's rubies, which the bonus pays again
    const int unattended = rubies();
    me.call(Etc::AdRewardAttendanceReq{});
    EXPECT_EQ(rubies(), unattended) << "a learner who has not attended gets no bonus";

    server.setClock(QDateTime(QDate(2026, 5, 4), QTime(14, 59), Qt::UTC)); // a minute to midnight in UTC+9
    arrive();
    // Two minutes from 23:59 lead to 00:01 of the next day in UTC+9, while the last attendance is
    // still the evening's.
    server.advanceClock(120);
    const int attended = rubies();
    const Etc::AdRewardAttendanceAck paid = me.call(Etc::AdRewardAttendanceReq{});
    EXPECT_EQ(rubies(), attended + dayOne) << "the evening's attendance, watched after midnight";
    ASSERT_EQ(paid.itemList->size(), 1) << "the answer names what it paid";
    EXPECT_EQ(paid.itemList->at(0)->itemIndex, RubyItem);
    EXPECT_EQ(paid.itemList->at(0)->itemCount, rubies()) << "at its new total";
    const Etc::AdRewardAttendanceAck again = me.call(Etc::AdRewardAttendanceReq{});
    EXPECT_EQ(rubies(), attended + dayOne) << "a second claim for the same attendance";
    EXPECT_TRUE(again.itemList.isSet() && again.itemList->isEmpty()) << "and says that it paid nothing";

    // This fetch is needed for more than the check: it stamps the new day, which makes a new bonus
    // available.
    ASSERT_TRUE(hasNotice(arrive(), ContentsNoticeFlag::AttendanceBonus)) << "the new day's attendance";
    // Taken after the new attendance, so that the loop measures the bonus alone. The first claim
    // adds 20 rubies and the second must leave the total there.
    const int nextDay = rubies();
    for (const int claim : {1, 2}) {
        me.call(Etc::AdRewardAttendanceReq{});
        EXPECT_EQ(rubies(), nextDay + dayOne) << "claim " << claim;
    }
}

// Points need both the English edition and Korea as the country; the other cases change one or
// both. Each case has a server of its own, whose edition is set before the learner signs up.
TEST(Loyalty, OnlyLearnersOfEnglishInKoreaCollectPointsAndEachLevelPaysOnce) {
    const struct {
        LanguageType edition;
        CountryType country;
        bool collects;
    } cases[] = {
        {LanguageType::English, CountryType::Korea, true},   {LanguageType::English, CountryType::Japan, false},
        {LanguageType::English, CountryType::Global, false}, {LanguageType::Korean, CountryType::Korea, false},
        {LanguageType::Korean, CountryType::Global, false},
    };
    for (const auto& [edition, country, collects] : cases) {
        TestServer server;
        server.setEdition(edition);
        server.setClock(QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC));
        TestClient me = TestClient::guest(server);
        Server::Database& db = server.db();
        const auto points = [&db] { return *db.value<int>("SELECT vip_points FROM learners WHERE id = 1"); };
        const auto goldKeys = [&db] { return *db.value<int>("SELECT gold_keys FROM learners WHERE id = 1"); };
        // 25 points lie within one attendance of level 1: the day's 10 points make 35 and cross
        // it.
        server.db().run("UPDATE learners SET vip_points = 25, country = ? WHERE id = 1", country);
        const int keys = goldKeys();
        const Login::ContentsInfoAck info = contentsInfo(me);
        EXPECT_TRUE(hasNotice(info, ContentsNoticeFlag::AttendanceBonus));
        EXPECT_EQ(info.attendanceGainVIPPoint, collects ? 10 : 0) << int(edition) << ' ' << int(country);
        EXPECT_EQ(points(), collects ? 35 : 25);
        // The first day's own reward is in rubies, so a learner who collects no points must see no
        // change in gold keys.
        EXPECT_EQ(goldKeys(), keys + (collects ? 30 : 0)) << "level 1 pays 30 gold keys";
        if (!collects)
            continue;

        // Back under the level and over it again the next day: paid already.
        server.db().run("UPDATE learners SET vip_points = 25 WHERE id = 1");
        server.advanceClock(24 * 3600);
        contentsInfo(me);
        EXPECT_EQ(points(), 35);
        EXPECT_EQ(goldKeys(), keys + 30 + 5) << "only the second day's own reward";
    }
}

TEST_F(Attendance, ANewWeekIsToldAtItsFirstSignInOnceAndNotInTheFirstWeek) {
    // A week begins on Monday at midnight where the learner is: 05:00 in UTC for a learner in UTC-5, and 15:00 on the
    // Sunday before for one in UTC+9.
    const struct {
        // The arrivals are one learner's history in order of time, and each row depends on those
        // before it. 15:00 in UTC on 10 May is 10:00 on Sunday in UTC-5, so nothing is told yet.
        // On 17 May, 14:59 and 15:00 are the last minute of Sunday and the first of Monday in
        // UTC+9.
        QDateTime time;
        int utcOffset;
        bool isTold;
        const char* why;
    } arrivals[] = {
        {QDateTime(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC), -5, false, "the learner's first week"},
        {QDateTime(QDate(2026, 5, 10), QTime(15, 0), Qt::UTC), -5, false, "Monday in UTC+9, the learner's Sunday"},
        {QDateTime(QDate(2026, 5, 11), QTime(5, 0), Qt::UTC), -5, true, "the learner's Monday begins the second week"},
        {QDateTime(QDate(2026, 5, 11), QTime(6, 0), Qt::UTC), -5, false, "told once"},
        {QDateTime(QDate(2026, 5, 17), QTime(14, 59), Qt::UTC), 9, false, "still the second week"},
        {QDateTime(QDate(2026, 5, 17), QTime(15, 0), Qt::UTC), 9, true, "the third week begins"},
        {QDateTime(QDate(2026, 5, 17), QTime(16, 0), Qt::UTC), 9, false, "told once"},
        {QDateTime(QDate(2026, 5, 22), QTime(12, 0), Qt::UTC), 9, false, "another day of that week"},
        {QDateTime(QDate(2026, 6, 8), QTime(12, 0), Qt::UTC), 9, true, "after two weeks away, once"},
        {QDateTime(QDate(2026, 6, 8), QTime(13, 0), Qt::UTC), 9, false, "told once"},
    };
    for (const auto& arrival : arrivals) {
        server.setClock(arrival.time);
        // The offset has to reach the server before the fetch, which decides by it whose Monday it
        // is.
        me.call(Login::AccountDataReq{.UTCDiffHour = arrival.utcOffset});
        EXPECT_EQ(hasNotice(arrive(), ContentsNoticeFlag::NewWeeklyStart), arrival.isTold)
            << arrival.why << " at " << arrival.time.toString(Qt::ISODate).toStdString() << " in UTC"
            << arrival.utcOffset;
    }
}

/// A server that kept attendances before it told of new weeks counts the week of each learner's last one as told.
TEST_F(Attendance, AfterTheUpgradeALearnerWhoCameLastWeekIsToldOfThisOne) {
    arrive();
    const QDateTime tuesday(QDate(2026, 5, 12), QTime(12, 0), Qt::UTC); // of the next week
    server.setClock(tuesday);
    TestClient ben = TestClient::guest(server, "ben");
    // Ben attends in the week of 11 May, while the other learner was last here on 4 May. The
    // upgrade has to tell the two apart by their last attendance.
    contentsInfo(ben);
    startAsBeforeTheWeeksWereTold();
    server.setClock(tuesday);

    EXPECT_TRUE(hasNotice(arrive(), ContentsNoticeFlag::NewWeeklyStart)) << "came last week";
    EXPECT_FALSE(hasNotice(contentsInfo(ben), ContentsNoticeFlag::NewWeeklyStart)) << "came this week";
}

/// The week of a learner far west of the service's zone who came on their own Sunday, the service's Monday, is the one
/// that their own Monday ends.
TEST_F(Attendance, AfterTheUpgradeTheLastWeekIsTheLearnersOwn) {
    // Sunday 10:00 in UTC-5 but Monday 00:00 in UTC+9. An upgrade that went by UTC+9 would count
    // the new week as told already, and the notice expected below would not come.
    server.setClock(QDateTime(QDate(2026, 5, 10), QTime(15, 0), Qt::UTC));
    me.call(Login::AccountDataReq{.UTCDiffHour = -5});
    arrive();
    startAsBeforeTheWeeksWereTold();

    // Midnight at the start of Monday in UTC-5, the earliest moment at which the learner's new
    // week can be told.
    server.setClock(QDateTime(QDate(2026, 5, 11), QTime(5, 0), Qt::UTC));
    me.call(Login::AccountDataReq{.UTCDiffHour = -5});
    EXPECT_TRUE(hasNotice(arrive(), ContentsNoticeFlag::NewWeeklyStart)) << "the learner's Monday";
}

} // namespace
