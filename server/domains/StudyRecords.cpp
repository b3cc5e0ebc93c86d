// What the learner's own study record shows: the attendance calendar and the study dashboard.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/progress/Attendance.h"
#include "server/progress/UserCards.h"
#include "server/rooms/FriendRooms.h"

namespace Server {
namespace {

using namespace ThPacket;

/// Signing in is coming to study.
void noteAttendance(Call& call, Login::AccountDataAck&) {
    Attendance::attend(call);
}

/// One flag for each day of the month: whether the learner came, and whether they reached the day's goal.
User::MonthlyAttendanceDaysAck monthlyAttendance(Call& call, const User::MonthlyAttendanceDaysReq& request) {
    const QList<QDate> days = Attendance::days(call);
    const QList<QDate> goalDays = Attendance::goalDays(call);
    QList<bool> attended;
    QList<bool> completed;
    const QDate first(request.year, request.month, 1);
    for (QDate day = first; first.isValid() && day.month() == first.month(); day = day.addDays(1)) {
        attended.append(std::ranges::binary_search(days, day));
        completed.append(std::ranges::binary_search(goalDays, day));
    }
    return {.attendanceDays = attended,
            .learningGoalCompleteDays = completed,
            .maxConsecutiveCount = Attendance::longestRun(days),
            .totalAttendanceCount = int(days.size())};
}

int cardsObtainedToday(Call& call) {
    const Learner& me = call.me();
    return int(std::ranges::count_if(UserCards::of(call).all(), [&me](const CardRecord& card) {
        return card.obtained.toUTC().addSecs(qint64{me.utcOffsetHours} * 3600).date() == me.today();
    }));
}

/// The study so far, from what the learner has done. Other domains add their share: the fading cards.
User::DashboardPageInfoAck dashboard(Call& call, const User::DashboardPageInfoReq&) {
    const QList<QDate> days = Attendance::days(call);
    User::DashboardPageInfoAck ack{
        .todayObtainCardCount = cardsObtainedToday(call),
        .totalLearningTime =
            call.db.value<int>("SELECT coalesce(sum(seconds), 0) FROM study_days WHERE learner_id = ?", call.me().id)
                .value_or(0),
        .totalAttendanceCount = int(days.size()),
        .consecutiveAttendanceDays = Attendance::currentRun(days, call.me().today()),
        .joinedChallenge = false,
        .forgottenCardCount = 0,
        .toBeForgottenCardCount = 0,
        .friendRoomCardCount = int(FriendRooms::open(call).size())};
    call.announce(ack);
    return ack;
}

} // namespace

void serveStudyRecords(Router& router) {
    router.when(&noteAttendance);
    router.on(&monthlyAttendance);
    router.on(&dashboard);
}

} // namespace Server
