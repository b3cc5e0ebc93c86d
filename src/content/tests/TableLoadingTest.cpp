/*
 * Runs the loaders of strings, courses and built-in tables against a fake network and checks which
 * source wins. Each test begins with the fixture pointing the configuration at that network and
 * reading the tables, so whatever it sees first is built in. A test then puts an answer on the
 * network, calls the loader and looks the values up through the static tables. Restarting and
 * looking again shows what was kept on disk, and not merely in memory.
 */
#include "content/FileCache.h"
#include "content/tables/CourseSort.h"
#include "content/tables/StringTableManager.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "engine/UtilPlayerPrefs.h"
#include "protocol/Etc.h"
#include "protocol/PackedWriter.h"
#include "support/EngineTest.h"
#include "support/FakeContentNetwork.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/aids/LearningAidTables.h"
#include "tables/progress/QuestTable.h"

using namespace ThPacket::Etc;

namespace {

constexpr auto StringsOperation = "Etc/StringDataReq";
// Has to be the very path that the string loader uses for the Dev connection and English, which
// startUp() chooses: a test overwrites the cached copy here.
constexpr auto CachedStrings = "StringTable/Dev/String_English.bytes";

class TableLoading : public EngineTest {
protected:
    // The members declared below are built before this body runs, so the network already has its
    // address when startUp() asks for it.
    TableLoading() { startUp(); }

    // The addresses and the language come before the reading of the tables, which depends on them.
    // A restart needs all of this again.
    void startUp() {
        AppConfig& config = AppConfig::Instance();
        config.ConnectType = PacketConst::ConnectType::Dev;
        config.IPAdress = network.url("");
        config.IPAdressDownload = network.url("LumoraKorean/");
        chooseLanguage(LanguageType::English);
        TableManager::ReadAllTables(false);
    }

    void restart() {
        restartEngine();
        startUp();
    }

    // Sets the running value and the stored preference together, so that the two agree whichever
    // one a loader reads.
    static void chooseLanguage(LanguageType language) {
        AppConfig::Instance().UILanguageType = language;
        UtilPlayerPrefs::SetUILanguageType(language);
    }

    // The answer has to be in place before the request goes out. Tests check the strings straight
    // after this returns, without stepping the engine.
    void fetchStrings(const StringDataAck& answer) {
        network.put(StringsOperation, serialize(answer));
        StringTableManager::GetServerData();
    }

    void fetchCourses(const QString& json) {
        network.put("Etc/TableDataReq", serialize(TableDataAck{.courseJson = json}));
        TableManager::ReadContentsTable();
    }

    static QString firstTier() { return StringTable::GetString("card_tier_1"); }

    // The doubled backslash puts a backslash and the letter n into the copy, two characters; the
    // table is expected to hand them out as one line break.
    const QByteArray serverCopy =
        Util::BytesCompress(PackedWriter().putStringList({{"card_tier_1", "Seed\\nling"}}).bytes());
    FakeContentNetwork network;
};

TEST_F(TableLoading, TheServersStringsReplaceTheBuiltInOnesAndSurviveARestart) {
    EXPECT_EQ(firstTier(), "Sprout");
    fetchStrings({.data = serverCopy, .stringVersion = "7"});
    EXPECT_EQ(firstTier(), "Seed\nling");

    restart();
    // Still the single request from before the restart, so the strings below came from the copy on
    // disk.
    EXPECT_EQ(network.requests(StringsOperation), 1);
    EXPECT_EQ(firstTier(), "Seed\nling");
    EXPECT_EQ(StringTable::GetString("card_tier_2"), "Bronze") << "a key that the copy lacks";
    EXPECT_EQ(StringTableManager::LocalStringVersion(), "7");

    // An answer without data means no change: it must not empty the table.
    fetchStrings({});
    EXPECT_EQ(firstTier(), "Seed\nling");
}

TEST_F(TableLoading, ADamagedCopyNeverReplacesAGoodOne) {
    fetchStrings({.data = serverCopy, .stringVersion = "7"});
    // Two kinds of damage: compressed data that lacks its last four bytes, and data that unpacks
    // well but holds no string list. Each brings a newer version, so finding "7" after the restart
    // shows that neither the data nor its number was stored.
    fetchStrings({.data = serverCopy.chopped(4), .stringVersion = "8"});
    fetchStrings({.data = Util::BytesCompress("no list"), .stringVersion = "9"});
    restart();
    EXPECT_EQ(firstTier(), "Seed\nling");
    EXPECT_EQ(StringTableManager::LocalStringVersion(), "7");

    // Now the stored copy itself is bad, under a version that looks right. The built-in strings
    // have to step in, and the version must read as empty rather than vouch for the rubbish.
    UtilDownload::SaveCacheDownloadAsset("rubbish", CachedStrings, "7");
    restart();
    EXPECT_EQ(firstTier(), "Sprout");
    EXPECT_EQ(StringTableManager::LocalStringVersion(), "");
}

TEST_F(TableLoading, QuizQuestsComeWithTheCoursesAndOutliveAChangeOfLanguage) {
    // A course list that cannot be parsed leaves the reading incomplete; a later good one still
    // completes it.
    fetchCourses("not JSON");
    EXPECT_FALSE(TableManager::IsCompleteReadContents());
    fetchCourses(R"([{"contentsType": 5}])");
    EXPECT_TRUE(TableManager::IsCompleteReadContents());
    EXPECT_EQ(QuestTable::quizQuests(ContentsType{5}).size(), 3);

    // The server has no strings to give, so the Korean word expected below can only be one that
    // the app brings itself.
    network.put(StringsOperation, serialize(StringDataAck{}));
    chooseLanguage(LanguageType::Korean);
    TableManager::ReadAllTables(true);
    EXPECT_TRUE(StringTableManager::IsComplete());
    EXPECT_EQ(firstTier(), "새싹");
    // Three as before: reading the tables again neither drops the quests made from the courses nor
    // adds them twice.
    EXPECT_EQ(QuestTable::quizQuests(ContentsType{5}).size(), 3);
}

TEST_F(TableLoading, OnlyAUsableDownloadReplacesABuiltInTable) {
    const QString path = "LumoraEnglish_Dev/InsideData/Tutorial/LevelTestQuestionTable.csv";
    const qsizetype builtIn = PlacementLearningTableInfo::GetAll().size();
    // One bad value, "soon", refuses the whole file, not just its row. The cases run in turn on
    // the same table: the first leaves two rows, and the second expects the built-in count again,
    // so a refused file does not leave the previous download standing.
    const std::pair<QByteArray, qsizetype> cases[] = {
        {"Index,Duration\n1,20\n2,20\n", 2},
        {"Index,Duration\n1,20\n2,soon\n", builtIn},
        {"<html>\nSign in to this network\n</html>", builtIn},
        {"", builtIn},
    };
    const QObject owner;
    for (const auto& [file, rowCount] : cases) {
        network.put(path, file);
        const Routine download = TableManager::GetPlacementLearningInfo(&owner);
        while (download.isRunning())
            step(0.1);
        EXPECT_EQ(PlacementLearningTableInfo::GetAll().size(), rowCount) << file.toStdString();
    }
}

TEST_F(TableLoading, CoursesSortByTheStoredChoice) {
    ContentsTable::addFromJson(R"([{"contentsType": 5, "courseGroupType": 2, "courseLevel": 1},
        {"contentsType": 30, "courseGroupType": 1, "courseLevel": 4},
        {"contentsType": 31, "courseGroupType": 1, "courseLevel": 2}])");
    ContentsTable::GetContentsInfo(ContentsType{31})->takeLearnerValues({.progressSortValue = 9});
    ContentsTable::GetContentsInfo(ContentsType{30})->EnableFriendRoomCount = 1;
    // Reads the stored choice afresh at each call, so a change of country or sorting between two
    // calls shows in the next.
    const auto order = [] {
        QList<CourseInfoPtr> courses = ContentsTable::GetContentsInfoList();
        CourseSort::sort(courses, CourseSort::GetCourseSortingType());
        QList<int> numbers;
        for (const CourseInfoPtr& course : courses)
            numbers.append(static_cast<int>(course->contentsType));
        return numbers;
    };

    // No sorting has been chosen yet, so the country decides. Global puts group 1 (30 and 31)
    // before group 2 (5); Korea's order follows the levels 1, 2 and 4.
    AppConfig::Instance().CountryType = CountryType::Global;
    EXPECT_EQ(order(), QList({30, 31, 5}));
    AppConfig::Instance().CountryType = CountryType::Korea;
    EXPECT_EQ(order(), QList({5, 31, 30}));
    // Course 30 has the only friend room and moves to the front; 5 and 31 keep the order they had
    // for Korea.
    CourseSort::SetCourseSortingType(CourseSortingType::Friendroom);
    EXPECT_EQ(order(), QList({30, 5, 31}));
    CourseSort::SetCourseSortingType(CourseSortingType::AscendingProgress);
    EXPECT_EQ(order().first(), 31);
    EXPECT_EQ(CourseSort::next(CourseSortingType::Friendroom), CourseSortingType::Popular);
}

} // namespace
