#include "app/AppMain.h"
#include "app/opening/VersionController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(VersionController, ForcesOnlyANewMajorOrMinorVersion) {
    using enum VersionController::Update;
    const struct {
        QVersionNumber local, store;
        VersionController::Update update;
    } cases[] = {
        {{2, 3, 9}, {2, 4, 0}, Forced}, {{1, 9, 9}, {2, 0, 0}, Forced}, {{2, 4, 9}, {2, 4, 10}, Optional},
        {{3, 0, 0}, {2, 9, 9}, None},   {{2, 4, 3}, {2, 4, 1}, None},   {{2, 4, 3}, {2, 4, 3}, None},
    };
    for (const auto& [local, store, update] : cases)
        EXPECT_EQ(VersionController::updateFor(local, store), update) << local.toString().toStdString();
}

TEST(VersionController, RefusesAFileThatItCannotRelyOn) {
    const auto isUsable = [](const QString& policies, const QString& version, const QString& notice) {
        const QString text =
            R"({"version": {"policyInfos": %1, "googlePacketVersion": "%2"}, "serverInspectionNotice": %3})";
        return VersionController::isUsable(
            QJsonDocument::fromJson(text.arg(policies, version, notice).toUtf8()).object());
    };
    const QString korea = R"([{"country": "Korea", "version": 1}])";
    const QString open = R"({"inProgress": false})";
    EXPECT_TRUE(isUsable(korea, "1.0.0", open));
    EXPECT_TRUE(isUsable(korea, "99.0.0", "null")) << "a forced update needs no notice";
    EXPECT_FALSE(isUsable(korea, "1.0.0", "null"));
    EXPECT_FALSE(isUsable(korea, "1.0", open));
    EXPECT_FALSE(isUsable("null", "1.0.0", open));
    EXPECT_FALSE(isUsable(R"([{"country": "Global", "version": 1}])", "1.0.0", open));
}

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
