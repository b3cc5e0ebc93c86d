/*
 * Passes on what the caller chose: a game's unit, and for one its cards, go into that game's
 * shared setup, while a ranking opens at once as a popup.
 */
#include "games/GameDoors.h"

#include "games/hub/Popup_UGUI_QuizRank.h"
#include "games/jump/GameInfo.h"
#include "games/ox/OXQuizInfo.h"

void UnitGameSetups::prepareOXQuiz(int unit, const QList<std::shared_ptr<Card>>& cardList) {
    // Taken by reference, so the writes reach the shared setup and not a copy.
    OXQuizInfo::Setup& setup = OXQuizInfo::Setup::Instance();
    setup.OXUnitIndex = unit;
    setup.CardList = cardList;
}

void UnitGameSetups::prepareVocaJump(int unit) {
    GameInfo::Setup::Instance().UnitIndex = unit;
}

void QuizRankingDoors::openQuizRanking(int unit) {
    Popup_UGUI_QuizRank::Create(unit);
}
