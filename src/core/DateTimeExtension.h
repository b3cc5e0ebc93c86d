#pragma once

#include <QDate>

/// Weeks of the year.
namespace DateTimeExtension {

/// Week 1 is the one that holds 1 January, however short.
int GetWeekOfYear(QDate source, Qt::DayOfWeek firstDayOfWeek);

QDate GetWeekOfYearFirstDate(int year, int weekOfYear, Qt::DayOfWeek firstDayOfWeek);
QDate GetWeekOfYearLastDate(int year, int weekOfYear, Qt::DayOfWeek firstDayOfWeek);
QDate GetWeekOfYearFirstDate(QDate source, Qt::DayOfWeek firstDayOfWeek);
QDate GetWeekOfYearLastDate(QDate source, Qt::DayOfWeek firstDayOfWeek);

} // namespace DateTimeExtension
