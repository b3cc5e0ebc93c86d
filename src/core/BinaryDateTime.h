#pragma once

#include <QDateTime>

/// The 64-bit form in which messages carry a date: 100 ns ticks since 0001-01-01 in bits 0 to 61, and above them
/// whether that is a bare clock reading, UTC, or UTC to be shown in the device's zone.
namespace BinaryDateTime {

enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

/// A local value comes in the device's zone; the other kinds keep their clock reading and come as UTC. Ticks beyond
/// the year 9999 give an invalid time.
QDateTime fromBinary(qint64 binary);
qint64 toBinary(const QDateTime& time, Kind kind = Kind::Utc);

/// Bare ticks, in UTC.
QDateTime fromTicks(qint64 ticks);
qint64 toTicks(const QDateTime& time);

} // namespace BinaryDateTime
