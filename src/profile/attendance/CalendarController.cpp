/*
 * Lays out the month of m_DateTime as 42 cells, with the days around it marked empty. The moving
 * methods shift m_DateTime and call Init(), which rewrites the same cells and returns the one
 * CalendarData that the controller keeps.
 */
#include "profile/attendance/CalendarController.h"

#include "core/WallClock.h"
#include "model/MyAccount.h"

namespace {

constexpr int DaysAWeek = 7;

/// Sunday 0 to Saturday 6, as the calendar counts.
int weekdayNumber(const QDate& date) {
    // Qt counts Monday 1 to Sunday 7, so the remainder changes only Sunday, to 0.
    return date.dayOfWeek() % DaysAWeek;
}

} // namespace

void CalendarController::DayData::Reset() {
    IsEmpty = true;
    IsToday = false;
    Day = 0;
    DayOfWeek = Qt::Monday;
}

void CalendarController::DayData::Set(const QDateTime& dateTime) {
    IsEmpty = false;
    IsToday = dateTime.date() == MyAccount::ServersToday();
    Day = dateTime.date().day();
    DayOfWeek = Qt::DayOfWeek(dateTime.date().dayOfWeek());
    DateTime = dateTime;
}

void CalendarController::DayData::Empty(const QDateTime& dateTime) {
    IsEmpty = true;
    IsToday = false;
    Day = dateTime.date().day();
    DayOfWeek = Qt::DayOfWeek(dateTime.date().dayOfWeek());
    DateTime = dateTime;
}

QString CalendarController::DayData::toString() const {
    return QString("Empty : %1, Day : %2, DayOfWeek : %3")
        .arg(IsEmpty ? "True" : "False")
        .arg(Day)
        .arg(QLocale::c().dayName(DayOfWeek));
}

// The days are the learner's as the server counts them, whose today may not be the phone's.
CalendarController::CalendarController() : m_DateTime(MyAccount::ServersToday(), WallClock::now().time()) {}

const CalendarController::CalendarData& CalendarController::Init(Type type) {
    if (m_MonthDatas.isEmpty())
        m_MonthDatas.resize(TotalDateCount);
    for (DayData& cell : m_MonthDatas)
        cell.Reset();
    // GetDaysIndex() reads m_Type, so it must be set before the lead is worked out.
    m_Type = type;
    const QDateTime first(m_DateTime.date().addDays(1 - m_DateTime.date().day()), m_DateTime.time());
    // The cells before the 1st: for a month that starts on a Wednesday, 3 in a Sunday layout and 2
    // in a Monday one. At most 6 of them and 31 days make 37, so 42 cells hold any month.
    const int lead = GetDaysIndex(weekdayNumber(first.date()));
    for (int i = 0; i < TotalDateCount; ++i) {
        const QDateTime date = first.addDays(i - lead);
        if (i >= lead && date.date().month() == first.date().month())
            m_MonthDatas[i].Set(date);
        else
            m_MonthDatas[i].Empty(date);
    }
    // DayDatas points at the controller's own list, so a copied CalendarData shows the new cells
    // after the next Init() and must not outlive the controller.
    m_Calendar = {.Year = m_DateTime.date().year(), .Month = m_DateTime.date().month(), .DayDatas = &m_MonthDatas};
    return m_Calendar;
}

const CalendarController::CalendarData& CalendarController::NextMonth() {
    // Qt shortens the day where the month needs it: 31 January moves to the last of February, and
    // later moves keep that day. The grid depends on the month alone.
    m_DateTime = m_DateTime.addMonths(1);
    return Init();
}

const CalendarController::CalendarData& CalendarController::PreviousMonth() {
    m_DateTime = m_DateTime.addMonths(-1);
    return Init();
}

const CalendarController::CalendarData& CalendarController::NextYear() {
    m_DateTime = m_DateTime.addYears(1);
    return Init();
}

const CalendarController::CalendarData& CalendarController::PreviousYear() {
    m_DateTime = m_DateTime.addYears(-1);
    return Init();
}

const CalendarController::CalendarData& CalendarController::MoveTo(const QDate& date) {
    m_DateTime.setDate(date);
    return Init();
}

int CalendarController::GetDaysIndex(int day) const {
    if (m_Type == Type::SundayStart)
        return day;
    if (day < 0 || day >= DaysAWeek)
        return 0;
    // Turns the week by one day: Monday 1 becomes column 0 and Sunday 0 becomes column 6.
    return (day + DaysAWeek - 1) % DaysAWeek;
}
