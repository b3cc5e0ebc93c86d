#include "profile/attendance/CalendarPopup.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "tables/StringTable.h"

namespace {

bool isSameMonth(const CalendarController::CalendarData& month, const QDate& date) {
    return month.Year == date.year() && month.Month == date.month();
}

} // namespace

QString CalendarPopup::year() const {
    return format(StringTable::GetString("attendance_year"), m_shown.Year);
}

QString CalendarPopup::month() const {
    return format(StringTable::GetString("attendance_month"), m_shown.Month);
}

bool CalendarPopup::canGoNext() const {
    return m_shown.DayDatas && !isSameMonth(m_shown, MyAccount::ServersToday());
}

bool CalendarPopup::canGoPrevious() const {
    return m_shown.DayDatas && !isSameMonth(m_shown, m_first);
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
