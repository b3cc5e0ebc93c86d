/*
 * Reads the daily rewards and the chest contents into two separate lists. The rows carry no day
 * number, so their order in the file decides which day each reward belongs to.
 */
#include "tables/progress/AttendanceTable.h"

#include "tables/readers/XmlReader.h"

std::shared_ptr<const AttendanceTable::AttendanceRewardItem> AttendanceTable::GetAttendanceRewardItem(int day) {
    // Day 1 is at position 0. Day 0 becomes position -1, for which value() gives null rather than
    // failing.
    return GetItemList().value(qsizetype{day} - 1);
}

void AttendanceTable::Read_Internal(XmlReader& reader) {
    m_days.clear();
    m_chests.clear();
    reader.readChildren({
        {u"AttendanceTable", [] {}},
        {u"element", [&] { appendRow(m_days, {reader.value(u"ItemIndex"), reader.value(u"ItemCount")}); }},
        {u"treasure", [&] { appendRow(m_chests, {reader.value(u"Ruby"), reader.value<float>(u"Probability")}); }},
    });
}
