#pragma once

#include "navigation/LoadLevelController.h"
#include "speech/conversation/ConversationLines.h"

/// Hands each unit game what it is to play before its scene loads.
class UnitGameSetups : public MiniGameSetup {
public:
    void prepareOXQuiz(int unit, const QList<std::shared_ptr<Card>>& cardList) override;
    void prepareVocaJump(int unit) override;
};

/// The quiz list's way to a unit's ranking.
class QuizRankingDoors : public ConversationNeighbours {
public:
    void openQuizRanking(int unit) override;
};
