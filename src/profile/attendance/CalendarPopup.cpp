#include "profile/attendance/CalendarPopup.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "tables/StringTable.h"

#include <algorithm>

namespace {

/// Months counted from the calendar's start, so that they can be compared.
int monthNumber(int year, int month) {
    return year * 12 + month - 1;
}

int monthNumber(const QDate& date) {
    return monthNumber(date.year(), date.month());
}

int monthNumber(const CalendarController::CalendarData& month) {
    return monthNumber(month.Year, month.Month);
}

} // namespace

QString CalendarPopup::year() const {
    return format(StringTable::GetString("attendance_year"), m_shown.Year);
}

QString CalendarPopup::month() const {
    return format(StringTable::GetString("attendance_month"), m_shown.Month);
}

// The months are bounds, not stops: a year's move may pass one, and the phone's clock, behind the server's, may show a
// month before the first one, which the server's clock has reached.
bool CalendarPopup::canGoNext() const {
    int last = monthNumber(MyAccount::ServersToday());
    if (m_first.isValid())
        last = std::max(last, monthNumber(m_first));
    return m_shown.DayDatas && monthNumber(m_shown) < last;
}

bool CalendarPopup::canGoPrevious() const {
    return m_shown.DayDatas && (!m_first.isValid() || monthNumber(m_shown) > monthNumber(m_first));
}

void CalendarPopup::startMonth() {
    m_shown = m_controller.Init(CalendarController::Type::SundayStart);
}

void CalendarPopup::setFirstMonth(const QDate& date) {
    m_first = date;
    emit monthChanged();
}

void CalendarPopup::move(int months) {
    if (!m_shown.DayDatas)
        return;
    const QDate target = QDate(m_shown.Year, m_shown.Month, 1).addMonths(months);
    ask(target.year(), target.month(), {this, [this, target] { m_shown = m_controller.MoveTo(target); }});
}
