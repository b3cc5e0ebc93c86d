/*
 * Checks that the once-a-day record is kept per kind, outlives an engine restart and lapses on the
 * next date, even when that date opens a new year.
 */
#include "model/OnceDayManager.h"

#include "core/WallClock.h"
#include "support/EngineTest.h"

namespace {

using OnceDay = EngineTest;
using enum OnceDayManager::Type;

TEST_F(OnceDay, EachKindPassesOnceADayAcrossRunsAndTheNewYear) {
    const QDateTime newYearsEve({2026, 12, 31}, {12, 0});
    WallClock::set(newYearsEve);
    // The question itself records the run for that day.
    EXPECT_FALSE(OnceDayManager::IsAlreadyRun(UserFeedback, 1));
    restartEngine();
    WallClock::set(newYearsEve);
    EXPECT_TRUE(OnceDayManager::IsAlreadyRun(UserFeedback, 1));
    EXPECT_FALSE(OnceDayManager::IsAlreadyRun(RecommendCourse, 1));

    WallClock::set(newYearsEve.addDays(1));
    EXPECT_FALSE(OnceDayManager::IsAlreadyRun(UserFeedback, 1));
}

} // namespace
