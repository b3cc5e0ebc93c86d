#pragma once

#include "tables/readers/TableValue.h"

#include <QJsonValue>
#include <QMap>

/// Lenient readers for the JSON records of the content network: what is missing or of another type is empty.
namespace Json {

QStringList texts(const QJsonValue& array);
QMap<QString, QString> textMap(const QJsonValue& object);

/// An enumerator by name or by number.
template <class Enum>
Enum enumerator(const QJsonValue& value) {
    if (value.isString())
        return TableValue::tryParse<Enum>(value.toString()).value_or(Enum{});
    return static_cast<Enum>(value.toInt());
}

} // namespace Json
