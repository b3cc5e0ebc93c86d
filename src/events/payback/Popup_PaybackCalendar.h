#pragma once

#include "events/payback/MissionItem.h"
#include "profile/attendance/CalendarPopup.h"

namespace ThPacket::Promotion {
struct PaybackDailyMissionDetailInfoAck;
struct PaybackDailyMissionInfo;
} // namespace ThPacket::Promotion

/// The 42 cells of the month shown, with each open day's marks.
class PaybackCalendarDays : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { DayText = Qt::UserRole, Weekday, IsEmpty, IsOpen, IsSelected, IsCompleted, IsPass };

    struct Day {
        QString text;
        int weekday = 0; ///< Sunday 0 to Saturday 6.
        bool isEmpty = true;
        bool isOpen = false;
        bool isCompleted = false;
        bool isPass = false;
        std::shared_ptr<ThPacket::Promotion::PaybackDailyMissionInfo> mission;
    };

    using QAbstractListModel::QAbstractListModel;

    void set(const QList<Day>& days, int selected);
    void select(int row);
    const QList<Day>& days() const { return m_days; }
    int selected() const { return m_selected; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Day> m_days;
    int m_selected = -1;
};

/// A month of the event's daily study missions: the days done and those a pass ticket covered, and the mission of
/// the day chosen, today's at first. Each month is asked for as the learner moves to it.
class Popup_PaybackCalendar : public CalendarPopup, public SingletonPopupBase<Popup_PaybackCalendar> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString record MEMBER m_record NOTIFY changed)
    Q_PROPERTY(PaybackCalendarDays* days READ days CONSTANT)
    Q_PROPERTY(MissionItem* mission READ mission NOTIFY changed)
public:
    /// Opens with the answer for the device's month.
    static void Open(const std::shared_ptr<ThPacket::Promotion::PaybackDailyMissionDetailInfoAck>& ack);

    void Init();
    void SetCalendar(const ThPacket::Promotion::PaybackDailyMissionDetailInfoAck& ack);
    void SetMission(const std::shared_ptr<ThPacket::Promotion::PaybackDailyMissionInfo>& mission);

    /// A day's toggle turned on; days that are not open cannot be chosen.
    Q_INVOKABLE void OnClickDay(int index);

    PaybackCalendarDays* days() { return &m_days; }
    MissionItem* mission() const { return m_MissionItem; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void ask(int year, int month, const Callback<>& turn) override;

    PaybackCalendarDays m_days{this};
    MissionItem* m_MissionItem = nullptr;
    QString m_record;
};
