/*
 * Covers the helpers that meet outside data: compressed streams, zip archives, object ids and flag
 * words, then the daily reward and the guard against late answers. The unzip tests build real
 * archives in a temporary folder and look at what is left on disk, because a failed run must leave
 * known files behind as well as return false.
 */
#include "core/Util.h"

#include "core/LatestAnswer.h"
#include "core/ObjectIdUtil.h"
#include "core/UtilApp.h"
#include "support/FullDisk.h"
#include "support/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

TEST(Deflate, ReadsRawStreamsAndItsOwn) {
    EXPECT_EQ(Util::BytesDeCompress(QByteArray::fromHex("cb48cdc9c90700")), "hello");
    for (const QByteArray& bytes : {QByteArray(), QByteArray("abc").repeated(50'000)})
        EXPECT_EQ(Util::BytesDeCompress(Util::BytesCompress(bytes)), bytes);
}

TEST(Deflate, RefusesDamagedCutAndOversizedStreams) {
    const QByteArray packed = Util::BytesCompress(QByteArray(100'000, 'x'));
    EXPECT_TRUE(Util::BytesDeCompress(packed, 100'000));
    // The limit is inclusive: exactly 100,000 bytes pass, and one less refuses the stream instead
    // of cutting its output.
    EXPECT_FALSE(Util::BytesDeCompress(packed, 99'999));
    EXPECT_FALSE(Util::BytesDeCompress(packed.chopped(2)));
    EXPECT_FALSE(Util::BytesDeCompress("\xff\xff"));
    // No bytes at all are not a stream, unlike the compressed form of empty data above.
    EXPECT_FALSE(Util::BytesDeCompress({}));
}

class Unzip : public testing::Test {
protected:
    void pack(std::initializer_list<const char*> names, const char* password = nullptr) const {
        // Truncating lets a test pack again under the same name.
        zip_t* zip = zip_open(qPrintable(archive), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const char* name : names) {
            // The buffer is neither copied nor freed by libzip, and is read only in zip_close; a
            // literal lives long enough.
            const zip_int64_t index = zip_file_add(zip, name, zip_source_buffer(zip, "data", 4, 0), 0);
            if (password)
                zip_file_set_encryption(zip, index, ZIP_EM_AES_256, password);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    // Must stay before the two paths, which are initialised from it in order of declaration.
    QTemporaryDir folder;
    const QString archive = folder.filePath("pack.zip");
    const QString target = folder.filePath("out/");
};

TEST_F(Unzip, NeedsTheRightPassword) {
    pack({"a/b/c.txt"}, "secret");
    // The last argument, false, keeps the archive, which the second attempt still needs.
    EXPECT_FALSE(Util::UnZipFiles(archive, target, "wrong", false));
    EXPECT_TRUE(Util::UnZipFiles(archive, target, "secret", false));
    EXPECT_EQ(QFileInfo(target + "a/b/c.txt").size(), 4);
}

TEST_F(Unzip, StopsAtAnEntryThatLeavesTheFolder) {
    const QByteArray outside = folder.filePath("evil").toUtf8();
    // Three ways out: parent steps behind an ordinary folder, a backslash as separator, and an
    // absolute path.
    for (const char* name : {"a/../../evil", "..\\evil", outside.constData()}) {
        pack({"folder/", "first", name, "last"});
        EXPECT_FALSE(Util::UnZipFiles(archive, target, {}, true));
        // Entries before the bad one stay unpacked and "last" is not reached. The archive is
        // deleted even though unpacking failed, as the last argument is true.
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"first", "folder"}));
        EXPECT_FALSE(QFile::exists(outside));
        EXPECT_FALSE(QFile::exists(archive));
    }
}

TEST_F(Unzip, FailsOnAFullDiskAndLeavesTheFileBefore) {
    pack({"a.txt"});
    ASSERT_TRUE(QDir().mkpath(target));
    QFile before(target + "a.txt");
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("older");
    before.close();
    {
        const FullDisk full(2); // The entry's four bytes would fit in the buffer, and fail only as it is flushed.
        EXPECT_FALSE(Util::UnZipFiles(archive, target, {}, false));
    }
    // `full` has ended with its block. The old content shows that the failed entry did not
    // truncate the file in place.
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), "older");
}

TEST(ObjectId, TextFormAndFields) {
    using namespace ObjectIdUtil;
    // An odd count of digits gets a leading zero.
    EXPECT_EQ(ToString(ParseHexString("1AB")), "01ab");
    EXPECT_TRUE(ParseHexString("12zz").isEmpty());

    // Big-endian fields of 4, 3, 2 and 3 bytes: 0000003c is 60 seconds, ff0001 the machine, fffe
    // the pid as a signed 16-bit number, so -2, and 000102 the increment.
    const QByteArray id = ToByteArray("0000003cff0001fffe000102");
    EXPECT_EQ(GetCreationTime(id).toSecsSinceEpoch(), 60);
    EXPECT_EQ(Unpack(id)->machine, 0xff0001);
    EXPECT_EQ(Unpack(id)->pid, -2);
    EXPECT_EQ(Unpack(id)->increment, 0x102);
    EXPECT_FALSE(IsNullOrEmpty(id));
    EXPECT_TRUE(IsNullOrEmpty(id.chopped(1)));
    EXPECT_TRUE(IsNullOrEmpty(QByteArray(Size, '\0')));
}

TEST(FlagWord, TheSignBitIsABitLikeAnyOther) {
    EXPECT_EQ(UtilApp::SetBitArray(0, 31, true), std::numeric_limits<qint32>::min());
    EXPECT_EQ(UtilApp::SetBitArray(-1, 0, false), -2);
    EXPECT_TRUE(UtilApp::GetBitArray(-1, 31));
}

TEST(DailyGoal, RewardGrowsFromFiveMinutesToAnHour) {
    // Half the minutes fits 20 and 44, but not 12 (8) or 59 (28), so no single division gives the
    // reward. 90,000 seconds are 25 hours and still pay 30.
    const std::pair<int, int> cases[] = {{299, 0},      {300, 4},      {12 * 60, 8}, {20 * 60, 10},
                                         {44 * 60, 22}, {59 * 60, 28}, {90'000, 30}};
    for (const auto& [seconds, reward] : cases)
        EXPECT_EQ(CalcUtil::GetDailyGoalLearningReward(seconds), reward) << seconds;
}

TEST(LatestAnswer, OnlyTheAnswerToTheLastRequestRunsAndNoneOnceDroppedOrGone) {
    QStringList shown;
    auto answers = std::make_unique<LatestAnswer>();
    const auto show = [&](const QString& text) { shown.append(text); };
    const Callback<QString> first = Callback<QString>::permanent(answers->latest(show));
    const Callback<QString> second = Callback<QString>::permanent(answers->latest(show));
    // Already outdated, though no newer answer has come: asking again is what retires a request.
    first("ab");
    second("abc");
    first("ab"); // sent again after it failed
    EXPECT_EQ(shown, QStringList{"abc"});

    int pages = 0;
    const Callback<QString> page = Callback<QString>::permanent(answers->latest([&] { ++pages; }));
    answers->drop();
    page("a page of the list that was");
    const Callback<QString> last = Callback<QString>::permanent(answers->latest([&] { ++pages; }));
    // The callback outlives its LatestAnswer and must still be harmless to call.
    answers.reset();
    last("an answer for a screen that is gone");
    EXPECT_EQ(pages, 0);
}
