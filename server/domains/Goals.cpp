// The daily goals of study time and of cards.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/progress/DailyGoal.h"

namespace Server {
namespace {

using namespace ThPacket;

/// Only the account data says that the day's reward was earned: during a session the client notices that by itself,
/// and would not celebrate a goal that it is told of.
void addToday(Call& call, Login::AccountDataAck& account) {
    Flags<UserInfoExFlag> flags{quint32(*account.userInfoExFlag)};
    flags.set(UserInfoExFlag::CompletedDailyLearningReward, DailyGoal::isRewardedToday(call));
    account.userInfoExFlag = qint32(flags.word);
    account.dailyLearningTime = DailyGoal::secondsToday(call);
}

void changeTimeGoal(Call& call, const User::ChangeStudyScheduleNtf& notice) {
    DailyGoal::change(call, notice.dailyLearningGoalTime);
}

void changeCardGoal(Call& call, const User::ChangeDailyGoalCardCountNtf& notice) {
    call.me().dailyGoalCards = std::max(0, *notice.cardCount);
}

} // namespace

void serveGoals(Router& router) {
    router.when(&addToday);
    router.on(&changeTimeGoal, Router::Changes);
    router.on(&changeCardGoal, Router::Changes);
}

} // namespace Server
