#pragma once

#include "server/Call.h"

#include <QDate>

/// The days on which a learner came: signed in, or studied.
namespace Server::Attendance {

void createTables(Database& db);

/// Notes that the signed-in learner came today.
void attend(Call& call);

/// Every day the learner came, the earliest first.
QList<QDate> days(Call& call);
/// The days on which the daily goal was reached, the earliest first.
QList<QDate> goalDays(Call& call);

/// The longest run of days one after the other.
int longestRun(const QList<QDate>& days);
/// The run that ends today, or yesterday for a learner who has not come yet today.
int currentRun(const QList<QDate>& days, QDate today);

} // namespace Server::Attendance
