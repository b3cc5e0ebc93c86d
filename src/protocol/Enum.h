#pragma once

#include <QList>
#include <QMetaEnum>
#include <QString>

#include <optional>
#include <span>

namespace ThPacket {

/// One named value of an enumeration. Every enumeration `E` of the IDL has a function `enumerators(E)`.
struct Enumerator {
    qint32 value;
    const char* name;
};

QString enumeratorName(std::span<const Enumerator> enumerators, qint32 value);
std::optional<qint32> enumeratorValue(std::span<const Enumerator> enumerators, QStringView text);

} // namespace ThPacket

/// The enumerator's name, or the number of a value that has none. It serves the enumerations of the IDL and those
/// that Qt's meta-object system knows (Q_ENUM, Q_ENUM_NS).
template <class Enum>
    requires std::is_enum_v<Enum>
QString enumName(Enum value) {
    if constexpr (QtPrivate::IsQEnumHelper<Enum>::Value) {
        const char* key = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
        return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(value));
    } else {
        return ThPacket::enumeratorName(enumerators(value), static_cast<qint32>(value));
    }
}

/// The reverse of enumName(): takes an exact name or any number, with or without white space around it.
template <class Enum>
std::optional<Enum> enumFromName(QStringView text) {
    if (const auto value = ThPacket::enumeratorValue(enumerators(Enum{}), text))
        return static_cast<Enum>(*value);
    return std::nullopt;
}

/// Every named value, in ascending order.
template <class Enum>
QList<Enum> enumValues() {
    QList<Enum> values;
    for (const ThPacket::Enumerator& enumerator : enumerators(Enum{}))
        values.append(static_cast<Enum>(enumerator.value));
    return values;
}
