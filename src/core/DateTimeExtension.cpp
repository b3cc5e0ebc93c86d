/*
 * Numbers the weeks of a year and turns such numbers back into dates, with weeks kept whole across
 * New Year, so that week 1 may begin in the year before.
 */
#include "core/DateTimeExtension.h"

namespace {

constexpr int DaysInWeek = 7;

/// How far into its week a day lies.
int daysIntoWeek(QDate day, Qt::DayOfWeek firstDayOfWeek) {
    // Seven keeps the sum from going negative: Monday (1) in a week that starts on Sunday (7)
    // gives 1.
    return (day.dayOfWeek() - firstDayOfWeek + DaysInWeek) % DaysInWeek;
}

} // namespace

namespace DateTimeExtension {

int GetWeekOfYear(QDate source, Qt::DayOfWeek firstDayOfWeek) {
    const int daysBeforeNewYear = daysIntoWeek(QDate(source.year(), 1, 1), firstDayOfWeek);
    return (source.dayOfYear() - 1 + daysBeforeNewYear) / DaysInWeek + 1;
}

QDate GetWeekOfYearFirstDate(int year, int weekOfYear, Qt::DayOfWeek firstDayOfWeek) {
    // Whole weeks after 1 January land inside the wanted week, and stepping back finds its start:
    // week 1 of 2023 from Monday begins on 26 December 2022.
    const QDate day = QDate(year, 1, 1).addDays(qint64{DaysInWeek} * (weekOfYear - 1));
    return day.addDays(-daysIntoWeek(day, firstDayOfWeek));
}

QDate GetWeekOfYearLastDate(int year, int weekOfYear, Qt::DayOfWeek firstDayOfWeek) {
    return GetWeekOfYearFirstDate(year, weekOfYear, firstDayOfWeek).addDays(DaysInWeek - 1);
}

QDate GetWeekOfYearFirstDate(QDate source, Qt::DayOfWeek firstDayOfWeek) {
    return GetWeekOfYearFirstDate(source.year(), GetWeekOfYear(source, firstDayOfWeek), firstDayOfWeek);
}

QDate GetWeekOfYearLastDate(QDate source, Qt::DayOfWeek firstDayOfWeek) {
    return GetWeekOfYearFirstDate(source, firstDayOfWeek).addDays(DaysInWeek - 1);
}

} // namespace DateTimeExtension
