// What the learner's own study record shows: the attendance calendar, the study dashboard and the report card.

#include "core/Format.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/progress/Attendance.h"
#include "server/progress/QuestProgress.h"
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
    return int(std::ranges::count_if(UserCards::of(call).all(),
                                     [&me](const CardRecord& card) { return me.dayOf(card.obtained) == me.today(); }));
}

struct Period {
    QDate first;
    QDate last;

    bool holds(QDate day) const { return day >= first && day <= last; }
};

/// The period that holds today, or one that many periods before it. Weeks begin on Monday.
Period periodOf(DatePeriodType type, QDate today, int back) {
    switch (type) {
    case DatePeriodType::Daily: return {today.addDays(-back), today.addDays(-back)};
    case DatePeriodType::Weekly: {
        const QDate monday = today.addDays(1 - today.dayOfWeek() - 7 * back);
        return {monday, monday.addDays(6)};
    }
    case DatePeriodType::Monthly: {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-back);
        return {first, first.addMonths(1).addDays(-1)};
    }
    default: return {QDate(today.year() - back, 1, 1), QDate(today.year() - back, 12, 31)};
    }
}

LMSLogDataPtr figure(LMSLogCategory category, LMSLogType type, const QString& key, const QString& value) {
    return std::make_shared<LMSLogData>(
        LMSLogData{.category = category, .type = type, .key = key, .value = value, .isPremium = false});
}

/// The report card's rows of one period, each category's together.
QList<LMSLogDataPtr> figuresOf(Call& call, const Period& period) {
    const Learner& me = call.me();
    const UserCards cards = UserCards::of(call);
    const auto learned = std::ranges::count_if(
        cards.all(), [&](const CardRecord& card) { return period.holds(me.dayOf(card.obtained)); });
    const int reviewed = cards.reviewedWithin(period.first, period.last);
    const int seconds = call.db
                            .value<int>("SELECT coalesce(sum(seconds), 0) FROM study_days WHERE learner_id = ? "
                                        "AND day BETWEEN ? AND ?",
                                        me.id, period.first.toJulianDay(), period.last.toJulianDay())
                            .value_or(0);
    const auto within = [&period](const QList<QDate>& days) {
        return int(std::ranges::count_if(days, [&period](QDate day) { return period.holds(day); }));
    };
    const int attended = within(Attendance::days(call));
    const int goals = within(Attendance::goalDays(call));
    const qint64 daysSoFar = period.first.daysTo(std::min(period.last, me.today())) + 1;
    const double goalRate = daysSoFar > 0 ? 100.0 * goals / double(daysSoFar) : 0;
    using enum LMSLogCategory;
    return {figure(Study, LMSLogType::Count, "learnedcard", QString::number(learned)),
            figure(Study, LMSLogType::Count, "reviewcard", QString::number(reviewed)),
            figure(Study, LMSLogType::Time, "studytime", QString::number(seconds)),
            figure(Study, LMSLogType::Count, "attendancecount", QString::number(attended)),
            figure(Other, LMSLogType::Percentage, "goalrate", format("{0:F1}", goalRate)),
            figure(Other, LMSLogType::FluctuationTime, "averagestudytime",
                   QString::number(attended > 0 ? seconds / attended : 0))};
}

/// The study so far, from what the learner has done. Other domains add their share: the fading cards. A look at it is
/// what the quests of checking the study record ask for.
User::DashboardPageInfoAck dashboard(Call& call, const User::DashboardPageInfoReq&) {
    for (const QuestCompleteType kind : {QuestCompleteType::Guide_StudyRecord, QuestCompleteType::Daily_StudyRecord}) {
        QuestProgress looked{.kind = kind};
        call.announce(looked);
    }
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

/// The figures of the period so far. A report that compares is the one that the new week's notice, a report's mail or
/// push brings: the figures of the period just past, beside those of the one before it.
User::LMSLogDataAck report(Call& call, const User::LMSLogDataReq& request) {
    const QDate today = call.me().today();
    const int back = request.compareLastData ? 1 : 0;
    User::LMSLogDataAck ack{.datas = figuresOf(call, periodOf(request.type, today, back)),
                            .lastDatas = QList<LMSLogDataPtr>{}};
    if (request.compareLastData)
        ack.lastDatas = figuresOf(call, periodOf(request.type, today, back + 1));
    return ack;
}

} // namespace

void serveStudyRecords(Router& router) {
    router.when(&noteAttendance);
    router.on(&monthlyAttendance);
    router.on(&dashboard, Router::Changes); // counts a look for the quests
    router.on(&report);
}

} // namespace Server
