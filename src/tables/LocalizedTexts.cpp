/*
 * Turns time spans into short localized or English texts, and builds a share link. TimeAgo and
 * RemainTime pick one unit through unitFor and round down to whole units, while CountdownText has
 * its own steps.
 */
#include "tables/LocalizedTexts.h"

#include "core/Format.h"
#include "core/StringExtension.h"
#include "tables/StringTable.h"

#include <QUrl>

#include <algorithm>
#include <span>

namespace {

// Lists of units must run from the largest to the smallest, because unitFor takes the first that
// fits.
struct Unit {
    int seconds;
    int textKey;
    const char* englishName = "";
};

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Month = 30 * Day;

constexpr Unit AgeUnits[] = {{12 * Month, 3268}, {Month, 3269}, {Day, 3270}, {Hour, 3271}, {Minute, 3272}};
constexpr Unit RemainingUnits[] = {{Day, 3446, "day"}, {Hour, 3447, "hour"}, {Minute, 3448, "minute"}};
constexpr int ShareGreetingKey = 951;
constexpr int DaysAndHoursKey = 399;
constexpr int HoursKey = 3874;
constexpr int MinutesKey = 3875;

/// The largest unit that fits into the time, or else the smallest.
const Unit& unitFor(qint64 seconds, std::span<const Unit> units) {
    const auto fitting = std::ranges::find_if(units, [=](const Unit& unit) { return seconds >= unit.seconds; });
    return fitting != units.end() ? *fitting : units.back();
}

} // namespace

QString UtilString::TimeAgo(int time) {
    // Widened before multiplying, as minutes times 60 can exceed an int. 90 minutes become 5400
    // seconds, which reads as 1 hour.
    const qint64 seconds = qint64{std::max(time, 0)} * Minute;
    const Unit& unit = unitFor(seconds, AgeUnits);
    const qint64 count = seconds / unit.seconds;
    const QString text = QString::number(count) + StringTable::GetString(unit.textKey);
    return count == 1 ? StringExtension::Remove(text, "(s)") : text;
}

QString UtilString::RemainTime(int time, bool korean) {
    // Division truncates toward zero, so the text is empty from one full day overdue. Less than a
    // day overdue gives a count of 0 minutes.
    if (time / Day < 0)
        return {};
    const Unit& unit = unitFor(time, RemainingUnits);
    const int count = std::max(time, 0) / unit.seconds;
    if (korean)
        return QString::number(count) + StringTable::GetString(unit.textKey);
    return format("{0} {1}{2} left", count, unit.englishName, count > 1 ? "s" : "");
}

QString UtilString::CountdownText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    // 100000 seconds give 1 day and 3 hours; the remaining minutes are dropped.
    if (seconds >= Day)
        return format(StringTable::GetString(DaysAndHoursKey), seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour)
        return format(StringTable::GetString(HoursKey), seconds / Hour);
    return format(StringTable::GetString(MinutesKey), std::max<qint64>(seconds / Minute, 1));
}

QString UtilString::GetLineLink(const QString& message, const QString& url) {
    // The message may hold a backslash and an n as two characters, which become a real line break
    // here. Encoding the joined text then keeps the breaks, and signs such as & in the address,
    // within the one message.
    const QStringList lines{StringTable::GetString(ShareGreetingKey), QString(message).replace("\\n", "\n"), url};
    return "https://line.me/R/msg/text/" + QString::fromLatin1(QUrl::toPercentEncoding(lines.join('\n')));
}
