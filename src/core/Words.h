#pragma once

#include <QString>

// Numbers and months in English words, so that what was said and what was expected can be compared.

namespace NumberExtension {

/// "Negative One Hundred Five".
QString IntegerToWritten(qint32 n);
/// "21st", "112th".
QString ToOrdinalString(qint32 n);

} // namespace NumberExtension

namespace ConvertNumberToWordsExtension {

/// Replaces each number in digits, grouped or not, by its words and a blank. One beyond 32 bits stays as it is.
QString ConvertToNumberWords(const QString& containNumberText);
QString ConvertToNumberWords(qint32 number);

} // namespace ConvertNumberToWordsExtension

namespace MonthExtension {

/// "Jan. 5" gives "January. 5".
QString ConvertToMonthFullName(const QString& containMonthAbbreviatedNameText);
/// "January 5" gives "Jan. 5".
QString ConvertToMonthAbbreviatedName(const QString& containMonthFullNameText);

/// January is 0. Empty beyond December.
QString ConvertToMonthFullName(int monthNumber);
QString ConvertToMonthAbbreviatedName(int monthNumber);

} // namespace MonthExtension
