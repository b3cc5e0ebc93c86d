/*
 * Fetches a period's learning figures and turns them into a list model of headings and rows. Open
 * sends the request and creates the popup only once the answer is there; Init then reads that
 * answer from InitialResource and passes it to the list. The list keeps the server's entries as
 * they came, each paired with its counterpart from the period before, and ReportCardRow::of words
 * them when the view asks for a role. An entry's type decides how its value is parsed, shown and
 * compared.
 */
#include "profile/report/Popup_UGUI_ReportCard.h"

#include "core/Format.h"
#include "core/Rounding.h"
#include "operations/User.h"
#include "protocol/Common.h"
#include "protocol/Enum.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

#include <QRegularExpression>

namespace {

constexpr qint64 SecondsADay = 24 * 60 * 60;
constexpr qint64 SecondsAnHour = 60 * 60;
constexpr qint64 SecondsAMinute = 60;

/// "+3", "-2" or "0".
QString signedWhole(qint64 value) {
    return value > 0 ? "+" + QString::number(value) : QString::number(value);
}

/// "+5.50", "-0.25" or "0".
QString signedHundredths(double value) {
    // Rounding comes before the sign is chosen, so a change too small to show has no sign: 0.004
    // and -0.004 both give "0", not "+0.00" or "-0.00".
    const double rounded = roundHalfToEven(value, 2);
    if (rounded == 0)
        return "0";
    return (rounded > 0 ? "+" : "") + QString::number(rounded, 'f', 2);
}

qint64 wholeOf(const QString& text) {
    // Text that is not a whole number, such as an empty value or "12.5", counts as 0.
    return text.trimmed().toLongLong();
}

/// Digits with at most one point, as a percentage is written.
bool isDecimal(const QString& text) {
    static const QRegularExpression decimal(R"(^\d+(\.\d*)?$|^\.\d+$)");
    return decimal.match(text).hasMatch();
}

QString timeText(qint64 seconds) {
    // Days and hours appear only from one upwards, minutes and seconds in any case. For example,
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds: the day text, then "02:03:04".
    const qint64 days = seconds / SecondsADay;
    const qint64 hours = seconds % SecondsADay / SecondsAnHour;
    const QString dayPart = days >= 1 ? format(StringTable::GetString(714), days) : QString();
    const QString hourPart = hours >= 1 ? format("{0:D2}:", hours) : QString();
    const QString clock =
        format("{0}{1:D2}:{2:D2}", hourPart, seconds % SecondsAnHour / SecondsAMinute, seconds % SecondsAMinute);
    return format("{0} {1}", dayPart, clock);
}

/// A change of time in its largest whole unit. A fall is worded by its size, after a minus sign.
QString timeChangeText(qint64 change) {
    // Smaller units are dropped, not rounded: 90000 seconds read as 1 day and -5400 as minus 1
    // hour. A rise has no plus sign, and no change reads as 0 seconds.
    const qint64 size = std::abs(change);
    const QString sign = change < 0 ? "-" : "";
    if (size >= SecondsADay)
        return sign + format(StringTable::GetString(714), size / SecondsADay);
    if (size % SecondsADay / SecondsAnHour >= 1)
        return sign + format(StringTable::GetString(3874), size % SecondsADay / SecondsAnHour);
    if (size % SecondsAnHour / SecondsAMinute >= 1)
        return sign + format(StringTable::GetString(3875), size % SecondsAnHour / SecondsAMinute);
    return sign + format(StringTable::GetString("seconds"), size % SecondsAMinute);
}

} // namespace

ReportCardRow ReportCardRow::of(const LMSLogData& data, const LMSLogData* last) {
    const QString value = data.value;
    // With no earlier entry, counts and times are compared with 0, so a first count of 5 reads
    // "(+5)". Percentages and fluctuation times test `last` themselves and show "-" instead.
    const QString lastValue = last ? QString(last->value) : QString("0");
    ReportCardRow row;
    switch (*data.type) {
    case LMSLogType::Count: {
        row.value = value.isEmpty() ? "0" : value;
        const qint64 change = wholeOf(value) - wholeOf(lastValue);
        row.comparison = format("({0})", signedWhole(change));
        row.isFall = change < 0;
        break;
    }
    case LMSLogType::Percentage: {
        // A number is shown as it came; anything else reads 0.0.
        const QString shown = isDecimal(value) ? value : QString("0.0");
        row.value = format("{0}%", shown);
        if (!last || !isDecimal(lastValue)) {
            row.comparison = "-";
            break;
        }
        // The difference is in percentage points, not relative: 80.5 after 75 gives "(+5.50%)".
        const double change = shown.toDouble() - lastValue.toDouble();
        row.comparison = format("({0}%)", signedHundredths(change));
        row.isFall = change < 0;
        break;
    }
    case LMSLogType::Time: {
        const qint64 seconds = wholeOf(value);
        row.value = timeText(seconds);
        const qint64 change = seconds - wholeOf(lastValue);
        row.comparison = format("({0})", timeChangeText(change));
        row.isFall = change < 0;
        break;
    }
    case LMSLogType::FluctuationTime: {
        const qint64 seconds = wholeOf(value);
        row.value = timeText(seconds);
        if (!last) {
            row.comparison = "-";
            break;
        }
        const double before = lastValue.toDouble();
        // The change is relative to the earlier time: 90 seconds after 60 give 0.5, shown as
        // "(+50.00%)". An earlier time of 0 has no ratio, and 0 stands in to avoid the division.
        const double ratio = before == 0 ? 0 : (double(seconds) - before) / before;
        row.comparison = format("({0}%)", signedHundredths(100 * ratio));
        row.isFall = ratio < 0;
        break;
    }
    case LMSLogType::Rank: {
        row.value = value.isEmpty() ? "0" : value;
        // Subtracted the other way round from the other types, because a smaller rank is better:
        // from 5 to 3 gives 2 and "(▲2)". An earlier rank of 0 or an unchanged one leaves the
        // comparison empty.
        const qint64 change = wholeOf(lastValue) - wholeOf(value);
        if (wholeOf(lastValue) != 0 && change != 0) {
            row.comparison = format("({0}{1})", change > 0 ? "▲" : "▼", std::abs(change));
            row.isFall = change < 0;
        }
        break;
    }
    case LMSLogType::String:
        // A text figure stands as it is, with nothing to compare.
        row.value = value;
        break;
    }
    return row;
}

void ReportCardList::load(const ThPacket::User::LMSLogDataAck& ack) {
    beginResetModel();
    m_Datas.clear();
    const QList<LMSLogDataPtr>& datas = ack.datas;
    const QList<LMSLogDataPtr>& lastDatas = ack.lastDatas;
    for (qsizetype i = 0; i < datas.size(); ++i) {
        // A null entry adds no row, but the index still moves on, so later entries keep their
        // partners in lastDatas.
        if (!datas[i])
            continue;
        // A heading is added where the category differs from the entry before, so this relies on
        // the server sending a category's entries together: two of one and one of another give
        // five items.
        if (i == 0 || !datas[i - 1] || *datas[i]->category != *datas[i - 1]->category)
            m_Datas.append({.category = enumName(*datas[i]->category)});
        // QList::value gives null past the end, so a shorter list of earlier figures leaves the
        // rest without a comparison.
        m_Datas.append({.data = datas[i], .lastData = lastDatas.isEmpty() ? nullptr : lastDatas.value(i)});
    }
    endResetModel();
}

int ReportCardList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_Datas.size());
}

QString ReportCardList::categoryAt(int row) const {
    return m_Datas.value(row).category;
}

QVariant ReportCardList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_Datas.size())
        return {};
    const Item& item = m_Datas[index.row()];
    // An item without data is a heading; load sets either the category or the data, not both.
    if (!item.data) {
        if (role == IsHeading)
            return true;
        if (role == Title)
            return StringTable::GetString(format("lms_category_{0}", item.category.toLower()));
        return {};
    }
    // Worked out anew for each role asked for; nothing is cached, so it always matches the loaded
    // entries.
    const ReportCardRow row = ReportCardRow::of(*item.data, item.lastData.get());
    switch (role) {
    case IsHeading: return false;
    case Title: return StringTable::GetString(format("lms_key_{0}", QString(item.data->key).toLower()));
    case Value: return row.value;
    case Comparison: return row.comparison;
    case IsFall: return row.isFall;
    default: return {};
    }
}

QHash<int, QByteArray> ReportCardList::roleNames() const {
    return {
        {IsHeading, "isHeading"}, {Title, "title"}, {Value, "value"}, {Comparison, "comparison"}, {IsFall, "isFall"}};
}

void Popup_UGUI_ReportCard::Open(DatePeriodType type, bool compareLastData, bool mailBox, bool isPush, bool isForced) {
    // The callback belongs to the popup manager, since the report popup does not exist yet while
    // the request is under way.
    Packet::User::LMSLogDataReq(
        type, compareLastData,
        {&PopupBaseManager::Instance(),
         [type, mailBox, isPush, isForced](const std::shared_ptr<ThPacket::User::LMSLogDataAck>& ack) {
             if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_ReportCard>(ack))
                 popup->Init(type, mailBox, isPush, isForced);
         }});
}

void Popup_UGUI_ReportCard::Init(DatePeriodType type, bool mailBox, bool isPush, bool isForced) {
    m_title = StringTable::GetString(enumName(type).toLower() + "_lms_progressreport");
    // If the resource is not this message, the list stays as it is and the title is still shown.
    if (const auto ack = ThPacket::messageCast<ThPacket::User::LMSLogDataAck>(InitialResource))
        LoadData(*ack);
    emit changed();
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Is Mail", mailBox);
    analytics.SetLogEventParameter("Is Push", isPush);
    analytics.SetLogEventParameter("Is Forced", isForced);
    analytics.SetLogEventParameter("Type", enumName(type));
    analytics.LogEvent("Report Card", true, false, true, true);
}

void Popup_UGUI_ReportCard::LoadData(const ThPacket::User::LMSLogDataAck& ack) {
    m_list.load(ack);
}
