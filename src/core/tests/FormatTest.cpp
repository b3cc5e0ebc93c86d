/*
 * Pins down what the placeholder formatter and the rounding helper return, down to single
 * characters. Numbers and dates go through whole format strings as well as through the functions
 * that style one value. Together the cases fix the treatment of plurals, missing arguments,
 * padding and halves.
 */
#include "core/Format.h"

#include "core/Rounding.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(Format, FillsPlaceholdersOnce) {
    EXPECT_EQ(format("{1}-{0}-{1}", "a", QString("b")), "b-a-b");
    // Text put in for a placeholder is not searched for placeholders again.
    EXPECT_EQ(format("{0} {1}", "{1}", "x"), "{1} x");
    // Doubled braces stand for one. A width of 3 pads on the left, -3 on the right, and a quint8
    // counts as a number, not a character.
    EXPECT_EQ(format("{{{0}}} {0,3}|{0,-3}|", quint8{7}), "{7}   7|7  |");
    EXPECT_EQ(format("{0:N0} {1}", QVariantList{12500.0, true}), "12,500 True");
}

TEST(Format, CountsWithTheWordForOneOrForAnyOther) {
    EXPECT_EQ(format("{0:day|days} left, {1:friend|friends}", 1, 3), "1 day left, 3 friends");
    EXPECT_EQ(format("{0:win|wins} {1:card|cards} {2:point|points}", 0, qint64{1}, 1.5), "0 wins 1 card 1.5 points");
    EXPECT_EQ(format("{0:day|days}", "1"), "1 day") << "a count that came as text";
}

TEST(Format, SurvivesMissingArgumentsAndStrayBraces) {
    EXPECT_EQ(format("{0} of {1:N0} {x} {", 1), "1 of {1:N0} {x} {");
    EXPECT_EQ(format("{0}"), "{0}");
}

TEST(Format, StylesNumbers) {
    // 9,007,199,254,740,993 is 2^53 + 1, which a double cannot hold, so whole numbers must not
    // pass through one. -0.04 rounds to zero and loses its minus sign.
    const struct {
        QVariant value;
        const char* style;
        const char* expected;
    } cases[] = {
        {0, "N0", "0"},
        {-123456, "N0", "-123,456"},
        {qint64{9'007'199'254'740'993}, "N0", "9,007,199,254,740,993"},
        {999.5, "N0", "1,000"},
        {2.5, "F0", "2"},
        {-0.04, "F1", "0.0"},
        {3, "F1", "3.0"},
        {7, "D2", "07"},
        {-7.0, "D2", "-07"},
        {123, "00", "123"},
        {12.5, "##.##", "12.5"},
        {1234.567, "#,##0.00", "1,234.57"},
        {0.25, "P0", "25%"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {0.1F, "", "0.1"},
        {1000000.0, "", "1000000"},
        {qQNaN(), "F1", "NaN"},
    };
    for (const auto& [value, style, expected] : cases)
        EXPECT_EQ(formatValue(value, style), expected) << style;
}

TEST(Format, StylesDates) {
    // Seven minutes past midnight tells the clocks apart: HH gives 00 where hh gives 12.
    const QDateTime night({2024, 3, 5}, {0, 7, 9, 40}, Qt::UTC);
    EXPECT_EQ(format("{0:yyyy-MM-dd_HH.mm.ss}", night), "2024-03-05_00.07.09");
    EXPECT_EQ(formatDate(night, "tt hh:mm"), "AM 12:07");
    EXPECT_EQ(formatDate(night, "ddd d MMMM yy 'at' s.fff"), "Tue 5 March 24 at 9.040");
    EXPECT_EQ(formatValue(QTime(13, 0), "tt h:mm"), "PM 1:00");
}

TEST(Rounding, HalvesGoToTheEvenNumberAndNothingOverflows) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    // Converting infinity or NaN to int directly is undefined, so the results for both are fixed.
    EXPECT_EQ(roundToInt(qInf()), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(qQNaN()), 0);
}
