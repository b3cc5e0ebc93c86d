/*
 * Shows one month of daily missions and the mission of the day chosen. Open() hands the first
 * answer to the new popup, Init() reads it back from InitialResource, and ask() names
 * SetCalendar() as the handler for the months asked for later. SetCalendar() pairs the month's
 * cells with the answer's missions and replaces the model's rows, while a click only moves the
 * selection and refills the single mission cell.
 */
#include "events/payback/Popup_PaybackCalendar.h"

#include "core/BinaryDateTime.h"
#include "core/Format.h"
#include "model/MyAccount.h"
#include "operations/Payback.h"
#include "protocol/Promotion.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Promotion;

namespace {

/// A time by its clock reading alone, so that a bare reading and one of the device's zone compare alike.
QDateTime reading(const QDateTime& time) {
    // The clock reading is relabelled, not converted: 09:00 in any zone becomes 09:00 UTC.
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

} // namespace

void PaybackCalendarDays::set(const QList<Day>& days, int selected) {
    // Every row may differ in a new month, so the model is reset as a whole; the selection changes
    // inside the same reset, so views never see it paired with the old days.
    beginResetModel();
    m_days = days;
    m_selected = selected;
    endResetModel();
}

void PaybackCalendarDays::select(int row) {
    // Both the row left and the row entered must repaint. Going from -1 to 5 reports row 5 alone,
    // since the range check drops -1; going from 5 to 8 reports both.
    const int previous = std::exchange(m_selected, row);
    for (const int changed : {previous, row}) {
        if (changed >= 0 && changed < m_days.size())
            emit dataChanged(index(changed), index(changed), {IsSelected});
    }
}

int PaybackCalendarDays::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant PaybackCalendarDays::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_days.size())
        return {};
    const Day& day = m_days[index.row()];
    switch (role) {
    case DayText: return day.text;
    case Weekday: return day.weekday;
    case IsEmpty: return day.isEmpty;
    case IsOpen: return day.isOpen;
    case IsSelected: return index.row() == m_selected;
    case IsCompleted: return day.isCompleted;
    case IsPass: return day.isPass;
    default: return {};
    }
}

QHash<int, QByteArray> PaybackCalendarDays::roleNames() const {
    return {{DayText, "dayText"},       {Weekday, "weekday"},         {IsEmpty, "isEmpty"}, {IsOpen, "isOpen"},
            {IsSelected, "isSelected"}, {IsCompleted, "isCompleted"}, {IsPass, "isPass"}};
}

void Popup_PaybackCalendar::Open(const std::shared_ptr<PaybackDailyMissionDetailInfoAck>& ack) {
    if (auto* popup = PopupCreator::CreatePopup<Popup_PaybackCalendar>(ack))
        popup->Init();
}

void Popup_PaybackCalendar::Init() {
    startMonth();
    // If InitialResource holds no such answer, a default one still lays out the month's cells.
    if (const auto ack = ThPacket::messageCast<PaybackDailyMissionDetailInfoAck>(InitialResource))
        SetCalendar(*ack);
    else
        SetCalendar({});
}

void Popup_PaybackCalendar::SetCalendar(const PaybackDailyMissionDetailInfoAck& ack) {
    m_record = format(StringTable::GetString("ui_text_payback_calendar_record"), *ack.maxConsecutiveCount,
                      *ack.totalAttendanceCount);
    const QDateTime start = reading(BinaryDateTime::fromBinary(ack.eventStartTime));
    const QDate today = MyAccount::ServersToday();

    QList<PaybackCalendarDays::Day> days;
    int selected = -1;
    // Counts the real days only, while the row counts blanks too. With three blank cells in front,
    // the 5th is row 7 but takes mission 4, so the answer's list must run from the 1st without
    // gaps.
    int counter = 0;
    for (const CalendarController::DayData& data : *shown().DayDatas) {
        PaybackCalendarDays::Day day;
        day.isEmpty = data.IsEmpty;
        // Folds a 7 onto 0, so that Sunday is 0 as Day::weekday has it.
        day.weekday = int(data.DayOfWeek) % 7;
        if (!data.IsEmpty) {
            day.text = QString::number(data.Day);
            const QDate date = data.DateTime.date();
            // The start's own day is open only when the event began at its midnight. A day that the answer leaves
            // out cannot be chosen.
            const bool isInEvent = date <= today && QDateTime(date, QTime(0, 0), Qt::UTC) >= start;
            // Past the list's end, value() gives a null mission, which keeps the day closed below.
            day.mission = ack.missionInfos->value(counter);
            day.isOpen = isInEvent && day.mission;
            if (day.isOpen) {
                day.isPass = day.mission->usedPassTicket;
                // A day covered by a ticket is marked as a pass only, even when its mission
                // succeeded.
                day.isCompleted = !day.isPass && day.mission->missionState == PaybackMissionState::Success;
                if (date == today) {
                    // The cell is not appended yet, so the list's size is the row it will get. In
                    // a month without an open today, the selection stays -1 and the mission set
                    // before stays on show.
                    selected = int(days.size());
                    SetMission(day.mission);
                }
            }
            ++counter;
        }
        days.append(day);
    }
    m_days.set(days, selected);
    emit changed();
    setFirstMonth(start.date());
}

void Popup_PaybackCalendar::SetMission(const std::shared_ptr<PaybackDailyMissionInfo>& mission) {
    // One cell serves every day chosen; the popup is its parent and deletes it.
    if (!m_MissionItem)
        m_MissionItem = new MissionItem(this);
    m_MissionItem->Init(mission);
    emit changed();
}

void Popup_PaybackCalendar::OnClickDay(int index) {
    const auto& days = m_days.days();
    // An open day always has a mission, so this check also keeps a null one from SetMission().
    if (index < 0 || index >= days.size() || !days[index].isOpen)
        return;
    m_days.select(index);
    SetMission(days[index].mission);
}

void Popup_PaybackCalendar::ask(int year, int month, const Callback<>& turn) {
    Packet::Payback::PaybackDailyMissionDetailInfoRequest(year, month,
                                                          answer(turn, &Popup_PaybackCalendar::SetCalendar));
}
