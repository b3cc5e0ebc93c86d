#pragma once

#include "core/WallClock.h"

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

/// This week's number, counted from the week of 1 January 1970.
inline qint64 thisWeek() {
    return (today() + DaysFromThursdayToMonday) / 7;
}

} // namespace Server::Weeks
