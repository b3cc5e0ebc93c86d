/*
 * Spells numbers as English words and swaps month names between their long and short forms. Digits
 * found in a text are parsed one match at a time and spelled by a recursive helper that splits a
 * number into billions, millions, thousands and hundreds. The month functions for texts split at
 * blanks and try the twelve months in turn, with names from the overloads that take an index.
 */
#include "core/Words.h"

#include "core/ReplaceMatches.h"

#include <QLocale>
#include <QStringList>

#include <array>

namespace {

constexpr int MonthCount = 12;

// The index is the number itself. The empty entry keeps the places aligned and is not read, as 0
// is ruled out first.
constexpr std::array Ones{"",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
                          "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
                          "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array Tens{"Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
// Must stay in descending order, since each step passes on what is left after the larger places.
constexpr std::pair<qint64, const char*> Places[] = {
    {1'000'000'000, "Billion"}, {1'000'000, "Million"}, {1'000, "Thousand"}, {100, "Hundred"}};

/// No words at all for 0.
QStringList wordsOf(qint64 number) {
    QStringList words;
    // For 12,345 the thousands give "Twelve Thousand" by recursion, the hundreds "Three Hundred",
    // and 45 is left for the code below.
    for (const auto& [value, name] : Places) {
        if (number >= value)
            words << wordsOf(number / value) << name;
        number %= value;
    }
    if (number >= std::ssize(Ones)) {
        words << Tens[number / 10 - 2];
        number %= 10;
    }
    if (number > 0)
        words << Ones[number];
    return words;
}

// Qt counts months from 1. The C locale keeps the names English whatever the device's language.
QString monthName(int index, QLocale::FormatType length) {
    return index >= 0 && index < MonthCount ? QLocale::c().monthName(index + 1, length) : QString();
}

} // namespace

QString NumberExtension::IntegerToWritten(qint32 n) {
    if (n == 0)
        return "Zero";
    // Widened before abs, as the lowest qint32 has no positive counterpart in 32 bits.
    return (n < 0 ? "Negative " : "") + wordsOf(std::abs(qint64{n})).join(' ');
}

QString NumberExtension::ToOrdinalString(qint32 n) {
    constexpr std::array Endings{"th", "st", "nd", "rd"};
    const int lastTwo = std::abs(n % 100);
    // 11 to 19 take "th" whatever their last digit: 112 leaves 12, so "th", while 21 ends in 1 and
    // takes "st".
    const bool isRegular = lastTwo / 10 == 1 || lastTwo % 10 >= std::ssize(Endings);
    return QString::number(n) + Endings[isRegular ? 0 : lastTwo % 10];
}

QString ConvertNumberToWordsExtension::ConvertToNumberWords(const QString& containNumberText) {
    // A comma belongs to a number only where it groups thousands: "1,2,3" is three numbers.
    static const QRegularExpression number("[0-9]{1,3}(?:,[0-9]{3})+(?![0-9])|[0-9]+");
    return replaceMatches(containNumberText, number, [](const QRegularExpressionMatch& match) {
        bool fits = false;
        const int value = match.captured().remove(',').toInt(&fits);
        return fits ? NumberExtension::IntegerToWritten(value) + ' ' : match.captured();
    });
}

QString ConvertNumberToWordsExtension::ConvertToNumberWords(qint32 number) {
    return ConvertToNumberWords(QString::number(number));
}

QString MonthExtension::ConvertToMonthFullName(const QString& containMonthAbbreviatedNameText) {
    QStringList words = containMonthAbbreviatedNameText.split(' ');
    for (int month = 0; month < MonthCount; ++month) {
        const QString fullName = ConvertToMonthFullName(month);
        const QString shortName = ConvertToMonthAbbreviatedName(month);
        for (QString& word : words) {
            // The second condition leaves "May." alone, whose two forms are the same, and keeps a
            // full name in the same word from being lengthened again.
            if (word.contains(shortName + '.') && !word.contains(fullName))
                word.replace(shortName, fullName);
        }
    }
    return words.join(' ').trimmed();
}

QString MonthExtension::ConvertToMonthAbbreviatedName(const QString& containMonthFullNameText) {
    QStringList words = containMonthFullNameText.split(' ');
    for (int month = 0; month < MonthCount; ++month)
        std::ranges::replace(words, ConvertToMonthFullName(month), ConvertToMonthAbbreviatedName(month) + '.');
    return words.join(' ').trimmed();
}

QString MonthExtension::ConvertToMonthFullName(int monthNumber) {
    return monthName(monthNumber, QLocale::LongFormat);
}

QString MonthExtension::ConvertToMonthAbbreviatedName(int monthNumber) {
    return monthName(monthNumber, QLocale::ShortFormat);
}
