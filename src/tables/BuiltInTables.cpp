/*
 * Fills the table singletons from texts under "Scripts/", by running lists that pair each table's
 * name with the function that parses it. A table that fails does not stop the ones after it; the
 * failure only turns the final result false. The system tables are read before the common ones,
 * and the course quests are made once the quest table has been read.
 */
#include "tables/BuiltInTables.h"

#include "core/AppConfig.h"
#include "tables/BannedWordTable.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/LevelUpTable.h"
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
#include "tables/readers/TableResource.h"
#include "tables/shop/CosmeticTables.h"
#include "tables/shop/CouponTable.h"
#include "tables/shop/GoldKeyTable.h"
#include "tables/shop/ShopTable.h"
#include "tables/shop/TutorialAvatarPartsInfo.h"

namespace {

// A plain function pointer lets the XML tables, through readXml, and the static LoadCSV functions
// stand in the same list.
struct Source {
    QString name;
    bool (*read)(const QString& text);
};

// Each instantiation is a function of its own with the signature that Source::read needs, and it
// fills the table's shared instance.
template <class Table>
bool readXml(const QString& text) {
    return Table::Instance().Read(text);
}

bool readInOrder(std::initializer_list<Source> sources) {
    bool isWhole = true;
    for (const Source& source : sources) {
        const QString text = TableResource::text("Scripts/" + source.name);
        // An empty text counts as a failure, and its reader is not called, so that table keeps
        // what it held.
        if (text.isEmpty() || !source.read(text))
            isWhole = false;
    }
    return isWhole;
}

bool readStoreProducts() {
    const LanguageType edition = AppConfig::Instance().AppType;
    // Other editions have no product table to read, which counts as success. The edition must be
    // set in AppConfig before this runs.
    if (edition != LanguageType::English && edition != LanguageType::Korean && edition != LanguageType::Japanese)
        return true;
    return readInOrder({{"InAppProductTable_" + Language::name(edition), readXml<InAppProductTable>}});
}

} // namespace

bool TableManager::ReadLocalSystemTables() {
    // Both results are stored before they are joined, so a failure among the products cannot keep
    // the other tables from being read.
    const bool hasProducts = readStoreProducts();
    const bool hasOthers = readInOrder({
        {"QuestTable", readXml<QuestTable>},
        {"AvatarVFXTable", readXml<AvatarVFXTable>},
        {"GoldKeyTable", readXml<GoldKeyTable>},
        {"ShopTable", readXml<ShopTable>},
        {"WallPaperTable", readXml<WallPaperTable>},
    });
    // Reading the quests dropped those of the courses that are known already.
    QuestTable::MakeQuizQuests(ContentsTable::GetContentsInfoList());
    return hasProducts && hasOthers;
}

bool TableManager::ReadCommonTables() {
    return readInOrder({
        {"CommonConfigTable", readXml<CommonConfigTable>},
        {"BotTable", readXml<BotTable>},
        {"LevelUpTable", readXml<LevelUpTable>},
        {"BannedWordTable", readXml<BannedWordTable>},
        {"CouponTable", readXml<CouponTable>},
        {"ComboRevivalTable", readXml<ComboRevivalTable>},
        {"AttendanceTable", readXml<AttendanceTable>},
        {"BattleItemTable", readXml<BattleItemTable>},
        {"BattleWinningStreakTable", readXml<BattleWinningStreakTable>},
        {"BattleTrainingRobotTable", readXml<BattleTrainingRobotTable>},
        {"BackgroundEffectTable", readXml<BackgroundEffectTable>},
        {"ItemTable", ItemTable::LoadCSV},
        {"Tutorial_Parts", TutorialAvatarPartsInfo::LoadCSV},
        {"CardTier", CardTierTable::LoadCSV},
        {"QACommandTable", readXml<QACommandTable>},
        {"VIPLevelTable", readXml<VIPLevelTable>},
        {"Challenge", ChallengeTable::LoadCSV},
    });
}

bool TableManager::readBuiltInTables() {
    const bool hasSystemTables = ReadLocalSystemTables();
    // The call stands to the left of && so that it runs even if the system tables failed. The
    // other way round, short-circuiting would skip all common tables.
    return ReadCommonTables() && hasSystemTables;
}
