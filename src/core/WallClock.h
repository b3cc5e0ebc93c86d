#pragma once

#include <QDateTime>
#include <QTimeZone>

/// The date and time of day, and the device's time zone. Ask here, never QDateTime, so that a test can set them.
/// Safe on any thread.
namespace WallClock {

QDateTime utcNow();
/// The time in the device's zone.
QDateTime now();
QDate today();
qint64 unixSeconds();

QTimeZone timeZone();
QDateTime toLocal(const QDateTime& time);
/// When the device's clock shows this time on this day. On a day when the clocks skip it, as long after midnight as it
/// would have been.
QDateTime at(QDate day, QTime time);
/// The time in UTC+9, where the service's days, weeks and seasons begin.
QDateTime toServiceTime(const QDateTime& time);

// What a test sets lasts until the game shuts down.

/// Stops the clock at a time.
void set(const QDateTime& time);
/// Moves the clock, stopped or running.
void advance(double seconds);
void setTimeZone(const QTimeZone& zone);

} // namespace WallClock
