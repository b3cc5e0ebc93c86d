/*
 * Pins the day grid that CalendarController fills and the way CalendarPopup turns its months. The
 * grid tests fix the clock, take a controller from the fixture and check the 42 cells that Init or
 * a later move leaves. The popup tests use a subclass that holds back the callback of a request,
 * so the test decides when an answer comes, in which order, and whether it is null.
 */
#include "core/WallClock.h"
#include "profile/attendance/CalendarController.h"
#include "profile/attendance/CalendarPopup.h"
#include "protocol/User.h"
#include "support/EngineTest.h"
#include "tables/StringTable.h"

namespace {

using Type = CalendarController::Type;

/// The days of the month in the grid, and the cells before them.
struct Layout {
    int leading = 0;
    int days = 0;
    int firstEmptyAfter = 0;
};

Layout layoutOf(const CalendarController& calendar) {
    Layout layout;
    const auto& cells = calendar.days();
    // Has no bound of its own: it ends because a filled grid holds at least one day cell, so Init
    // must have run first.
    while (cells[layout.leading].IsEmpty)
        ++layout.leading;
    for (const auto& cell : cells)
        layout.days += !cell.IsEmpty;
    layout.firstEmptyAfter = layout.leading + layout.days;
    return layout;
}

class Calendar : public EngineTest {
protected:
    /// A phone in the zone that the server counts the learner's days in, so that its day and the server's agree.
    static CalendarController at(QDate day) {
        // The clock is set before the controller is built by the return, so whatever the
        // controller reads of today is already the fixed day, at 10:30.
        WallClock::setTimeZone(QTimeZone::utc());
        WallClock::set(QDateTime(day, QTime(10, 30), QTimeZone::utc()));
        return {};
    }
};

TEST_F(Calendar, TheFirstWeekdayDecidesTheLeadingCells) {
    struct Case {
        QDate month;
        Type type;
        int leading;
    };
    for (const auto& [month, type, leading] :
         {Case{{2026, 2, 1}, Type::SundayStart, 0},                                           // a Sunday
          Case{{2026, 2, 1}, Type::MondayStart, 6}, Case{{2026, 8, 1}, Type::SundayStart, 6}, // a Saturday
          Case{{2026, 6, 1}, Type::MondayStart, 0}}) {
        CalendarController calendar = at(month);
        const auto& data = calendar.Init(type);
        EXPECT_EQ(layoutOf(calendar).leading, leading) << month.toString().toStdString();
        EXPECT_EQ(data.DayDatas->size(), 42);
    }
}

TEST_F(Calendar, ACommonFebruaryFromSundayFillsFourRowsAndMarchFollows) {
    CalendarController calendar = at({2026, 2, 14});
    const auto& data = calendar.Init(Type::SundayStart);
    EXPECT_EQ(layoutOf(calendar).days, 28);
    // February 2026 starts on a Sunday, so its days take cells 0 to 27. Cells 28 to 41 count as
    // empty yet still carry dates: 28 - 27 is 1 March and 41 - 27 is 14 March.
    for (int i = 28; i < 42; ++i) {
        EXPECT_TRUE((*data.DayDatas)[i].IsEmpty);
        EXPECT_EQ((*data.DayDatas)[i].DateTime.date(), QDate(2026, 3, i - 27));
    }
    EXPECT_TRUE((*data.DayDatas)[13].IsToday);
    EXPECT_EQ(std::ranges::count_if(*data.DayDatas, &CalendarController::DayData::IsToday), 1);
    EXPECT_EQ((*data.DayDatas)[13].DateTime.time(), QTime(10, 30)) << "a cell keeps the time of day";
}

TEST_F(Calendar, MovingFromTheLastOfJanuaryGivesFebruaryThenMarch) {
    // The 31st is the hard start: February has no such day, and a move that ran over into the next
    // month would show March at once.
    CalendarController calendar = at({2026, 1, 31});
    calendar.Init(Type::MondayStart);
    const auto* data = &calendar.NextMonth();
    EXPECT_EQ(std::pair(data->Year, data->Month), std::pair(2026, 2));
    EXPECT_EQ(layoutOf(calendar).days, 28);
    EXPECT_EQ(layoutOf(calendar).leading, 6) << "the last layout is kept";
    data = &calendar.NextMonth();
    EXPECT_EQ(std::pair(data->Year, data->Month), std::pair(2026, 3));
    data = &calendar.PreviousYear();
    EXPECT_EQ(std::pair(data->Year, data->Month), std::pair(2025, 3));
    // Today is 31 January 2026, which no cell around March 2025 can hold, so the mark must not
    // follow the day number alone.
    EXPECT_FALSE(std::ranges::any_of(*data->DayDatas, &CalendarController::DayData::IsToday));
}

TEST_F(Calendar, WeekdayColumnsFollowTheLayout) {
    CalendarController calendar = at({2026, 2, 1});
    calendar.Init(Type::MondayStart);
    // Weekday 0 is Sunday, the last column when weeks start on Monday. A number outside the week
    // gives 0 and is not wrapped: (9 + 6) % 7 would give 1.
    EXPECT_EQ(calendar.GetDaysIndex(0), 6);
    EXPECT_EQ(calendar.GetDaysIndex(1), 0);
    EXPECT_EQ(calendar.GetDaysIndex(9), 0);
    calendar.Init(Type::SundayStart);
    EXPECT_EQ(calendar.GetDaysIndex(0), 0);
    EXPECT_EQ(calendar.GetDaysIndex(6), 6);
    EXPECT_EQ(calendar.days()[0].toString(), "Empty : False, Day : 1, DayOfWeek : Sunday");
}

/// A calendar popup whose answers the test hands in, and which keeps the months asked for.
class HeldCalendar : public CalendarPopup {
public:
    using Ack = ThPacket::User::MonthlyAttendanceDaysAck;

    void open(const QDate& first) {
        m_first = first;
        startMonth();
        fill({});
    }
    // Takes the first month from m_first and not from the answer, so an empty Ack will do; open
    // must set m_first before it calls this.
    void fill(const Ack&) { setFirstMonth(m_first); }
    QString shownMonth() const { return year() + ' ' + month(); }

    QList<std::pair<int, int>> asked;
    Callback<std::shared_ptr<Ack>> pending;

private:
    void ask(int year, int month, const Callback<>& turn) override {
        // Records the request and sends nothing. The new callback replaces the one before, so a
        // test that needs an older answer must copy pending first.
        asked.append({year, month});
        pending = answer(turn, &HeldCalendar::fill);
    }

    QDate m_first;
};

TEST_F(Calendar, APopupTurnsToTheMonthAskedForOnlyWhenItsAnswerComes) {
    StringTable::Instance().readBuiltIn(LanguageType::English);
    // The middle of the month keeps the month at March whatever zone the clock is read in.
    WallClock::set(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    HeldCalendar calendar;
    calendar.open({2026, 2, 10});
    EXPECT_EQ(calendar.shownMonth(), "2026 / 3");
    EXPECT_FALSE(calendar.canGoNext()) << "the device's month is the last";
    EXPECT_TRUE(calendar.canGoPrevious());

    calendar.OnClickPreviousMonth();
    EXPECT_EQ(calendar.asked.last(), std::pair(2026, 2));
    EXPECT_EQ(calendar.shownMonth(), "2026 / 3") << "no answer yet";
    calendar.pending(nullptr);
    EXPECT_EQ(calendar.shownMonth(), "2026 / 3") << "a missing answer turns nothing";
    // The unanswered step to February left March 2026 on show, so a year back is March 2025, not
    // February 2025.
    calendar.OnClickPreviousYear();
    EXPECT_EQ(calendar.asked.last(), std::pair(2025, 3)) << "a move starts from the month shown";

    calendar.OnClickPreviousMonth();
    calendar.pending(std::make_shared<HeldCalendar::Ack>());
    EXPECT_EQ(calendar.shownMonth(), "2026 / 2");
    EXPECT_FALSE(calendar.canGoPrevious()) << "the first month";
    EXPECT_TRUE(calendar.canGoNext());
    // A year's step is asked for even past the device's month: from February 2026 it gives
    // February 2027.
    calendar.OnClickNextYear();
    EXPECT_EQ(calendar.asked.last(), std::pair(2027, 2));
}

TEST_F(Calendar, OnlyTheMonthAskedForLastTurnsThePopup) {
    StringTable::Instance().readBuiltIn(LanguageType::English);
    WallClock::set(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    HeldCalendar calendar;
    calendar.open({2024, 2, 10});
    calendar.OnClickPreviousMonth();
    // Copied before the next click overwrites pending. This is the request for February 2026, and
    // its late answer must not replace March 2025.
    const auto first = calendar.pending;
    calendar.OnClickPreviousYear();
    calendar.pending(std::make_shared<HeldCalendar::Ack>());
    ASSERT_EQ(calendar.shownMonth(), "2025 / 3");
    first(std::make_shared<HeldCalendar::Ack>());
    EXPECT_EQ(calendar.shownMonth(), "2025 / 3") << "the month asked for first came last";
}

} // namespace
