// What the learner's own study record shows: the attendance calendar.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/progress/Attendance.h"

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

} // namespace

void serveStudyRecords(Router& router) {
    router.when(&noteAttendance);
    router.on(&monthlyAttendance);
}

} // namespace Server
