/*
 * Converts between dates and 64-bit values by splitting off the two kind bits and moving the ticks
 * to or from the Unix epoch.
 */
#include "core/BinaryDateTime.h"

#include "core/WallClock.h"

namespace {

constexpr qint64 TicksPerMillisecond = 10'000;
constexpr qint64 TicksPerSecond = 1000 * TicksPerMillisecond;
constexpr qint64 UnixEpochTicks = 621'355'968'000'000'000;
constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;
constexpr int KindShift = 62;
constexpr qint64 TicksMask = (qint64{1} << KindShift) - 1;

} // namespace

QDateTime BinaryDateTime::fromBinary(qint64 binary) {
    const QDateTime time = fromTicks(binary & TicksMask);
    // Local is 2, which shifted by 62 sets the sign bit.
    const bool isLocal = binary < 0;
    return isLocal && time.isValid() ? WallClock::toLocal(time) : time;
}

qint64 BinaryDateTime::toBinary(const QDateTime& time, Kind kind) {
    qint64 ticks = toTicks(time);
    // Stores the clock reading: 12:00 at UTC+9 is 03:00 UTC, and adding nine hours gives 12:00
    // again.
    if (kind == Kind::Unspecified)
        ticks += time.offsetFromUtc() * TicksPerSecond;
    return (ticks & TicksMask) | (static_cast<qint64>(kind) << KindShift);
}

QDateTime BinaryDateTime::fromTicks(qint64 ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        return {};
    // Ticks below a millisecond are lost.
    return QDateTime::fromMSecsSinceEpoch((ticks - UnixEpochTicks) / TicksPerMillisecond, Qt::UTC);
}

qint64 BinaryDateTime::toTicks(const QDateTime& time) {
    // An invalid time becomes 0, which reads back as the valid first day of year 1.
    return time.isValid() ? time.toMSecsSinceEpoch() * TicksPerMillisecond + UnixEpochTicks : 0;
}
