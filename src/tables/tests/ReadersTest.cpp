/*
 * Checks how table texts are parsed and what remains when they are faulty: CSV and XML rows,
 * localized strings, cards, courses and download lists. CSV and XML tables keep the rows read
 * before a fault and report failure by their return value, so the tests look at both the result
 * and the row count. The inputs are small and pack several edge cases into one text, so a change
 * to one row can affect the expectations for the others.
 */
#include "core/AppConfig.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/DownloadTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "tables/readers/CsvTable.h"
#include "tables/tests/TableTest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Readers = TableTest;

// The smallest row type that a CSV table can hold: columns() ties each heading to the member that
// it fills, here one each for a number, a flag and a list.
struct Sample {
    static CsvColumns<Sample> columns() {
        return {{"Number", &Sample::number}, {"Flag", &Sample::flag}, {"Texts", &Sample::texts}};
    }

    int number = 0;
    bool flag = false;
    QStringList texts;
};

TEST_F(Readers, QuotesProtectCommasAndLineBreaksAnywhereInACell) {
    // A doubled quote inside quotes stands for one quote, and a comma at the end opens a last,
    // empty cell. Quotes may also begin in the middle of a cell and are dropped. A CR LF inside
    // quotes becomes a plain line feed, and a lone CR at the end adds no row.
    const std::pair<QString, QStringList> cases[] = {
        {R"(a,"b ""c""",)", {"a", R"(b "c")", ""}},
        {R"(x"1,2"y,z)", {"x1,2y", "z"}},
        {"\"a\r\nb\",c\r", {"a\nb", "c"}},
    };
    for (const auto& [text, cells] : cases)
        EXPECT_EQ(Csv::split(text), QList<QStringList>{cells});
}

TEST_F(Readers, ACsvTableSkipsOddLinesAndStopsAtAFault) {
    CsvTable<Sample> table;
    // Headings are case-sensitive: "flag" is no known column, so its "?" is never read as a flag.
    // The blank line and the short line are skipped. Neither of the last two lines becomes a row,
    // and the load reports failure while keeping the two good rows.
    EXPECT_FALSE(
        table.LoadText("Number,flag,Flag,Texts\n -1 ,?,TRUE,\"[a, b,c]\"\n\n2,short\n3,,false,[]\n,,true,\n5,,true,"));
    ASSERT_EQ(table.All().size(), 2);
    EXPECT_EQ(table.All()[0]->number, -1);
    EXPECT_TRUE(table.All()[0]->flag);
    // Only a comma without a space after it separates list entries, so "a, b" stays whole.
    EXPECT_EQ(table.All()[0]->texts, QStringList({"a, b", "c"}));
    EXPECT_TRUE(table.All()[1]->texts.isEmpty());
    // A heading that occurs twice makes the load fail.
    EXPECT_FALSE(table.LoadText("Number,Number\n1,2"));
}

TEST_F(Readers, AnXmlTableKeepsTheRowsBeforeAFault) {
    // The first case hides a tag end in an attribute and a tag in a comment, and neither may
    // disturb the count. The failing cases have an empty number, a foreign element and an
    // attribute without quotes; each keeps just the one row ahead of the fault.
    const std::tuple<QString, bool, int> cases[] = {
        {R"(<LevelUp Note="/>"/><!-- <a> --><LevelUp/>)", true, 2},
        {"<LevelUp></LevelUp><LevelUp/>", true, 1},
        {R"(<LevelUp/><LevelUp Level=""/><LevelUp/>)", false, 1},
        {"<LevelUp/><Other/><LevelUp/>", false, 1},
        {"<LevelUp/><LevelUp Level=1/>", false, 1},
    };
    for (const auto& [rows, isWhole, count] : cases) {
        EXPECT_EQ(read<LevelUpTable>("<LevelUpTable>" + rows + "</LevelUpTable>"), isWhole) << rows.toStdString();
        EXPECT_EQ(LevelUpTable::levelList().size(), count) << rows.toStdString();
    }
}

TEST_F(Readers, StringsFallBackAndKeepTheirLineBreaks) {
    // Japanese is the language asked for and Korean the one to fall back on. An empty text counts
    // as missing, so entry 7 gives its English text.
    ASSERT_TRUE(StringTable::Instance().Init(R"(<StringTable>
        <element index="kana" Japanese="あ い"/> <element index="kanji" Japanese="日本 A"/>
        <element index="7" Japanese="" English="a\nb
c"/> <element index="second" Korean="가 나"/> <element index="empty"/></StringTable>)",
                                             LanguageType::Japanese, LanguageType::Korean));
    // The space between kana becomes a no-break space, while the one beside kanji and a Latin
    // letter stays. Both the typed backslash and n and the real line break come out as line
    // breaks. Key "0" stands for no text at all.
    const std::pair<QString, QString> cases[] = {
        {"kana", "あ\u00A0い"},  {"kanji", "日本 A"},   {"7", "a\nb\nc"}, {"second", "가 나"},
        {"empty", "STR(empty)"}, {"none", "STR(none)"}, {"0", ""},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(StringTable::GetString(key), text);
    // An entry without texts and an unknown key both give a STR(...) placeholder, so only IsExist
    // tells them apart.
    EXPECT_TRUE(StringTable::IsExist("empty"));
}

TEST_F(Readers, TheFirstLookupReadsTheBuiltInStringsWithoutTellingAnyone) {
    // A view's binding may be the first to look a text up, and a change that it caused itself would loop it.
    AppConfig::Instance().UILanguageType = LanguageType::Japanese;
    int changes = 0;
    QObject::connect(&StringTable::Instance(), &StringTable::changed, [&changes] { ++changes; });
    EXPECT_EQ(StringTable::GetString("content_category_daily"), "日常生活");
    EXPECT_EQ(changes, 0);
    // An explicit read does announce itself, exactly once.
    StringTable::Instance().readBuiltIn(LanguageType::English);
    EXPECT_EQ(StringTable::GetString("content_category_daily"), "Daily life");
    EXPECT_EQ(changes, 1);
}

TEST_F(Readers, ACardsThirdLevelSharesTheSecondsChunks) {
    // The examples stand under the key "1", which is the second level's; the first level has none,
    // and the third must find the same ones.
    const auto card = Card::fromJson(R"({"contentsType": "EverydayLife", "dialog": [{"user": true}],
        "sentenceExamples": {"1": [{"correctExample": "a", "wrongExamples": ["b", "c"]}]}})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->contentsType, ContentsType{5});
    EXPECT_EQ(card->GetExample(AnswerLevel::Level3, 0)->wrongExamples, QStringList({"b", "c"}));
    // The level has a single example, so position 1 is past the end. That and a negative position
    // both give null.
    EXPECT_FALSE(card->GetExample(AnswerLevel::Level2, 1));
    EXPECT_FALSE(card->GetExample(AnswerLevel::Level2, -1));
    EXPECT_EQ(card->GetExampleCount(AnswerLevel::Level1), 0);
    EXPECT_FALSE(card->hasSentenceChunks()); // The second level's chunks are not the first's.
    // JSON that breaks off gives no card at all, not a half-filled one.
    EXPECT_FALSE(Card::fromJson(R"({"sentence": "cut o)"));
}

TEST_F(Readers, TheCourseTableOnlyGrows) {
    // Course 5 comes twice, and the later entry with 36 cards is the one that counts. Group types
    // may be given as numbers or as names.
    ASSERT_TRUE(ContentsTable::addFromJson(R"([{"contentsType": 5, "courseGroupType": 3, "cardCount": 1},
        {"contentsType": 30, "courseGroupType": "Beginner", "serviceCountryList": []},
        {"contentsType": 5, "courseGroupType": 2, "cardCount": 36,
         "detailSentences": ["A", "B"], "detailInterprets": [{"Korean": "a"}]}])"));
    // The new entry for course 5 has no group type and must not replace the complete one, so its
    // count stays at 36 and not 2.
    ContentsTable::addFromJson(R"([{"contentsType": 5, "cardCount": 2}, {"contentsType": 31, "courseGroupType": 2}])");
    EXPECT_EQ(ContentsTable::GetContentsInfoList().first()->contentsType, ContentsType{30});
    EXPECT_EQ(ContentsTable::GetTotalCardCount(ContentsType{5}), 36);
    EXPECT_EQ(ContentsTable::GetTotalCardCount(ContentsType{9}), 324);
    EXPECT_EQ(ContentsTable::GetStreetTypes(CountryType::Japan), QList{StreetType::Elementary});
    // Each sentence is paired with the translation at the same position. The second has none, so
    // its line ends after the space.
    EXPECT_EQ(ContentsTable::GetContentsInfo(ContentsType{5})->detail.detailSentencesString(LanguageType::Korean),
              "<color=#D5804E>A</color> a\n<color=#D5804E>B</color> \n");
}

TEST_F(Readers, ADownloadListLeavesOutPicturePacksAndOtherCountries) {
    // The country is set before the list is read, since it decides which entries are kept.
    DownloadTable::SetCountry(CountryType::Japan);
    DownloadTable::Init("A", QJsonDocument::fromJson(R"([{"name": "A/Images/Images.zip"},
        {"name": "ko", "country": "Korea"}, {"name": "all", "version": 20270101}])")
                                 .array());
    const QList<DownloadTable::Download> list = DownloadTable::DownloadDic()["A"];
    // The picture pack goes by its name and "ko" by its country; an entry that names no country is
    // kept for all.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Index, 1);
    // The version is a number in the JSON and is kept as text.
    EXPECT_EQ(list[0].Version, "20270101");
}

} // namespace
