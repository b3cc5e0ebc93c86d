#pragma once

#include "core/WallClock.h"

#include <QDate>
#include <QtGlobal>

// The clock of the weekly tables, rankings, exams and contests: a week turns on Monday at midnight in UTC+9.
namespace Server::Weeks {

inline constexpr qint64 SecondsADay = 24 * 60 * 60;
inline constexpr qint64 ZoneSeconds = 9 * 60 * 60;
/// 1 January 1970 was a Thursday: three days on, a week begins.
inline constexpr qint64 DaysFromThursdayToMonday = 3;

/// Today's number, counted from 1 January 1970 in the weeks' zone.
inline qint64 today() {
    return (WallClock::unixSeconds() + ZoneSeconds) / SecondsADay;
}

/// The number of the week that holds a day numbered from 1 January 1970.
inline qint64 weekOfDay(qint64 day) {
    return (day + DaysFromThursdayToMonday) / 7;
}

/// This week's number, counted from the week of 1 January 1970.
inline qint64 thisWeek() {
    return weekOfDay(today());
}

/// The number of the week, counted as this week's, that holds a day of any zone's calendar, such as a learner's own.
inline qint64 weekOf(QDate day) {
    return weekOfDay(QDate(1970, 1, 1).daysTo(day));
}

} // namespace Server::Weeks
