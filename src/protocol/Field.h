#pragma once

#include "protocol/Enum.h"

#include <QByteArray>
#include <QMap>

#include <memory>
#include <optional>
#include <type_traits>

namespace ThPacket {

class FieldBase {
public:
    /// Whether the field was ever given a value. Only such fields are written.
    bool isSet() const { return m_isSet; }

protected:
    bool m_isSet = false;
};

/// A field of a message: reads like a `T`, and remembers having been assigned. Until then it is zero or empty.
template <class T>
class Field : public FieldBase {
public:
    Field() = default;

    template <class Value = T>
        requires(!std::is_same_v<std::remove_cvref_t<Value>, Field> && std::is_convertible_v<Value, T>)
    Field(Value&& value) {
        *this = std::forward<Value>(value);
    }

    template <class Value = T>
        requires(!std::is_same_v<std::remove_cvref_t<Value>, Field> && std::is_convertible_v<Value, T>)
    Field& operator=(Value&& value) {
        T converted = std::forward<Value>(value);
        edit() = std::move(converted);
        return *this;
    }

    operator const T&() const { return m_value; }
    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }
    /// The value, when the field was given one.
    std::optional<T> ifSet() const { return m_isSet ? std::optional<T>(m_value) : std::nullopt; }

    /// Sets the field and gives its value to be changed in place: `ack.items.edit().append(item)`.
    T& edit() {
        m_isSet = true;
        return m_value;
    }

    void operator+=(const T& amount) { edit() += amount; }
    void operator-=(const T& amount) { edit() -= amount; }

    auto begin() const
        requires(!std::is_scalar_v<T>)
    {
        return m_value.begin();
    }
    auto end() const
        requires(!std::is_scalar_v<T>)
    {
        return m_value.end();
    }

    /// Numbers and enumerations compare through the conversion; the operators of Qt's classes need this help.
    template <class Other>
        requires(!std::is_scalar_v<T>)
    bool operator==(const Other& other) const {
        if constexpr (std::is_base_of_v<FieldBase, Other>)
            return m_value == *other;
        else
            return m_value == other;
    }

private:
    T m_value{};
};

/// A field that holds a record, which copies of the message share. An absent record reads as an empty one, so
/// `ack.memberItem->nickname` is safe whatever the peer left out.
template <class Record>
class Field<std::shared_ptr<Record>> : public FieldBase {
public:
    Field() = default;
    Field(std::shared_ptr<Record> record) : m_record(std::move(record)) { m_isSet = true; }
    Field(Record record) : Field(std::make_shared<Record>(std::move(record))) {}
    Field(std::nullptr_t) { m_isSet = true; }

    explicit operator bool() const { return m_record != nullptr; }
    bool operator==(std::nullptr_t) const { return m_record == nullptr; }

    /// The shared record; null when it is absent.
    const std::shared_ptr<Record>& ptr() const { return m_record; }
    operator std::shared_ptr<Record>() const { return m_record; }

    const Record& operator*() const {
        static const Record empty{};
        return m_record ? *m_record : empty;
    }
    const Record* operator->() const { return &**this; }

    /// Gives the record to be changed in place, making it first when it is absent.
    Record& edit() {
        if (!m_record)
            *this = std::make_shared<Record>();
        return *m_record;
    }

private:
    std::shared_ptr<Record> m_record;
};

} // namespace ThPacket

template <class Enum>
QString enumName(const ThPacket::Field<Enum>& field) {
    return enumName(*field);
}
