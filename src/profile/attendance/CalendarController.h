#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

/// One month laid out as six weeks of seven days, moved by month or by year. It draws nothing: calendars read its
/// cells.
class CalendarController {
public:
    enum class Type { MondayStart, SundayStart };

    /// One cell of the grid. A cell outside the month is empty, but still knows its date.
    struct DayData {
        bool IsEmpty = true;
        bool IsToday = false;
        int Day = 0;
        Qt::DayOfWeek DayOfWeek = Qt::Monday;
        QDateTime DateTime;

        void Reset();
        void Set(const QDateTime& dateTime);
        void Empty(const QDateTime& dateTime);
        QString toString() const;
    };

    struct CalendarData {
        int Year = 0;
        int Month = 0; ///< 1 to 12.
        const QList<DayData>* DayDatas = nullptr;
    };

    static constexpr int TotalDateCount = 42;

    CalendarController();

    const CalendarData& Init(Type type);
    const CalendarData& Init() { return Init(m_Type); }
    const CalendarData& NextMonth();
    const CalendarData& PreviousMonth();
    const CalendarData& NextYear();
    const CalendarData& PreviousYear();
    /// The month of that date.
    const CalendarData& MoveTo(const QDate& date);

    /// The column of a weekday, Sunday 0 to Saturday 6, in the week layout last used.
    int GetDaysIndex(int day) const;

    const QList<DayData>& days() const { return m_MonthDatas; }

private:
    QDateTime m_DateTime;
    QList<DayData> m_MonthDatas;
    CalendarData m_Calendar;
    Type m_Type = Type::MondayStart;
};
