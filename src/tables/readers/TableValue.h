#pragma once

#include "protocol/Enum.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

/// A table's text is malformed, or one of its values does not convert.
class TableError : public std::runtime_error {
public:
    explicit TableError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// Turns the text of an attribute or a cell into a value.
namespace TableValue {

/// The names of an enumeration of the tables' own, in the order of its values from 0. A gap is an empty name.
template <class Enum>
inline constexpr auto Names = nullptr;

template <class Enum>
std::optional<Enum> enumeratorNamed(const QString& name) {
    if constexpr (std::is_null_pointer_v<decltype(Names<Enum>)>) {
        return enumFromName<Enum>(name);
    } else {
        const auto found = std::ranges::find(Names<Enum>, QStringView(name));
        if (name.isEmpty() || found == std::end(Names<Enum>))
            return std::nullopt;
        return static_cast<Enum>(found - std::begin(Names<Enum>));
    }
}

namespace detail {
std::optional<bool> parseFlag(const QString& text);
QStringList splitArray(QString text);
} // namespace detail

/// A number, a flag, a text, or an enumerator by name or number; nothing if the text is not one.
template <class T>
std::optional<T> tryParse(const QString& text) {
    bool ok = false;
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::parseFlag(text);
    } else if constexpr (std::is_enum_v<T>) {
        const int number = text.toInt(&ok);
        return ok ? static_cast<T>(number) : enumeratorNamed<T>(text.trimmed());
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = text.toDouble(&ok);
        return ok ? std::optional(static_cast<T>(number)) : std::nullopt;
    } else {
        const qint64 number = text.toLongLong(&ok);
        return ok && std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

/// The same, but throws TableError. A list is written "[1,2,3]"; a comma followed by a space does not split it.
template <class T>
T parse(const QString& text) {
    if constexpr (requires { requires std::is_same_v<T, QList<typename T::value_type>>; }) {
        T list;
        for (const QString& element : detail::splitArray(text))
            list.append(parse<typename T::value_type>(element));
        return list;
    } else {
        if (const std::optional<T> value = tryParse<T>(text))
            return *value;
        throw TableError(QString("\"%1\" is not a valid value").arg(text));
    }
}

/// Values separated by commas.
template <class T>
QList<T> parseEach(const QString& text) {
    QList<T> list;
    for (const QString& piece : text.split(u','))
        list.append(parse<T>(piece.trimmed()));
    return list;
}

} // namespace TableValue
