#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <type_traits>

/// Fills "{index[,width][:style]}" placeholders; "{{" and "}}" are braces. A placeholder without an argument stays
/// as it is. The result is the same in every locale. A style "one|other" counts: the number, then the word for one
/// or for any other number, so that English reads "1 day" and "3 days" while other languages keep a bare "{0}".
///
///     format("{0:N0} gold, {1:D2}:{2:D2} left", 12500, 3, 7)   // "12,500 gold, 03:07 left"
///     format("{0:day|days} left", 1)                           // "1 day left"
QString format(const QString& pattern, const QVariantList& args);

/// One value in a style.
///
/// Numbers take "N0" (grouped), "D2" (padded), "F1" (decimals), "P0" (percent), "X2" (hexadecimal) or a picture such
/// as "00", "#,##0" or "0.##". Dates and times take a pattern of formatDate(). Booleans are "True" and "False".
QString formatValue(const QVariant& value, const QString& style = {});

/// A date by a pattern of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h (12 hours), mm m, ss s, fff and
/// tt ("AM" or "PM"). Names are English. Text in single quotes or after a backslash is literal.
QString formatDate(const QDateTime& time, const QString& pattern);

namespace detail {
template <class T>
QVariant formatArgument(const T& value) {
    static_assert(!std::is_enum_v<T>, "pass the enumerator's name or its number");
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>)
        return value;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return sizeof(T) <= sizeof(int) ? QVariant(static_cast<int>(value)) : QVariant(static_cast<qint64>(value));
    else if constexpr (std::is_integral_v<T>)
        return static_cast<quint64>(value);
    else if constexpr (std::is_same_v<T, QStringView>)
        return value.toString();
    else if constexpr (std::is_convertible_v<T, QString>)
        return QString(value);
    else if constexpr (std::is_convertible_v<T, qint64> && !std::is_convertible_v<T, QVariant>)
        return static_cast<qint64>(value);
    else
        return value;
}
} // namespace detail

template <class... Args>
QString format(const QString& pattern, const Args&... args) {
    QVariantList list;
    (list.append(detail::formatArgument(args)), ...);
    return format(pattern, std::as_const(list));
}
