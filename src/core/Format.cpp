/*
 * Turns values into text by patterns, the same in every locale. format() finds the placeholders
 * and passes their arguments to formatValue(), which sorts them by type: numbers go on to
 * formatNumber(), dates and times to formatDate(), and the rest become plain text. A number's
 * style is a letter with an optional precision, or else a picture. Both kinds fill in a
 * NumberLayout for layOut() to apply, save for hexadecimal and plain numbers, which are written
 * directly.
 */
#include "core/Format.h"

#include "core/ReplaceMatches.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int DefaultDecimals = 2;
constexpr int MaxDecimals = 99;
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

/// How the digits of a number are laid out.
struct NumberLayout {
    qsizetype minWholeDigits = 1;
    qsizetype minDecimals = 0;
    qsizetype maxDecimals = 0;
    bool isGrouped = false;
};

bool isFloating(const QVariant& value) {
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

bool isWhole(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
           type == QMetaType::ULongLong;
}

/// The number as "-123.450". Whole numbers never pass through a double, which could not hold them all.
QString fixedPoint(const QVariant& number, qsizetype decimals) {
    if (isWhole(number))
        return number.toString() + '.' + QString(decimals, '0');
    // The widest double takes 309 digits, a sign, a point and at most 99 decimals: 410 characters,
    // which fit. The last element is kept out of the range, so that a zero still ends the text.
    std::array<char, 512> text{};
    std::to_chars(text.data(), &text.back(), number.toDouble(), std::chars_format::fixed,
                  std::min(static_cast<int>(decimals), MaxDecimals));
    return text.data();
}

QString layOut(const QVariant& number, const NumberLayout& layout) {
    QString digits = fixedPoint(number, layout.maxDecimals);
    const bool isNegative = digits.toDouble() < 0; // What rounds to zero has no sign.
    digits.remove('-');

    QString whole = digits.section('.', 0, 0);
    // A lone zero counts as no digit, so "#.##" shows 0.5 as ".5". The padding below puts it back
    // where the layout asks for a digit.
    if (whole == "0")
        whole.clear();
    whole = whole.rightJustified(layout.minWholeDigits, '0');
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 is split at 4, then at 1. Zeros from the padding are grouped too.
    for (qsizetype place = whole.size() - 3; layout.isGrouped && place > 0; place -= 3)
        whole.insert(place, ',');

    QString decimals = digits.section('.', 1);
    // Only zeros beyond the required decimals go: 1.50 under "0.##" becomes 1.5, and 2.00 loses
    // its point as well.
    while (decimals.size() > layout.minDecimals && decimals.endsWith('0'))
        decimals.chop(1);

    return (isNegative ? "-" : "") + whole + (decimals.isEmpty() ? "" : ".") + decimals;
}

QString plainNumber(const QVariant& number) {
    if (isWhole(number))
        return number.toString();
    const double value = number.toDouble() + 0.0; // Adding zero drops the sign of -0.
    // A float gets fewer digits to hide what widening it adds: 0.1f would otherwise read
    // 0.100000001490116.
    return QString::number(value, 'G', number.typeId() == QMetaType::Float ? FloatDigits : DoubleDigits);
}

QString hexadecimal(const QVariant& number, int width) {
    // An int is taken as 32 bits, so that -1 gives ffffffff. Widened to 64 bits it would give
    // sixteen digits.
    const quint64 bits = number.typeId() == QMetaType::Int ? number.toUInt() : number.toULongLong();
    return QString::number(bits, 16).rightJustified(width, '0');
}

QString standardNumber(const QVariant& number, QChar letter, std::optional<int> precision) {
    const int decimals = precision.value_or(DefaultDecimals);
    switch (letter.toUpper().unicode()) {
    // At least one digit even for "D0", since layOut() would otherwise show zero as empty text.
    case 'D': return layOut(number, {.minWholeDigits = std::max(precision.value_or(1), 1)});
    case 'F': return layOut(number, {.minDecimals = decimals, .maxDecimals = decimals});
    case 'N': return layOut(number, {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true});
    // The product is passed on as a double, even for a whole number, so 0.256 in "P1" is laid out
    // as 25.6 and reads "25.6%".
    case 'P': return standardNumber(number.toDouble() * 100, u'N', precision) + '%';
    case 'X': {
        const QString digits = hexadecimal(number, precision.value_or(1));
        return letter.isUpper() ? digits.toUpper() : digits;
    }
    default: return plainNumber(number);
    }
}

QString pictureNumber(const QVariant& number, const QString& picture) {
    // The parts are leading text, whole digits, decimals and trailing text. In "$#,##0.0#" the
    // zeros ask for one whole digit and one decimal, the last # allows a second decimal and the
    // comma groups, so 1234.5 reads "$1,234.5".
    static const QRegularExpression parts(R"(^([^#0.]*)([#0,]*)\.?([#0]*)(.*)$)");
    const QRegularExpressionMatch match = parts.match(picture);
    const QString whole = match.captured(2);
    const QString decimals = match.captured(3);
    const NumberLayout layout{.minWholeDigits = whole.count('0'),
                              .minDecimals = decimals.lastIndexOf('0') + 1,
                              .maxDecimals = decimals.size(),
                              .isGrouped = whole.contains(',')};
    // The percent sign itself is copied with the text around the digits; here it only scales the
    // number.
    const QVariant shown = picture.contains('%') ? QVariant(number.toDouble() * 100) : number;
    return match.captured(1) + layOut(shown, layout) + match.captured(4);
}

QString formatNumber(const QVariant& number, const QString& style) {
    const double value = number.toDouble();
    // These come before any style, since they have no digits to lay out.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (style.isEmpty())
        return plainNumber(number);

    static const QRegularExpression standard(R"(^[A-Za-z]\d{0,2}$)");
    if (!standard.match(style).hasMatch())
        return pictureNumber(number, style);
    // A letter alone leaves the precision unset, which differs from zero: "N" shows two decimals
    // and "N0" none.
    return standardNumber(number, style[0], style.size() > 1 ? std::optional(style.mid(1).toInt()) : std::nullopt);
}

/// One run of a letter in a date pattern.
QString dateField(const QDateTime& moment, QChar letter, qsizetype count) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const auto padded = [count](int value) { return QString::number(value).rightJustified(count, '0'); };
    const auto nameLength = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    switch (letter.unicode()) {
    case 'y': return padded(count <= 2 ? date.year() % 100 : date.year());
    case 'M': return count <= 2 ? padded(date.month()) : QLocale::c().monthName(date.month(), nameLength);
    case 'd': return count <= 2 ? padded(date.day()) : QLocale::c().dayName(date.dayOfWeek(), nameLength);
    case 'H': return padded(time.hour());
    // Hours 0 and 12 both read 12: (0 + 11) % 12 + 1 = 12, while 13 gives 1.
    case 'h': return padded((time.hour() + 11) % 12 + 1);
    case 'm': return padded(time.minute());
    case 's': return padded(time.second());
    // Milliseconds are filled to three digits first, then cut rather than rounded: 450 is "4" for
    // one f, and 7 is "00" for two.
    case 'f': return QString::number(time.msec()).rightJustified(3, '0').leftJustified(count, '0', true);
    case 't': return QString(time.hour() < 12 ? "AM" : "PM").left(count);
    default: return QString(count, letter);
    }
}

/// The number and the word that goes with it: "one|other".
QString counted(const QVariant& number, const QString& words) {
    // Exactly 1 takes the first word; 0, -1 and 1.5 take the other.
    const QString word = number.toDouble() == 1 ? words.section('|', 0, 0) : words.section('|', 1);
    return formatValue(number) + ' ' + word;
}

} // namespace

QString format(const QString& pattern, const QVariantList& args) {
    // Doubled braces are tried first, so "{{0}}" gives "{0}" and uses no argument.
    static const QRegularExpression placeholder(R"(\{\{|\}\}|\{(\d{1,3})(?:, *(-?\d{1,3}))?(?::([^{}]*))?\})");
    return replaceMatches(pattern, placeholder, [&](const QRegularExpressionMatch& match) {
        if (match.capturedLength(1) == 0)
            return match.captured().left(1);
        const int index = match.captured(1).toInt();
        if (index >= args.size())
            return match.captured();
        const QString style = match.captured(3);
        const QString text = style.contains('|') ? counted(args[index], style) : formatValue(args[index], style);
        // A missing width reads as 0 and pads nothing. A negative one puts the padding on the
        // right, and longer text is not cut.
        const int width = match.captured(2).toInt();
        return width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
    });
}

QString formatValue(const QVariant& value, const QString& style) {
    if (isWhole(value) || isFloating(value))
        return formatNumber(value, style);

    const auto styleOr = [&](const char* pattern) { return style.isEmpty() ? pattern : style; };
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? "True" : "False";
    case QMetaType::QDateTime: return formatDate(value.toDateTime(), styleOr("yyyy-MM-dd HH:mm:ss"));
    // In UTC each day has a midnight, which a local time zone may skip when its clocks change.
    case QMetaType::QDate: return formatDate(value.toDate().startOfDay(Qt::UTC), styleOr("yyyy-MM-dd"));
    case QMetaType::QTime:
        // The date only makes a QDateTime of the time; it shows if the style asks for a year,
        // month or day.
        return formatDate(QDateTime(QDate(1970, 1, 1), value.toTime(), Qt::UTC), styleOr("HH:mm:ss"));
    default: return value.toString();
    }
}

QString formatDate(const QDateTime& time, const QString& pattern) {
    if (!time.isValid())
        return {};
    // Quotes and backslashes are tried before the letters, so that letters within them are not
    // read as fields. A run ends where the letter changes: "MMdd" is two fields.
    static const QRegularExpression field(R"('([^']*)'|\\(.)|([yMdHhmsft])\3*)");
    return replaceMatches(pattern, field, [&](const QRegularExpressionMatch& match) {
        if (match.capturedLength(3) == 0)
            return match.captured(1) + match.captured(2);
        return dateField(time, match.capturedView(3).front(), match.capturedLength());
    });
}
