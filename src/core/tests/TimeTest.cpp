/*
 * Fixes the clock and the time zone, then checks what is derived from them: the time left in a
 * ranking, dates packed into 64 bits, and week numbers. WallClock and AppConfig are shared state,
 * so the order of the calls inside a test matters.
 */
#include "core/AppConfig.h"
#include "core/BinaryDateTime.h"
#include "core/DateTimeExtension.h"
#include "core/UtilString.h"
#include "core/WallClock.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
QDateTime at(const char* time) {
    return QDateTime::fromString(time, Qt::ISODate);
}
} // namespace

TEST(Countdown, FollowsTheDeviceOnlyInKorea) {
    WallClock::set(at("2024-01-01T08:00:00+09:00")); // A Monday there, and still Sunday in UTC.
    WallClock::setTimeZone(QTimeZone::utc());
    // Counts to Monday 00:00 at +09:00, which is Sunday 15:00 UTC; the season ends likewise on 1
    // March and the month on 1 February.
    EXPECT_EQ(UtilString::GetWeeklyRankingRemainTime(), 6 * 24h + 16h);
    EXPECT_EQ(UtilString::RankingRemainDay(), "6 days left");
    EXPECT_EQ(UtilString::GetSeasonRankingRemainTime(), 59 * 24h + 16h);
    EXPECT_EQ(UtilString::GetMonthRankingRemainTime(), 30 * 24h + 16h);

    AppConfig::Instance().CountryType = CountryType::Korea;
    // Now the device's UTC midnight counts, one hour away.
    EXPECT_EQ(UtilString::GetSeasonRankingRemainTime(), 1h);
    EXPECT_EQ(UtilString::RankingRemainDay(), "1 hour left");
    // Leaves 40 seconds of that hour.
    WallClock::advance(3560);
    EXPECT_EQ(UtilString::RankingRemainDay(), "Ranking Reset...");
}

TEST(BinaryDateTime, EachKindIsReadItsOwnWay) {
    using namespace BinaryDateTime;
    WallClock::setTimeZone(QTimeZone(9 * 3600));
    const QDateTime time = at("2000-01-01T09:00:00+09:00");
    // Ticks of 100 ns since the year 1 fill the low 62 bits, and the two above hold the kind; bit
    // 62 marks UTC.
    EXPECT_EQ(toBinary(time), 630'822'816'000'000'000 + (qint64{1} << 62));
    EXPECT_EQ(fromBinary(toBinary(time)).toString(Qt::ISODate), "2000-01-01T00:00:00Z");
    EXPECT_EQ(fromBinary(toBinary(time, Kind::Local)).toString(Qt::ISODate), "2000-01-01T09:00:00+09:00");
    EXPECT_EQ(fromBinary(toBinary(time, Kind::Unspecified)).time(), QTime(9, 0));
    EXPECT_EQ(fromBinary(0).date(), QDate(1, 1, 1));
    EXPECT_FALSE(fromBinary(-1).isValid());
}

TEST(Weeks, TheFirstHoldsNewYear) {
    using namespace DateTimeExtension;
    // 5 January 2025 is a Sunday: it closes the week begun on 30 December, or opens the second
    // week if weeks start on Sunday.
    EXPECT_EQ(GetWeekOfYear({2025, 1, 5}, Qt::Monday), 1);
    EXPECT_EQ(GetWeekOfYear({2025, 1, 5}, Qt::Sunday), 2);
    EXPECT_EQ(GetWeekOfYearFirstDate({2025, 1, 5}, Qt::Monday), QDate(2024, 12, 30));
    EXPECT_EQ(GetWeekOfYearLastDate(2025, 2, Qt::Sunday), QDate(2025, 1, 11));
    // A year that begins on a Sunday.
    EXPECT_EQ(GetWeekOfYearFirstDate({2023, 1, 4}, Qt::Monday), QDate(2023, 1, 2));
}
