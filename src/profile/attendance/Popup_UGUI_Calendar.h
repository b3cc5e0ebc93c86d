#pragma once

#include "profile/attendance/CalendarPopup.h"

#include <QAbstractListModel>

namespace ThPacket::User {
struct MonthlyAttendanceDaysAck;
}

/// The 42 days of the month shown, with the marks of attendance.
class CalendarDays : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { DayText = Qt::UserRole, Weekday, IsEmpty, IsToday, IsAttended, IsCompleted };

    struct Marks {
        bool attended = false;
        bool completed = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void set(const QList<CalendarController::DayData>& days, const QList<Marks>& marks);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<CalendarController::DayData> m_days;
    QList<Marks> m_marks;
};

/// The learner's attendance month by month: the days they came, the days they reached their goal, their longest run
/// of days and the day they joined.
class Popup_UGUI_Calendar : public CalendarPopup, public SingletonPopupBase<Popup_UGUI_Calendar> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString record MEMBER m_record NOTIFY changed)
    Q_PROPERTY(CalendarDays* days READ days CONSTANT)
public:
    /// Asks the server for this month, and opens the calendar with the answer.
    static void Open();

    void Init();
    void SetCalendar(const ThPacket::User::MonthlyAttendanceDaysAck& ack);

    CalendarDays* days() { return &m_days; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void ask(int year, int month, const Callback<>& turn) override;

    CalendarDays m_days{this};
    QString m_record;
};
