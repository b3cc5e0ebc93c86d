#include "games/hub/UnitTryPrice.h"

#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/Building.h"
#include "protocol/StudyBuilding.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"

namespace UnitTryPrice {
namespace {

struct Progress {
    int studied = 0;
    int unitSize = 1;
    int total = 0;
};

Progress progress() {
    const ContentsType course = MyAccount::CurrentContentsType();
    return {.studied = UserCardProcessor::GetObtainCardCount(course, CardAttributeFlag::Study),
            .unitSize = std::max(ContentsTable::GetQuizCardCount(course), 1),
            .total = ContentsTable::GetTotalCardCount(course)};
}

/// The classroom holds a quiz while the server has given it one, for the unit that the studied cards end.
bool holdsQuiz(const Progress& now, int unit) {
    const auto building = Packet::Building::buildingInfoAck();
    const bool hasQuiz = building && building->quizQuestInfo && building->quizQuestInfo->state != QuestState::Closed;
    return hasQuiz && unit > 0 && unit * now.unitSize == now.studied && now.studied < now.total;
}

/// Whether the unit is the classroom's quiz: the one whose cards are all studied and that bars the next card.
bool isClassroomQuiz(int unit, bool passed) {
    return !passed && holdsQuiz(progress(), unit);
}

} // namespace

bool isPassed(int unit, int tries, int best) {
    if (holdsQuiz(progress(), unit))
        return false;
    const bool isVocabulary = MyAccount::IsVoca();
    const int passScore = isVocabulary ? CommonConfigTable::VocaTest().GoalScore : CommonConfigTable::OX().PassScore;
    const int autoPass = isVocabulary ? CommonConfigTable::VocaTest().AutoPass : CommonConfigTable::OX().AutoPass;
    return tries > 0 && (best >= passScore || tries > autoPass);
}

int of(int unit, int tries, bool passed) {
    const auto course = ContentsTable::GetContentsInfo(MyAccount::CurrentContentsType());
    return CommonConfigTable::GetUnitTryGoldKey({.isChallengeCourse = course && course->IsChallengeCourse,
                                                 .isVocabulary = MyAccount::IsVoca(),
                                                 .isClassroomQuiz = isClassroomQuiz(unit, passed),
                                                 .tries = tries,
                                                 .passed = passed});
}

} // namespace UnitTryPrice
