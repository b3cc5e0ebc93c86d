/*
 * Checks the wording of ages, remaining times and countdowns at the values where the unit changes,
 * and the escaping of the share link. Each test first fills the shared string table, with a few
 * texts of its own or with the built-in ones, because the results are put together from it.
 */
#include "tables/LocalizedTexts.h"

#include "support/Printers.h"
#include "tables/StringTable.h"

#include <gtest/gtest.h>

TEST(LocalizedTexts, AnAgeIsToldInItsLargestUnit) {
    StringTable::Instance().Init({{"3272", " minute(s)"},
                                  {"3271", " hour(s)"},
                                  {"3270", " day(s)"},
                                  {"3269", " month(s)"},
                                  {"3268", " year(s)"}});
    // A single unit loses its "(s)". A month has 30 days, so 359 days are 11 months, while 360
    // days already make a year rather than 12 months.
    const std::pair<int, const char*> cases[] = {
        {0, "0 minute(s)"}, {59, "59 minute(s)"},        {60, "1 hour"},
        {1440, "1 day"},    {359 * 1440, "11 month(s)"}, {360 * 1440, "1 year"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(UtilString::TimeAgo(minutes), text);
}

TEST(LocalizedTexts, TimeLeft) {
    StringTable::Instance().readBuiltIn(LanguageType::Korean);
    EXPECT_EQ(UtilString::RemainTime(2 * 86'400, false), "2 days left");
    EXPECT_EQ(UtilString::RemainTime(3600, true), "1시간 남음");
    // A time that has passed gives an empty text, not a negative number.
    EXPECT_EQ(UtilString::RemainTime(-86'400, false), "");
}

TEST(LocalizedTexts, ACountdownLeavesOutADayThatIsSpentAndEndsInMinutes) {
    StringTable::Instance().readBuiltIn(LanguageType::English);
    // Parts are cut off, not rounded: 5 h 59 min gives "5 h" and 20 min 59 s gives "20 min". Below
    // a minute the text stays at "1 min", and with whole days left the hours are shown even if
    // they are 0.
    const std::pair<qint64, const char*> cases[] = {
        {5 * 3600 + 59 * 60, "5 h"}, {20 * 60 + 59, "20 min"}, {2 * 86'400, "2 d 0 h"}, {30, "1 min"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UtilString::CountdownText(seconds), text) << seconds;
}

TEST(LocalizedTexts, TheShareLinkEscapesAllThatItCarries) {
    StringTable::Instance().Init({{"951", "Hi"}});
    // The backslash and n typed in the first argument become a real line break, escaped as %0A,
    // just like the breaks that join text 951 and the two arguments.
    EXPECT_TRUE(UtilString::GetLineLink("a\\nb c", "x/?y").endsWith("/R/msg/text/Hi%0Aa%0Ab%20c%0Ax%2F%3Fy"));
}
