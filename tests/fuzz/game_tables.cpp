// The quiz games' and the battles' tables, read and then asked what the games ask of them: the contest's robots and
// tiers, the word-jump game's levels and speeds, and the battles' items, robots, opponents and streaks.

#include "FuzzInput.h"
#include "games/jump/GameInfo.h"
#include "games/jump/VocaJumpTables.h"
#include "tables/battle/BattleItemTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"
#include "tables/battle/BattleWinningStreakTable.h"
#include "tables/battle/BotTable.h"
#include "tables/quiz/QuizQuizTables.h"
#include "tables/readers/TableResource.h"

#include <QCoreApplication>

#include <climits>

namespace {

/// What the games ask for, and a few that no game does, at the edges of an int.
constexpr int Asked[] = {INT_MIN, -1, 0, 1, 2, 3, 7, 500, 1100, 3500, 100000, INT_MAX};

void contestTables(const QString& text) {
    LazyCsvRow<QuizQuizBotInfo>::LoadCSV(text, true);
    LazyCsvRow<QuizQuizTierInfo>::LoadCSV(text, true);
    for (const int asked : Asked) {
        QuizQuizBotInfo::GetBotInfo(asked);
        QuizQuizTierInfo::GetGradeType(asked);
        QuizQuizTierInfo::GetSubGrade(asked);
        QuizQuizTierInfo::GetGradeStrKey(asked);
        if (const auto tier = QuizQuizTierInfo::GetInfo(asked))
            tier->MaxScore();
    }
}

void wordJumpTables(const QString& text) {
    SharedCsvTable<VocaJumpInfo>::Instance().LoadText(text);
    SharedCsvTable<VocaJumpLevelInfo>::Instance().LoadText(text);
    GameInfo game;
    game.VocaInfo = *VocaJumpInfo::GetVocaJumpInfoTable();
    for (const int asked : Asked) {
        game.CorrectAnswerCount = std::clamp(asked, 0, 1000); // as many words as a game can have
        game.SetSpeed();
        game.GenerateBlockPoint(game.Blank());
        VocaJumpLevelInfo::GetVocaJumpLevelTable(asked);
    }
}

template <class Table>
void battleTable(const QString& text) {
    Table::Instance().Read(text);
    for (const int asked : Asked) {
        BattleItemTable::GetItem(asked);
        BattleTrainingRobotTable::GetRobot(asked);
        BattleWinningStreakTable::GetRevivalNeedGoldKey(asked);
        BotTable::GetBotByAvatarIndex(asked);
    }
    BattleItemTable::normalItemList();
    BattleItemTable::rareItemList();
    BattleItemTable::treasureBoxItemList();
    BattleTrainingRobotTable::firstLevel();
}

using Reader = void (*)(const QString& text);

constexpr Reader Readers[] = {
    contestTables,
    wordJumpTables,
    battleTable<BattleItemTable>,
    battleTable<BattleTrainingRobotTable>,
    battleTable<BattleWinningStreakTable>,
    battleTable<BotTable>,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto choice = Fuzz::choose(data, size, std::size(Readers)))
        Readers[choice->index](TableResource::decode(choice->rest));
    return 0;
}
