/*
 * Records the days on which a learner visits and works out runs of consecutive days. The lists of
 * dates come from the database in ascending order, and the two run functions depend on that order.
 */
#include "server/progress/Attendance.h"

namespace Server::Attendance {
namespace {

// A day is kept as its Julian day number, so that neighbouring days differ by exactly 1.
constexpr Sql Tables = R"(
    CREATE TABLE attendance_days (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day INTEGER NOT NULL,
        PRIMARY KEY (learner_id, day)
    );
)";

QList<QDate> toDates(const QList<qint64>& julianDays) {
    QList<QDate> dates;
    for (const qint64 day : julianDays)
        dates.append(QDate::fromJulianDay(day));
    return dates;
}

} // namespace

void createTables(Database& db) {
    db.migrate("Attendance", {Tables});
}

/// Asked first, so that only the day's first visit writes.
void attend(Call& call) {
    const LearnerId me = call.me().id;
    // The day is taken from the learner, not from the server's own calendar.
    const qint64 today = call.me().today().toJulianDay();
    if (!call.db.exists("SELECT 1 FROM attendance_days WHERE learner_id = ? AND day = ?", me, today))
        call.db.run("INSERT INTO attendance_days VALUES (?, ?)", me, today);
}

// A day counts if it was attended or had any study time. UNION merges a day found in both tables;
// a repeated date would break a run in longestRun().
QList<QDate> days(Call& call) {
    return toDates(call.db.column<qint64>("SELECT day FROM attendance_days WHERE learner_id = ?1 UNION "
                                          "SELECT day FROM study_days WHERE learner_id = ?1 AND seconds > 0 ORDER BY 1",
                                          call.me().id));
}

QList<QDate> goalDays(Call& call) {
    return toDates(call.db.column<qint64>(
        "SELECT day FROM study_days WHERE learner_id = ? AND is_rewarded ORDER BY day", call.me().id));
}

// The 1st, 2nd, 3rd and 5th give 3: the gap before the 5th starts a new run of 1. No days give 0.
int longestRun(const QList<QDate>& days) {
    int longest = 0;
    int run = 0;
    for (qsizetype i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i - 1].daysTo(days[i]) == 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

int currentRun(const QList<QDate>& days, QDate today) {
    // A run that ended yesterday still stands, as today's visit may yet come. On the 10th, a last
    // day of the 9th counts, but one of the 8th gives 0.
    if (days.isEmpty() || days.last().daysTo(today) > 1)
        return 0;
    int run = 1;
    for (qsizetype i = days.size() - 1; i > 0 && days[i - 1].daysTo(days[i]) == 1; --i)
        ++run;
    return run;
}

} // namespace Server::Attendance
