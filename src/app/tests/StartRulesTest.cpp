/*
 * Checks AppMain::needsRestart() with pauses of twenty minutes that begin at different local times
 * and UTC offsets.
 */
#include "app/AppMain.h"

#include <gtest/gtest.h>

// The first two rows are one instant, 14:50 UTC, and both restart, though only the first passes
// local midnight.
TEST(AppMain, AsksForARestartWhenTheServicesDayHasChanged) {
    const struct {
        const char* pausedAt;
        int minutes;
        bool restarts;
    } cases[] = {
        {"2025-03-01T23:50+09:00", 20, true},  {"2025-03-01T15:50+01:00", 20, true},
        {"2025-03-01T23:50+01:00", 20, false}, {"2025-03-01T20:50+05:30", 20, true},
        {"2025-03-01T20:20+05:30", 20, false},
    };
    for (const auto& [pausedAt, minutes, restarts] : cases) {
        const auto time = QDateTime::fromString(pausedAt, Qt::ISODate);
        EXPECT_EQ(AppMain::needsRestart(time, time.addSecs(minutes * 60)), restarts) << pausedAt;
    }
}
