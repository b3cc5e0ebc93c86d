/*
 * Keeps the score, the fever gauge and the difficulty of a run. The number of correct answers sets
 * the level, and the level picks the table row that gives the speed and the missing letters.
 */
#include "games/jump/GameInfo.h"

#include "tables/Card.h"
#include "tables/CommonConfigTable.h"
#include "tables/UtilContents.h"

void GameInfo::Init(ContentsType course) {
    VocaInfo = *VocaJumpInfo::GetVocaJumpInfoTable();
    Point = 0;
    ResetFever();
    CorrectAnswerCount = 0;
    // Needs VocaInfo and the zeroed CorrectAnswerCount from above, since the speed comes from the
    // level.
    SetSpeed();
    Difficulty = UtilContents::GetGameDifficulty(course);
}

int GameInfo::DifficultyLevel() const {
    // With a check count of 5, answers 0 to 4 give level 1 and the fifth gives level 2; max()
    // prevents a division by zero.
    return CorrectAnswerCount / std::max(1, VocaInfo.DifficultyCheckCount) + 1;
}

int GameInfo::Blank() const {
    return VocaJumpLevelInfo::GetVocaJumpLevelTable(DifficultyLevel())->Blank;
}

void GameInfo::SetSpeed() {
    Speed = VocaInfo.BasicSpeed +
            VocaJumpLevelInfo::GetVocaJumpLevelTable(DifficultyLevel())->SpeedLevel * VocaInfo.IncreaseSpeed;
}

int GameInfo::GenerateBlockPoint(int blank) const {
    return VocaInfo.BasicPoint + std::max(blank - 1, 0) * VocaInfo.ExtraPoint;
}

bool GameInfo::PlusAltitude(int plus, bool isFever) {
    Point += plus;
    // The gauge gains the basic points whatever the block was worth, so longer gaps raise only the
    // altitude.
    return PlusFever(VocaInfo.BasicPoint, isFever);
}

bool GameInfo::PlusFever(int point, bool isFever) {
    if (isFever)
        return false;
    FeverPoint += point;
    return std::min(FeverPoint, VocaInfo.FeverPoint) >= VocaInfo.FeverPoint;
}

bool GameInfo::IsSuccess() const {
    return Point >= CommonConfigTable::VocaTest().GoalScore;
}

QList<std::shared_ptr<Card>> GameInfo::playableOf(const QList<std::shared_ptr<Card>>& cards) {
    QList<std::shared_ptr<Card>> playable;
    std::ranges::copy_if(cards, std::back_inserter(playable),
                         [](const std::shared_ptr<Card>& card) { return card && !card->vocabulary.isEmpty(); });
    return playable;
}
