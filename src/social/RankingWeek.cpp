/*
 * Words the time left in the ranking week and schedules the next reading, so that a screen keeps
 * its countdown current by reading again from the callback.
 */
#include "social/RankingWeek.h"

#include "core/Format.h"
#include "core/UtilString.h"
#include "core/WallClock.h"
#include "engine/Routine.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"

namespace {

QString remainText(qint64 left) {
    return format("{0} : {1}", StringTable::GetString("rankinglist_remaintime"), UtilString::CountdownText(left));
}

} // namespace

QString weeklyRemainText() {
    return remainText(UtilString::GetWeeklyRankingRemainTime().count());
}

RankingWeekReading readRankingWeek(const QObject* owner, qint64& weekEnd, std::function<void()> next) {
    constexpr qint64 SecondsAnHour = 3600;
    constexpr qint64 SecondsAMinute = 60;
    const qint64 left = UtilString::GetWeeklyRankingRemainTime().count();
    const qint64 end = WallClock::unixSeconds() + left;
    // A second may pass between the two readings; a new week ends days later.
    const bool hasTurned = weekEnd > 0 && end - weekEnd > SecondsAnHour;
    weekEnd = end;
    // With 7500 seconds left the next call comes after 300 + 1, at 7199, just past the full hour;
    // with 150 left it comes after 31, at 119. The added second also keeps the delay from being
    // zero on an exact hour.
    const qint64 step = left < SecondsAnHour ? SecondsAMinute : SecondsAnHour;
    after(owner, double(left % step + 1), std::move(next));
    return {.remainText = remainText(left), .hasTurned = hasTurned};
}
