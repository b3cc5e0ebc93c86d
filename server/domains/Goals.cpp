// The daily goals of study time and of cards.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/progress/DailyGoal.h"

namespace Server {
namespace {

using namespace ThPacket;

void addToday(Call& call, Login::AccountDataAck& account) {
    // The flag is read, passed through withToday and written back, so it must already hold its
    // other content when this runs.
    account.userInfoExFlag = DailyGoal::withToday(call, quint32(*account.userInfoExFlag));
    account.dailyLearningTime = DailyGoal::secondsToday(call);
}

void changeTimeGoal(Call& call, const User::ChangeStudyScheduleNtf& notice) {
    DailyGoal::change(call, notice.dailyLearningGoalTime);
}

// A negative count is stored as zero: -5 becomes 0, while 30 stays 30. No upper bound is applied
// here.
void changeCardGoal(Call& call, const User::ChangeDailyGoalCardCountNtf& notice) {
    call.me().dailyGoalCards = std::max(0, *notice.cardCount);
}

} // namespace

void serveGoals(Router& router) {
    // Hooked with when, not on, because it fills in an answer passed to it and returns none.
    router.when(&addToday);
    router.on(&changeTimeGoal, Router::Changes);
    router.on(&changeCardGoal, Router::Changes);
}

} // namespace Server
