#pragma once

#include "core/Callback.h"
#include "core/LatestAnswer.h"
#include "profile/attendance/CalendarController.h"
#include "ui/popup/PopupBase.h"

#include <memory>

/// A popup that shows one month at a time and moves by month or by year, back to a first month and on to the
/// device's. A move asks the server for the month it leads to and turns to it when the answer comes: until then, and
/// if none comes, the month shown stays. Only the month asked for last turns it: one asked for before it, sent again
/// after a failure, may come after it.
class CalendarPopup : public PopupBaseImpl {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString year READ year NOTIFY monthChanged)
    Q_PROPERTY(QString month READ month NOTIFY monthChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY monthChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY monthChanged)
public:
    Q_INVOKABLE void OnClickNextMonth() { move(1); }
    Q_INVOKABLE void OnClickPreviousMonth() { move(-1); }
    Q_INVOKABLE void OnClickNextYear() { move(MonthsAYear); }
    Q_INVOKABLE void OnClickPreviousYear() { move(-MonthsAYear); }

    QString year() const;
    QString month() const;
    bool canGoNext() const;
    bool canGoPrevious() const;

signals:
    void monthChanged();

protected:
    using Month = CalendarController::CalendarData;

    /// Lays out the device's month, where the popup opens.
    void startMonth();
    /// The month shown, with its cells.
    const Month& shown() const { return m_shown; }
    /// The earliest month that can be shown. Filling the month ends with it.
    void setFirstMonth(const QDate& date);

    /// Asks the server for a month; `answer()` makes the callback.
    virtual void ask(int year, int month, const Callback<>& turn) = 0;

    /// Takes the answer to ask(): turns to the month asked for, then fills it from the answer. A missing answer
    /// changes nothing.
    template <class Popup, class Ack>
    Callback<std::shared_ptr<Ack>> answer(const Callback<>& turn, void (Popup::*fill)(const Ack&)) {
        return {this, m_months.latest([this, turn, fill](const std::shared_ptr<Ack>& ack) {
                    if (!ack)
                        return;
                    turn();
                    (static_cast<Popup*>(this)->*fill)(*ack);
                })};
    }

private:
    static constexpr int MonthsAYear = 12;

    void move(int months);

    CalendarController m_controller;
    LatestAnswer m_months;
    Month m_shown;
    QDate m_first;
};
