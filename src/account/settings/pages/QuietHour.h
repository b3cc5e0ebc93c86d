#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One end of the do-not-disturb time, as a twelve-hour clock shows it.
class QuietHour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(bool pm READ isPm NOTIFY changed)
public:
    /// 0 is midnight and 12 is noon.
    int hourOfDay() const { return m_hourOfDay; }
    void setHourOfDay(int hourOfDay) {
        m_hourOfDay = hourOfDay % (2 * HalfDay);
        emit changed();
    }

    int hour() const { return m_hourOfDay % HalfDay == 0 ? HalfDay : m_hourOfDay % HalfDay; }
    bool isPm() const { return m_hourOfDay >= HalfDay; }
    Q_INVOKABLE void choose(int hour, bool isPm) { setHourOfDay(hour % HalfDay + (isPm ? HalfDay : 0)); }

signals:
    void changed();

private:
    static constexpr int HalfDay = 12;

    int m_hourOfDay = 0;
};
