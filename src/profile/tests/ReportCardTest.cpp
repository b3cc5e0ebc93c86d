/*
 * Checks how a report card turns raw figures into text. One test feeds single figures, with or
 * without an earlier one, to ReportCardRow; the other loads a whole answer into ReportCardList and
 * checks the headings it puts between the rows.
 */
#include "profile/report/Popup_UGUI_ReportCard.h"
#include "protocol/Common.h"
#include "protocol/User.h"
#include "support/EngineTest.h"
#include "tables/StringTable.h"

namespace {

class ReportCard : public EngineTest {
protected:
    // The fixture is built anew for each test, so the English texts are in place whatever language
    // was read before.
    ReportCard() { StringTable::Instance().readBuiltIn(LanguageType::English); }

    static LMSLogData figure(LMSLogType type, const QString& value, LMSLogCategory category = LMSLogCategory::Study) {
        return {.category = category, .type = type, .key = QString("key"), .value = value};
    }

    static ReportCardRow row(LMSLogType type, const QString& value, std::optional<QString> last) {
        const LMSLogData before = figure(type, last.value_or(""));
        // A null pointer means that there is no earlier figure, which differs from an earlier
        // figure with an empty value. The pointer is good only during this call.
        return ReportCardRow::of(figure(type, value), last ? &before : nullptr);
    }
};

TEST_F(ReportCard, EachKindOfFigureReadsItsChange) {
    using enum LMSLogType;
    struct Case {
        LMSLogType type;
        QString value;
        std::optional<QString> last;
        QString shown;
        QString comparison;
        bool isFall;
    };
    // A count without an earlier figure is compared with 0, a percentage is not and shows "-". A
    // rank falls when its number grows, and an earlier rank of 0 gives no comparison. Time changes
    // are cut to their largest unit: 7800 s less is "-2 h". FluctuationTime shows the relative
    // change, (600 - 400) / 400 = +50 %, and 0 % where the earlier value is 0. The space before a
    // time stays when there are no days.
    const QList<Case> cases{
        {Count, "12", "15", "12", "(-3)", true},
        {Count, "12", std::nullopt, "12", "(+12)", false},
        {Count, "", std::nullopt, "0", "(0)", false},
        {Rank, "3", "5", "3", "(▲2)", false},
        {Rank, "5", "3", "5", "(▼2)", true},
        {Rank, "5", "0", "5", "", false},
        {Percentage, "45.5", "40", "45.5%", "(+5.50%)", false},
        {Percentage, "45.5", "4x", "45.5%", "-", false},
        {Percentage, "1000", "1000", "1000%", "(0%)", false},
        {Percentage, "NaN", std::nullopt, "0.0%", "-", false},
        {Percentage, "12.5.3", "1", "0.0%", "(-1.00%)", true},
        {Time, "125", "125", " 02:05", "(0 s)", false},
        {Time, "3725", "0", " 01:02:05", "(1 h)", false},
        {Time, "90061", "0", "1 d 01:01:01", "(1 d)", false},
        {Time, "0", "7800", " 00:00", "(-2 h)", true},
        {FluctuationTime, "600", "400", " 10:00", "(+50.00%)", false},
        {FluctuationTime, "600", "0", " 10:00", "(0%)", false},
        {FluctuationTime, "300", "600", " 05:00", "(-50.00%)", true},
        {FluctuationTime, "600", std::nullopt, " 10:00", "-", false},
    };
    for (const auto& [type, value, last, shown, comparison, isFall] : cases) {
        const ReportCardRow read = row(type, value, last);
        const std::string what = enumName(type).toStdString() + " " + value.toStdString();
        EXPECT_EQ(read.value, shown) << what;
        EXPECT_EQ(read.comparison, comparison) << what;
        EXPECT_EQ(read.isFall, isFall) << what;
    }
}

TEST_F(ReportCard, EachCategoryGetsAHeadingBeforeItsRows) {
    using enum LMSLogCategory;
    QList<LMSLogDataPtr> rows;
    for (const LMSLogCategory category : {Study, Study, Other})
        rows.append(std::make_shared<LMSLogData>(figure(LMSLogType::Count, "1", category)));
    const ThPacket::User::LMSLogDataAck ack{.datas = rows, .lastDatas = QList<LMSLogDataPtr>{}};
    ReportCardList list;
    list.load(ack);
    // Three figures and two headings: the headings stand at rows 0 and 3, where the category
    // changes, and the figure rows give an empty category.
    ASSERT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.categoryAt(0), "Study");
    EXPECT_EQ(list.categoryAt(1), "");
    EXPECT_EQ(list.categoryAt(2), "");
    EXPECT_EQ(list.categoryAt(3), "Other");
    EXPECT_EQ(list.data(list.index(1), ReportCardList::Comparison), "(+1)") << "no earlier period: against 0";
}

} // namespace
