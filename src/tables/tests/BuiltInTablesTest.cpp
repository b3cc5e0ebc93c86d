/*
 * Checks the built-in data itself: that the tables are read in full, that the items, products and
 * texts they name exist, and that numbers which depend on one another agree. The fixture sets the
 * edition and reads the tables before each test, so the tests need no set-up of their own. Its
 * helpers report the missing index or key and let the test go on, so one run lists all the gaps
 * that it reaches.
 */
#include "tables/BuiltInTables.h"

#include "core/AppConfig.h"
#include "tables/BannedWordTable.h"
#include "tables/CommonConfigTable.h"
#include "tables/LevelUpTable.h"
#include "tables/NationInfo.h"
#include "tables/StringTable.h"
#include "tables/aids/LearningAidTables.h"
#include "tables/aids/QACommandTable.h"
#include "tables/battle/BattleItemTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"
#include "tables/battle/BattleWinningStreakTable.h"
#include "tables/battle/BotTable.h"
#include "tables/progress/AttendanceTable.h"
#include "tables/progress/CardTierTable.h"
#include "tables/progress/ChallengeTable.h"
#include "tables/progress/ComboRevivalTable.h"
#include "tables/progress/QuestTable.h"
#include "tables/progress/VIPLevelTable.h"
#include "tables/shop/CosmeticTables.h"
#include "tables/shop/CouponTable.h"
#include "tables/shop/GoldKeyTable.h"
#include "tables/shop/ShopTable.h"
#include "tables/shop/TutorialAvatarPartsInfo.h"
#include "tables/tests/TableTest.h"

namespace {

// The parameter is the edition, and each test runs once for every edition listed in the
// instantiation below.
class BuiltInTables : public TableTest, public testing::WithParamInterface<LanguageType> {
protected:
    void SetUp() override {
        // The edition comes first, so that the tables are read under it.
        AppConfig::Instance().AppType = GetParam();
        // A fatal failure during set-up makes GoogleTest skip the test's body, so no test looks
        // things up in tables that were not read.
        ASSERT_TRUE(TableManager::readBuiltInTables());
    }

    static void expectItem(int index) { EXPECT_TRUE(ItemTable::GetItem(index)) << "no item " << index; }
    static void expectText(const QString& key) {
        EXPECT_TRUE(StringTable::IsExist(key)) << "no text " << key.toStdString();
    }

    // Passes on each reward's index, so a list with several missing items gives one failure for
    // each of them.
    static void expectItems(const RewardItems& rewards) {
        for (const UserItemInfo& reward : rewards)
            expectItem(reward.itemIndex);
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, BuiltInTables, testing::Values(LanguageType::English, LanguageType::Korean));

TEST_P(BuiltInTables, AreReadToTheirLastRow) {
    // Each entry holds a resource, a text that occurs once per row in its raw form, and the number
    // of rows read. The space in "<LevelUp " keeps the root element from being counted, and gold
    // key packs are counted by "<Coin>" because "GoldKey" names the root, the row and a child
    // alike. In the CSV files the header has a line break too, hence the 1 added: 40 items go with
    // 41 line breaks.
    const std::tuple<QString, QString, qsizetype> tables[] = {
        {"Scripts/LevelUpTable", "<LevelUp ", LevelUpTable::levelList().size()},
        {"Scripts/VIPLevelTable", "<VIPLevel ", VIPLevelTable::LevelList().size()},
        {"Scripts/AttendanceTable", "<treasure ", AttendanceTable::treasureChestInfoList().size()},
        {"Scripts/ComboRevivalTable", "<Combo ", ComboRevivalTable::comboRevivalList().size()},
        {"Scripts/BannedWordTable", "<Banned ", BannedWordTable::bannedWordList().size()},
        {"Scripts/WallPaperTable", "<WallPaper ", WallPaperTable::wallPaperList().size()},
        {"Scripts/AvatarVFXTable", "<AvatarVFX ", AvatarVFXTable::avatarVFXList().size()},
        {"Scripts/BackgroundEffectTable", "<BackgroundEffect ", BackgroundEffectTable::backgroundEffectList().size()},
        {"Scripts/BattleWinningStreakTable", "<WinningStreak ", BattleWinningStreakTable::MaxWinningStreak()},
        {"Scripts/GoldKeyTable", "<Coin>", GoldKeyTable::GetGoldKeyList().size()},
        {"Scripts/QACommandTable", "<Item ", QACommandTable::GetCommandList().size()},
        {"Scripts/ItemTable", "\n", ItemTable::All().size() + 1},
        {"NationInfo", "\n", NationInfo::All().size() + 1},
        {PlacementLearningTableInfo::resourceName(), "\n", PlacementLearningTableInfo::GetAll().size() + 1},
    };
    // A reader keeps the rows before a fault, so a table cut short looks usable; a count below the
    // number of marks gives it away.
    for (const auto& [path, rowMark, count] : tables)
        EXPECT_EQ(count, TableResource::text(path).count(rowMark)) << path.toStdString();
    EXPECT_EQ(NationInfo::GetNationInfoByTwoCode("kr")->ThreeCode, "USA");
    EXPECT_EQ(PronunciationTableInfo::GetIPAPronunciation("zh"), "ʒ");
    EXPECT_TRUE(PointTableInfo::GetInfo(100));
    // An exact count, so it has to change together with the cards of this course.
    EXPECT_EQ(ExplanationTableInfo::GetCardIndexes(ContentsType::EverydayLife).size(), 36);
}

TEST_P(BuiltInTables, NameOnlyItemsAndProductsThatExist) {
    for (const auto& product : ShopTable::GetProductList(ShopType::None)) {
        if (product->shopType != ShopType::Building) // which names a course instead
            expectItem(product->itemIndex);
        // A product paid for in cash has a price of 0, so this also demands that the built-in shop
        // sells for rubies or gold keys only.
        EXPECT_GT(product->price(), 0);
    }
    for (const auto& level : LevelUpTable::levelList())
        expectItems(level->rewardItemList);
    for (const auto& level : VIPLevelTable::LevelList())
        expectItems(level->rewardItemList);
    // The item list is optional here, so it is tested before use.
    for (const auto& coupon : CouponTable::couponList()) {
        if (coupon->itemInfo) // a coupon that starts an event gives nothing itself
            expectItems(coupon->itemInfo->itemList);
    }
    for (const auto& day : AttendanceTable::GetItemList())
        expectItem(day->itemIndex);
    for (const auto& item : BattleItemTable::GetItemList())
        expectItem(item->itemIndex);
    for (const auto& effect : BackgroundEffectTable::backgroundEffectList())
        expectItem(effect->ItemIndex);
    for (const auto& reward : CommonConfigTable::FriendInvite().SenderRewardList)
        expectItem(reward.itemIndex);
    // The gold list includes the silver and bronze rewards, so asking for gold covers all three
    // medals.
    for (const ChallengeType type :
         {ChallengeType::ComboCount, ChallengeType::ObtainCardCount, ChallengeType::FriendTurnCount})
        expectItems(ChallengeTable::GetChallengeInfo(type)->GetRewardItemList(MedalType::Gold));
    // The lookup by index also finds products that are not marked buyValid, so a revival may link
    // to one of those.
    for (const auto& revival : ComboRevivalTable::comboRevivalList())
        EXPECT_TRUE(InAppProductTable::GetProduct(revival->inAppLinkIndex));
    // Each of these kinds must offer at least five parts.
    for (const ItemKind kind : {ItemKind::Face, ItemKind::Skin, ItemKind::Hair, ItemKind::Top}) {
        const Rows<ItemInfo> parts = TutorialAvatarPartsInfo::GetInfosByItemKind(kind);
        EXPECT_GE(parts.size(), 5);
        // An item that the item table lacks comes as null, which the first half of the condition
        // catches. The second half compares the kind written in the parts table with the item's
        // own.
        for (const ItemInfoPtr& part : parts)
            EXPECT_TRUE(part && part->ItemKind() == kind);
    }
}

TEST_P(BuiltInTables, NameOnlyTextsThatExist) {
    for (const ItemInfoPtr& item : ItemTable::All())
        expectText(item->NameIndex);
    // Only products marked buyValid are listed here, so the others may lack a title text.
    for (const auto& product : InAppProductTable::GetAllProduct())
        expectText(product->titleStringKey);
    for (const auto& bot : BotTable::botList())
        expectText(bot->nameIndex);
    for (const auto& robot : BattleTrainingRobotTable::robotList()) {
        expectText(robot->nameIndex);
        // The three lists are joined just to check their keys in one loop.
        for (const QString& key :
             robot->greetingMessageIndexList + robot->winningMessageIndexList + robot->losingMessageIndexList)
            expectText(key);
    }
    for (const auto& quest : QuestTable::questList()) {
        // The quest must have a text in the language of the edition under test, as GetTextInfo
        // gives null for a language it lacks.
        expectText(quest->GetTextInfo(GetParam())->titleIndex);
        EXPECT_NE(quest->completeType, QuestCompleteType::None) << quest->index;
        // Rewards and completion values go in pairs: a quest with the values 3, 5 and 10 needs
        // three rewards.
        EXPECT_EQ(quest->rewardInfoList.size(), quest->completeValue.size()) << quest->index;
    }
    for (const auto& question : PlacementLearningTableInfo::GetAll()) {
        expectText(question->QuestionType);
        // Each question has three texts whose keys are built from its index; for index 7 the first
        // is "leveltest_question_text_7".
        for (const QString part : {"text", "correct_answer", "wrong_answer"})
            expectText(QString("leveltest_question_%1_%2").arg(part).arg(question->Index));
    }
    expectText(CardTierTable::GetCardTier(99)->TitleString);
}

TEST_P(BuiltInTables, LevelsFollowOneAnotherAndARetryCostsWhatTheFirstTryDid) {
    int exp = 0;
    // The running sum is raised inside the comparison, which evaluates it once. Levels that need
    // 100 and 150 must therefore state totals of 100 and 250.
    for (const auto& level : LevelUpTable::levelList())
        EXPECT_EQ(level->AccumulationExp, exp += level->needExp);
    // The first level has none below it and is left out. For the others, the value just under the
    // start must belong to the level before: if level 2 starts at 100, then 99 must give level 1.
    // That rules out gaps and overlaps.
    for (const auto& level : VIPLevelTable::LevelList().mid(1))
        EXPECT_EQ(VIPLevelTable::GetLevel(level->startRange - 1), level->level - 1);
    EXPECT_EQ(CommonConfigTable::OX().RetryGoldKey, CommonConfigTable::OX().ChallengeGoldKey);
    EXPECT_EQ(CommonConfigTable::VocaTest().RetryGoldKey, CommonConfigTable::VocaTest().ChallengeGoldKey);
    // The server cannot tell which of the two unit games a try begins, so both cost the same.
    EXPECT_EQ(CommonConfigTable::OX().RetryGoldKey, CommonConfigTable::VocaTest().RetryGoldKey);
    // The sign is part of the value in the table, so a deduction is written as a negative number.
    EXPECT_LE(CommonConfigTable::OX().ReduceScore, 0);
    // This price stands in two places of the configuration, so a change to one needs the same
    // change to the other.
    EXPECT_EQ(CommonConfigTable::Exam().RetryGoldKey,
              CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::ChallengeProficiencyTest));
}

} // namespace
