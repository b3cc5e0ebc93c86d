// The XML tables and the string table.

#include "FuzzInput.h"
#include "tables/BannedWordTable.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "tables/aids/QACommandTable.h"
#include "tables/battle/BattleItemTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"
#include "tables/battle/BattleWinningStreakTable.h"
#include "tables/battle/BotTable.h"
#include "tables/progress/AttendanceTable.h"
#include "tables/progress/ComboRevivalTable.h"
#include "tables/progress/QuestTable.h"
#include "tables/progress/VIPLevelTable.h"
#include "tables/readers/TableResource.h"
#include "tables/shop/CosmeticTables.h"
#include "tables/shop/CouponTable.h"
#include "tables/shop/GoldKeyTable.h"
#include "tables/shop/InAppProductTable.h"
#include "tables/shop/ShopTable.h"

#include <QCoreApplication>

namespace {

using Reader = void (*)(const QString& text);

// Reads into the table's one shared instance, so whatever a table keeps from one input is still
// there when the next arrives.
template <class Table>
void read(const QString& text) {
    Table::Instance().Read(text);
}

// The chosen index picks the entry: 0 is LevelUpTable and 20, the last, is the string table.
// Adding or moving entries can therefore send a saved input to a different table. The string table
// needs its own lambda because Init also takes two languages.
constexpr Reader Readers[] = {
    read<LevelUpTable>,
    read<ContentsTable>,
    read<ComboRevivalTable>,
    read<VIPLevelTable>,
    read<QuestTable>,
    read<AttendanceTable>,
    read<CommonConfigTable>,
    read<BannedWordTable>,
    read<QACommandTable>,
    read<GoldKeyTable>,
    read<InAppProductTable>,
    read<AvatarVFXTable>,
    read<BackgroundEffectTable>,
    read<WallPaperTable>,
    read<CouponTable>,
    read<ShopTable>,
    read<BotTable>,
    read<BattleTrainingRobotTable>,
    read<BattleItemTable>,
    read<BattleWinningStreakTable>,
    [](const QString& text) { StringTable::Instance().Init(text, LanguageType::Korean, LanguageType::English); },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static because the application must outlive this call: inputs are read only after it
    // returns.
    static QCoreApplication application(*argc, *argv); // the string table is a QObject
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes left after the choice pass through TableResource::decode, so a table gets decoded
    // text and not the raw input. Input that yields no choice reads nothing.
    if (const auto choice = Fuzz::choose(data, size, std::size(Readers)))
        Readers[choice->index](TableResource::decode(choice->rest));
    return 0;
}
