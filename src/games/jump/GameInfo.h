#pragma once

#include "core/Singleton.h"
#include "games/jump/VocaJumpTables.h"
#include "protocol/Forward.h"

#include <memory>

struct Card;

/// One run of the word-jump game.
class GameInfo {
public:
    /// What the scene plays, set before it loads and kept for another try.
    struct Setup : NonMonoSingletonBase<Setup> {
        QList<std::shared_ptr<Card>> CardList;
        int UnitIndex = 0;
    };

    VocaJumpInfo VocaInfo;
    GameDifficulty Difficulty{};
    int RemainTime = 0; ///< Seconds of the main clock; the pause penalty may take it below 0.
    int FeverRemainTime = 0;
    int Speed = 0; ///< Units a second.
    int Point = 0; ///< The altitude reached: the score.
    int FeverPoint = 0;
    bool Passed = false;
    int TryCount = 0;
    int CorrectAnswerCount = 0;

    void Init(ContentsType course);
    void ResetFever() { FeverPoint = 0; }
    /// From the level's speed step.
    void SetSpeed();

    int DifficultyLevel() const;
    /// The missing letters of a block drawn at the current level.
    int Blank() const;
    int GenerateBlockPoint(int blank) const;
    /// Adds a block's points to the altitude and one word's to the gauge; true when that fills the gauge.
    bool PlusAltitude(int plus, bool isFever);
    /// True when the gauge is full now.
    bool PlusFever(int point, bool isFever);
    bool IsSuccess() const;

    /// The cards that came with the word that a block of the game spells, in their order. The game plays only these,
    /// and a unit with none is not begun.
    static QList<std::shared_ptr<Card>> playableOf(const QList<std::shared_ptr<Card>>& cards);
};
