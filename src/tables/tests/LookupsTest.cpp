/*
 * Checks the answers that the tables give, mostly from short texts written for the purpose, so
 * that each expected number can be worked out from the rows beside it. A test reads its rows into
 * the shared table and then asks the table's static lookups. Since tables and clock are shared by
 * the whole program, a test that moves the clock has to move it back.
 */
#include "core/WallClock.h"
#include "tables/BannedWordTable.h"
#include "tables/CommonConfigTable.h"
#include "tables/LevelUpTable.h"
#include "tables/UtilAppTables.h"
#include "tables/aids/TutoConversationInfo.h"
#include "tables/progress/ChallengeTable.h"
#include "tables/progress/ComboRevivalTable.h"
#include "tables/progress/QuestTable.h"
#include "tables/shop/ShopTable.h"
#include "tables/tests/TableTest.h"

#include <QDateTime>

namespace {

using Lookups = TableTest;

TEST_F(Lookups, ExperienceBecomesALevelAndItsFraction) {
    read<LevelUpTable>(R"(<LevelUpTable><LevelUp Level="1" NeedExp="100" AccumulationExp="100" RankIndex="1"/>
        <LevelUp Level="2" NeedExp="150" AccumulationExp="250" RankIndex="1"/>
        <LevelUp Level="3" NeedExp="200" AccumulationExp="450" RankIndex="2"/></LevelUpTable>)");
    // At 100 the first level is used up, so level 2 starts at fraction 0. At 175 the fraction is
    // (175 - 100) / 150 = 0.5. Experience beyond the last total stays at the last level with a
    // full bar, and the rank counts as changed there because level 3 has another RankIndex than
    // level 2.
    const std::tuple<int, int, float, bool> cases[] = {
        {0, 1, 0, false}, {100, 2, 0, false}, {175, 2, 0.5F, false}, {9000, 3, 1, true}};
    for (const auto& [exp, level, fraction, isNewRank] : cases) {
        EXPECT_EQ(LevelUpTable::GetLevel(exp), level);
        EXPECT_EQ(UtilApp::GetLevelRate(exp), fraction);
        EXPECT_EQ(LevelUpTable::IsRankChanged(exp), isNewRank);
    }
}

TEST_F(Lookups, ErrorChecksGrowDearer) {
    EXPECT_EQ(CommonConfigTable::GetErrorCheckGoldKey(1), 32);
    // The "x" of the Max entry is no number, yet the read succeeds.
    EXPECT_TRUE(read<CommonConfigTable>(R"(<CommonConfigTable><GoldKey><NeedGoldKey>
        <Max GoldKey="x"/><ErrorCheck GoldKey="2"/></NeedGoldKey></GoldKey></CommonConfigTable>)"));
    EXPECT_EQ(CommonConfigTable::GetErrorCheckGoldKey(4), 16);
    // The price grows with the count, and even at the fortieth check it must not wrap round to
    // zero or below.
    EXPECT_GT(CommonConfigTable::GetErrorCheckGoldKey(40), 0);
    // A use without an entry in the table just read costs nothing.
    EXPECT_EQ(CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::Hint), 0);
}

TEST_F(Lookups, QuizTemplatesBecomeEachCoursesOwnQuests) {
    // Template 3 is complete, with three completion values and three rewards. Template 4 has the
    // answering type None and yields no quest.
    ASSERT_TRUE(read<QuestTable>(R"(<QuestTable><Quest Index="3" Type="Quiz"><CompleteValue CompleteValue="3,5,10"/>
        <Reward RewardType="GoldKey,Exp,Ruby" RewardCount="10,0,2"/><Text><Title Title="t"/></Text></Quest>
        <Quest Index="4" Type="Quiz"><AnsweringType AnsweringType="None"/></Quest></QuestTable>)"));
    CourseRow course;
    course.contentsType = ContentsType{7};
    QuestTable::MakeQuizQuest(course);
    // The second call for the same course must add nothing, which the list size of 1 confirms.
    QuestTable::MakeQuizQuest(course);
    ASSERT_EQ(QuestTable::questList().size(), 1);
    // Template 3 for course 7 becomes quest 603.
    const auto quest = QuestTable::GetQuest(603);
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->GetCompleteValue(0), 3);
    // There are three values, so position 4 is past the end and gives 0. A reward position past
    // the end gives the last reward instead, here the rubies.
    EXPECT_EQ(quest->GetCompleteValue(4), 0);
    EXPECT_EQ(quest->GetRewardInfo(7)->type, RewardType::Ruby);
    EXPECT_EQ(quest->GetTextInfo(LanguageType::English)->titleIndex, "t");
    // The text element names no language and is found as the English one; for another language the
    // result is null.
    EXPECT_FALSE(quest->GetTextInfo(LanguageType::Korean));
}

TEST_F(Lookups, TheLastPriceDecidesAndSaleDatesAreInUtcPlusNine) {
    // This is the time in UTC plus five hours, written without an offset. Read as UTC+9 it lies
    // four hours in the past, so the first product's sale has begun and the second's has ended.
    // Read as UTC it would lie ahead, and both sale checks would fail.
    const QString fiveHoursAhead = QDateTime::currentDateTimeUtc().addSecs(5 * 3600).toString("yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(read<ShopTable>(QString(R"(<ShopTable>
        <Product><Sale>true</Sale><Ruby>50</Ruby><GoldKey>3</GoldKey><FromDate>%1</FromDate></Product>
        <Product><Sale>true</Sale><Ruby>50</Ruby><GoldKey>0</GoldKey><ToDate>%1</ToDate><Memo/></Product>
        </ShopTable>)")
                                    .arg(fiveHoursAhead)));
    const auto products = ShopTable::GetProductList(ShopType::None);
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0]->price(), 3);
    EXPECT_TRUE(products[0]->isOnSale());
    EXPECT_EQ(products[1]->price(), 50);
    EXPECT_FALSE(products[1]->isOnSale());
}

/// Each question reads the clock: a product asked about before its sale starts is on sale once it has.
TEST_F(Lookups, AProductIsOnSaleFromItsStartWithoutTheTableReadAgain) {
    // Sale dates are read as UTC+9, so the start is converted to service time before it is written
    // into the XML.
    const QString inAnHour =
        WallClock::toServiceTime(WallClock::utcNow().addSecs(3600)).toString("yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(read<ShopTable>(
        QString("<ShopTable><Product><Sale>true</Sale><FromDate>%1</FromDate></Product></ShopTable>").arg(inAnHour)));
    const auto product = ShopTable::GetProductList(ShopType::None).first();
    EXPECT_FALSE(product->isOnSale());
    // Moves the clock past the start, which was one hour ahead. The row obtained earlier must
    // notice this as well as one looked up anew.
    WallClock::advance(2 * 3600);
    EXPECT_TRUE(product->isOnSale());
    EXPECT_TRUE(ShopTable::GetProductList(ShopType::None).first()->isOnSale());
    // Undoes the shift for the tests that follow. The checks after the shift are all EXPECTs, so a
    // failure among them does not skip this line.
    WallClock::advance(-2 * 3600);
}

TEST_F(Lookups, TheStoresTextsSurviveANewRead) {
    const QString xml =
        R"(<InAppProductTable><Product Index="5"><PriceText>$1</PriceText></Product></InAppProductTable>)";
    read<InAppProductTable>(xml);
    // Plays the part of the store: the lookup returns the shared row itself, so the assignment
    // changes the table.
    InAppProductTable::GetProduct(5)->priceText = "¥150";
    read<InAppProductTable>(xml);
    EXPECT_EQ(InAppProductTable::GetProduct(5)->priceText, "¥150");
}

TEST_F(Lookups, AComboTakesTheLastRowThatItReaches) {
    // The rows are out of order on purpose; the answers must not depend on their sequence.
    read<ComboRevivalTable>(
        R"(<ComboRevivalTable><Combo Count="30"/><Combo Count="10"/><Combo Count="20"/></ComboRevivalTable>)");
    EXPECT_FALSE(ComboRevivalTable::GetRevivalInfo(5));
    // A combo has to exceed a row's count, not just equal it: 30 still gets the row for 20, and 31
    // is the first to get the row for 30.
    EXPECT_EQ(ComboRevivalTable::GetRevivalInfo(30)->count, 20);
    EXPECT_EQ(ComboRevivalTable::GetRevivalInfo(31)->count, 30);
}

TEST_F(Lookups, MedalRewardsAddUp) {
    ChallengeTable::LoadCSV("Type,GoldRewardItemIndex,GoldRewardItemCount,SilverRewardItemIndex,SilverRewardItemCount,"
                            "BronzeRewardItemIndex,BronzeRewardItemCount\nComboCount,1,100,2,10,1,1");
    const auto challenge = ChallengeTable::GetChallengeInfo(ChallengeType::ComboCount);
    const RewardItems gold = challenge->GetRewardItemList(MedalType::Gold);
    // Gold gives 100 of item 1 plus the bronze 1 of the same item, merged into 101, and the silver
    // 10 of item 2: two entries in all.
    ASSERT_EQ(gold.size(), 2);
    EXPECT_EQ(*gold[0].itemCount, 101);
    // The bronze reward comes first in the silver list, hence a count of 1 and not 10.
    EXPECT_EQ(*challenge->GetRewardItemList(MedalType::Silver)[0].itemCount, 1);
}

TEST_F(Lookups, AConversationIsTheLinesOfOneCourseAndCard) {
    const auto lines = TutoConversationInfo::GetTutoConversationInfo(ContentsType::EverydayLife, 3);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1]->User && lines[1]->Testing);
    EXPECT_EQ(lines[2]->Sentence, "Oh, so do I.");
    EXPECT_TRUE(TutoConversationInfo::CheckEnableConversation(ContentsType::EverydayKorean, 1));
    // The same course has a conversation for card 1, so the answer depends on the card as well as
    // the course.
    EXPECT_FALSE(TutoConversationInfo::CheckEnableConversation(ContentsType::EverydayKorean, 3));
}

// A Japanese keyboard puts an ideographic space between words, and a text of several lines a line break.
TEST_F(Lookups, AWordStandsApartAtAnySpaceOrLineBreak) {
    read<BannedWordTable>(R"(<BannedWordTable><Banned Word="死ね"/><Banned Word="병신"/></BannedWordTable>)");
    EXPECT_EQ(BannedWordTable::GetBannedWord("よろしく\u3000死ね"), QStringList{"死ね"});
    // A line break and a no-break space both separate words, and the matches come in the order of
    // the text, not of the table.
    EXPECT_EQ(BannedWordTable::GetBannedWord("안녕\n병신\u00A0死ね"), QStringList({"병신", "死ね"}));
    EXPECT_TRUE(BannedWordTable::GetBannedWord("よろしく死ね 병신아").isEmpty()) << "only whole words";
}

TEST_F(Lookups, OnlyWholeWordsAreBanned) {
    read<BannedWordTable>(R"(<BannedWordTable><Banned Word=" BadWord "/></BannedWordTable>)");
    // The table's word is trimmed and put in lower case. "BADWORD!" matches, and so does
    // "bad2-word。" once its digit and punctuation are dropped, which makes two hits. "badwords" is
    // another word and does not match.
    EXPECT_EQ(BannedWordTable::GetBannedWord("Hello, BADWORD! badwords bad2-word。"), QStringList(2, "badword"));
    // One letter is too few and eleven are too many. "Badword1" is refused because its digit is
    // ignored when banned words are sought. U+3164 and U+1160 are Hangul fillers, which show as
    // blanks although Unicode classes them as letters. The last name ends in half a surrogate
    // pair.
    const std::pair<QString, bool> nicknames[] = {
        {"민수7", true},
        {"badwords", true},
        {"Badword1", false},
        {"a", false},
        {"a b", false},
        {"abcdefghijk", false},
        {"\u3164\u3164", false},
        {"민\u1160준", false},
        // A letter beyond the first plane, as in the family name 𠮷田, is one letter in two units; an emoji is none.
        {"𠮷田", true},
        {"😀😀", false},
        {QString("田") + QChar(0xD842), false}};
    for (const auto& [nickname, isValid] : nicknames)
        EXPECT_EQ(CheckUtil::IsValidNickname(nickname), isValid) << nickname.toStdString();
}

} // namespace
