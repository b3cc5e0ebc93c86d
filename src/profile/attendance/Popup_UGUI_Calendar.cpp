/*
 * Fills the attendance calendar from the server's monthly answers. Open() asks for the current
 * month and makes the popup with the answer, Init() lays that month out, and SetCalendar() turns
 * the answer into a mark for each cell, the record text and the first month allowed. Later moves
 * come through ask(), which leads back to SetCalendar() once the month has turned. CalendarDays
 * holds the cells and their marks as two lists matched by row.
 */
#include "profile/attendance/Popup_UGUI_Calendar.h"

#include "core/Format.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "model/MyAccount.h"
#include "operations/User.h"
#include "protocol/User.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

#include <algorithm>

void CalendarDays::set(const QList<CalendarController::DayData>& days, const QList<Marks>& marks) {
    beginResetModel();
    m_days = days;
    m_marks = marks;
    endResetModel();
}

int CalendarDays::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant CalendarDays::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_days.size())
        return {};
    const CalendarController::DayData& day = m_days[index.row()];
    // A row without a mark gets the default one, neither attended nor completed.
    const Marks marks = m_marks.value(index.row());
    switch (role) {
    case DayText: return day.IsEmpty ? QString() : QString::number(day.Day);
    // Turns a 7 into 0 and leaves 1 to 6 as they are.
    case Weekday: return int(day.DayOfWeek) % 7;
    case IsEmpty: return day.IsEmpty;
    case IsToday: return day.IsToday;
    // A completed day doesn't also count as attended, so the two roles are never true together.
    case IsAttended: return marks.attended && !marks.completed;
    case IsCompleted: return marks.completed;
    default: return {};
    }
}

QHash<int, QByteArray> CalendarDays::roleNames() const {
    return {{DayText, "dayText"}, {Weekday, "weekday"},       {IsEmpty, "isEmpty"},
            {IsToday, "isToday"}, {IsAttended, "isAttended"}, {IsCompleted, "isCompleted"}};
}

void Popup_UGUI_Calendar::Open() {
    const QDate today = MyAccount::ServersToday();
    Packet::User::MonthlyAttendanceDaysReq(
        today.year(), today.month(),
        {&PopupBaseManager::Instance(), [](const std::shared_ptr<ThPacket::User::MonthlyAttendanceDaysAck>& ack) {
             if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Calendar>(ack))
                 popup->Init();
         }});
}

void Popup_UGUI_Calendar::Init() {
    // Must come first: SetCalendar() walks the cells of shown(), which this lays out.
    startMonth();
    if (const auto ack = ThPacket::messageCast<ThPacket::User::MonthlyAttendanceDaysAck>(InitialResource))
        SetCalendar(*ack);
    else
        SetCalendar({});
}

void Popup_UGUI_Calendar::SetCalendar(const ThPacket::User::MonthlyAttendanceDaysAck& ack) {
    // The join date is told in the service's time; the first month that can be shown is the one of UTC, or the one
    // before where the learner's own day of it, which the server counts as attended, still lay in that month.
    const QDateTime created = ObjectIdUtil::GetCreationTime(MyAccount::UserGUID()).toUTC();
    m_record = format(StringTable::GetString("attendance_record"), *ack.maxConsecutiveCount, *ack.totalAttendanceCount,
                      WallClock::toServiceTime(created).toString("yyyy-MM-dd"));

    // Days past the end of the answer's lists show no mark.
    QList<CalendarDays::Marks> marks;
    // Counts real days only, since the answer's lists have no entries for empty cells: with three
    // empty cells in front, the fourth cell reads entry 0.
    int n = 0;
    for (const CalendarController::DayData& day : *shown().DayDatas) {
        if (day.IsEmpty) {
            marks.append(CalendarDays::Marks{});
            continue;
        }
        marks.append(CalendarDays::Marks{.attended = ack.attendanceDays->value(n, false),
                                         .completed = ack.learningGoalCompleteDays->value(n, false)});
        ++n;
    }
    m_days.set(*shown().DayDatas, marks);
    emit changed();
    // An account made on 1 March by UTC whose day by ServersDayOf() is 28 February can go back to
    // February.
    setFirstMonth(std::min(created.date(), MyAccount::ServersDayOf(created)));
}

void Popup_UGUI_Calendar::ask(int year, int month, const Callback<>& turn) {
    Packet::User::MonthlyAttendanceDaysReq(year, month, answer(turn, &Popup_UGUI_Calendar::SetCalendar));
}
