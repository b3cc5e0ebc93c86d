/*
 * Supplies the time from a clock that can be stopped, shifted and put in another time zone. All
 * reading goes through utcNow(), and the other functions only convert its result or the time they
 * are given. The settings are one shared instance, touched only under its mutex. That mutex is not
 * recursive, so code that holds it must not call another function here that locks it.
 */
#include "core/WallClock.h"

#include "core/Singleton.h"

#include <mutex>
#include <optional>

namespace {

constexpr int ServiceOffsetSeconds = 9 * 3600;

// Without a stopped time the system clock runs on; the offset is added in both cases. Without a
// zone the system's applies.
struct ClockSettings : NonMonoSingletonBase<ClockSettings> {
    std::mutex mutex;
    std::optional<qint64> stoppedAtMs;
    qint64 offsetMs = 0;
    std::optional<QTimeZone> zone;
};

// Returns a copy, so that the callers convert times without holding the lock.
std::optional<QTimeZone> chosenZone() {
    ClockSettings& settings = ClockSettings::Instance();
    const std::scoped_lock lock(settings.mutex);
    return settings.zone;
}

} // namespace

QDateTime WallClock::utcNow() {
    ClockSettings& settings = ClockSettings::Instance();
    const std::scoped_lock lock(settings.mutex);
    // After set() to 10:00 and advance(90) this gives 10:01:30, and stays there until the next
    // change.
    const qint64 base = settings.stoppedAtMs.value_or(QDateTime::currentMSecsSinceEpoch());
    return QDateTime::fromMSecsSinceEpoch(base + settings.offsetMs, Qt::UTC);
}

QDateTime WallClock::now() {
    return toLocal(utcNow());
}

QDate WallClock::today() {
    return now().date();
}

qint64 WallClock::unixSeconds() {
    return utcNow().toSecsSinceEpoch();
}

QTimeZone WallClock::timeZone() {
    const auto zone = chosenZone();
    return zone ? *zone : QTimeZone::systemTimeZone();
}

QDateTime WallClock::toLocal(const QDateTime& time) {
    const auto zone = chosenZone();
    return zone ? time.toTimeZone(*zone) : time.toLocalTime();
}

QDateTime WallClock::at(QDate day, QTime time) {
    const QTimeZone zone = timeZone();
    const QDateTime shown(day, time, zone);
    // Where summer time skips an hour, the wanted time does not exist, and Qt gives an invalid or
    // a shifted one.
    if (shown.isValid() && shown.time() == time)
        return shown;
    // Counts from the start of the day instead: 02:30 on a day that jumps from 02:00 to 03:00
    // becomes 03:30.
    return day.startOfDay(zone).addMSecs(time.msecsSinceStartOfDay());
}

QDateTime WallClock::toServiceTime(const QDateTime& time) {
    return time.toOffsetFromUtc(ServiceOffsetSeconds);
}

void WallClock::set(const QDateTime& time) {
    ClockSettings& settings = ClockSettings::Instance();
    const std::scoped_lock lock(settings.mutex);
    settings.stoppedAtMs = time.toMSecsSinceEpoch();
    // Earlier advances must not be added to the newly set time.
    settings.offsetMs = 0;
}

void WallClock::advance(double seconds) {
    ClockSettings& settings = ClockSettings::Instance();
    const std::scoped_lock lock(settings.mutex);
    // Rounded to whole milliseconds; negative seconds turn the clock back.
    settings.offsetMs += qRound64(seconds * 1000);
}

void WallClock::setTimeZone(const QTimeZone& zone) {
    ClockSettings& settings = ClockSettings::Instance();
    const std::scoped_lock lock(settings.mutex);
    settings.zone = zone;
}
