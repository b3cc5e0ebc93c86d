/*
 * Checks how the version file is judged and read: which store versions force an update, which
 * files are refused as unusable and what becomes of policy versions outside an int's range.
 */
#include "model/VersionInfo.h"

#include "support/EngineTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(VersionInfo, ForcesOnlyANewMajorOrMinorVersion) {
    using enum VersionInfo::Update;
    // A change in the last part alone is Optional. The step from 2.4.9 to 2.4.10 also shows that
    // parts compare as numbers, since 10 would sort before 9 as text. An older store version asks
    // for nothing.
    const struct {
        QVersionNumber local, store;
        VersionInfo::Update update;
    } cases[] = {
        {{2, 3, 9}, {2, 4, 0}, Forced}, {{1, 9, 9}, {2, 0, 0}, Forced}, {{2, 4, 9}, {2, 4, 10}, Optional},
        {{3, 0, 0}, {2, 9, 9}, None},   {{2, 4, 3}, {2, 4, 1}, None},   {{2, 4, 3}, {2, 4, 3}, None},
    };
    for (const auto& [local, store, update] : cases)
        EXPECT_EQ(VersionInfo::updateFor(local, store), update) << local.toString().toStdString();
}

TEST(VersionInfo, RefusesAFileThatItCannotRelyOn) {
    // Policies and notice go in as raw JSON, so "null" becomes a JSON null, while the version
    // lands inside quotes.
    const auto isUsable = [](const QString& policies, const QString& version, const QString& notice) {
        const QString text =
            R"({"version": {"policyInfos": %1, "googlePacketVersion": "%2"}, "serverInspectionNotice": %3})";
        return VersionInfo::isUsable(QJsonDocument::fromJson(text.arg(policies, version, notice).toUtf8()).object());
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

using SyncFile = EngineTest;

TEST_F(SyncFile, APolicyVersionBeyondAnIntReadsAsNone) {
    const QByteArray file = R"({"version": {"googlePacketVersion": "1.0.0", "policyInfos": [
        {"country": "Korea", "version": 3}, {"country": "Japan", "version": -1e300}, {"country": "Global", "version": 2e98}]}})";
    VersionInfo::read(QJsonDocument::fromJson(file).object());
    // Neither -1e300 nor 2e98 fits an int, so both read as 0, while the 3 beside them survives.
    EXPECT_EQ(VersionInfo::Instance().PolicyVersion, QList<int>({3, 0, 0}));
}
