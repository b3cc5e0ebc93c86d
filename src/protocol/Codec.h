/*
 * Turns C++ field types into Thrift binary reads, writes and log text. A Codec handles one type
 * and calls the codecs of its elements, so nested containers work by recursion, while its Shape
 * tells the wire types to code that does not know the C++ type. ErasedCodec wraps a Codec in plain
 * functions on FieldBase, and describeField() joins these with an accessor in a FieldInfo. Generic
 * code can then walk the fields of a message that it knows only as a Message.
 */
#pragma once

// How each type of the IDL is read, written and printed. Only the generated tables and the generic code need this.

#include "protocol/BinaryProtocol.h"
#include "protocol/Field.h"
#include "protocol/Message.h"

namespace ThPacket {

/// A type as the wire sees it.
struct Shape {
    WireType type;
    const Shape* key = nullptr;          ///< Of a map.
    const Shape* element = nullptr;      ///< Of a list, or the value of a map.
    const MessageInfo* record = nullptr; ///< Of a struct.
};

// Declared but not defined, so a field of a type that has no codec below fails to compile.
template <class T>
struct Codec;

template <class Number, WireType Type>
struct NumberCodec {
    static constexpr Shape shape{Type};
    static Number read(BinaryReader& in) { return in.number<Number>(); }
    static void write(QByteArray& out, Number value) { appendNumber(out, value); }
    static QString text(Number value) { return QString::number(value); }
};

template <>
struct Codec<quint8> : NumberCodec<quint8, WireType::Byte> {};
template <>
struct Codec<qint16> : NumberCodec<qint16, WireType::I16> {};
template <>
struct Codec<qint32> : NumberCodec<qint32, WireType::I32> {};
template <>
struct Codec<qint64> : NumberCodec<qint64, WireType::I64> {};
template <>
struct Codec<double> : NumberCodec<double, WireType::Double> {};

// Reads a quint8 that becomes a bool on assignment, so a byte other than 0 counts as true. Writing
// gives 0 or 1.
template <>
struct Codec<bool> : NumberCodec<quint8, WireType::Bool> {
    static QString text(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
};

template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    // Enumerations travel as four bytes whatever their underlying type. A number without an
    // enumerator is not refused on reading, and enumName() prints it as digits.
    static constexpr Shape shape{WireType::I32};
    static Enum read(BinaryReader& in) { return static_cast<Enum>(in.number<qint32>()); }
    static void write(QByteArray& out, Enum value) { appendNumber(out, static_cast<qint32>(value)); }
    static QString text(Enum value) { return enumName(value); }
};

template <>
struct Codec<QString> {
    static constexpr Shape shape{WireType::String};
    static QString read(BinaryReader& in) { return in.text(in.number<qint32>()); }
    static void write(QByteArray& out, const QString& value) { writeBinary(out, value.toUtf8()); }
    static QString text(const QString& value) { return value; }
};

template <>
struct Codec<QByteArray> {
    // Thrift has one wire type for text and bytes, so the shape is that of QString; only the C++
    // type decides whether UTF-8 is involved.
    static constexpr Shape shape{WireType::String};
    static QByteArray read(BinaryReader& in) { return in.binary(in.number<qint32>()); }
    static void write(QByteArray& out, const QByteArray& value) { writeBinary(out, value); }
    static QString text(const QByteArray& value) { return value.isNull() ? QString() : QStringLiteral("<binary>"); }
};

template <class Record>
struct Codec<std::shared_ptr<Record>> {
    static constexpr Shape shape{.type = WireType::Struct, .record = &Record::staticInfo};

    static std::shared_ptr<Record> read(BinaryReader& in) {
        // The cast is unchecked: the create function in Record::staticInfo must make a Record.
        auto record = std::static_pointer_cast<Record>(Record::staticInfo.create());
        in.read(*record);
        return record;
    }
    // A lone Stop is also the encoding of a struct without fields, so a null record reads back as
    // an empty one, not as null.
    static void write(QByteArray& out, const std::shared_ptr<Record>& record) {
        if (record)
            writeMessage(out, *record);
        else
            writeType(out, WireType::Stop); // a null element of a list still needs its place
    }
    static QString text(const std::shared_ptr<Record>& record) {
        return record ? toString(*record) : QStringLiteral("<null>");
    }
};

template <class Element>
struct Codec<QList<Element>> {
    static constexpr Shape shape{.type = WireType::List, .element = &Codec<Element>::shape};

    static QList<Element> read(BinaryReader& in) {
        QList<Element> list;
        // beginList() is told the element type that this list expects. A count of zero or less
        // leaves the list empty.
        for (qint32 left = in.beginList(shape.element->type); left > 0; --left)
            list.append(Codec<Element>::read(in));
        return list;
    }
    static void write(QByteArray& out, const QList<Element>& list) {
        // The element type and a four-byte count go in front, even for an empty list. Two qint16
        // values take 1 + 4 + 2 * 2 = 9 bytes.
        writeType(out, shape.element->type);
        appendNumber(out, static_cast<qint32>(list.size()));
        for (const Element& element : list)
            Codec<Element>::write(out, element);
    }
    static QString text(const QList<Element>&) { return QStringLiteral("<list>"); }
};

template <class Key, class Value>
struct Codec<QMap<Key, Value>> {
    static constexpr Shape shape{.type = WireType::Map, .key = &Codec<Key>::shape, .element = &Codec<Value>::shape};

    static QMap<Key, Value> read(BinaryReader& in) {
        QMap<Key, Value> map;
        for (qint32 left = in.beginMap(shape.key->type, shape.element->type); left > 0; --left) {
            // The key needs a statement of its own: as two arguments of insert(), key and value
            // could be read in either order. When a key comes twice, the later value stays.
            const Key key = Codec<Key>::read(in);
            map.insert(key, Codec<Value>::read(in));
        }
        return map;
    }
    static void write(QByteArray& out, const QMap<Key, Value>& map) {
        writeType(out, shape.key->type);
        writeType(out, shape.element->type);
        appendNumber(out, static_cast<qint32>(map.size()));
        for (auto entry = map.begin(); entry != map.end(); ++entry) {
            Codec<Key>::write(out, entry.key());
            Codec<Value>::write(out, entry.value());
        }
    }
    static QString text(const QMap<Key, Value>&) { return QStringLiteral("<map>"); }
};

/// A Codec with its type erased. All fields of one type share one.
struct FieldCodec {
    const Shape* shape;
    void (*read)(BinaryReader&, FieldBase&);
    void (*write)(QByteArray&, const FieldBase&);
    bool (*isNull)(const FieldBase&);
    QString (*text)(const FieldBase&);
};

template <class T>
struct ErasedCodec {
    // The cast is unchecked, so the field must really be a Field of T. That holds as long as the
    // codec and the accessor of a FieldInfo come from the same member.
    static T value(const FieldBase& field) { return static_cast<const Field<T>&>(field); }

    // Assigning through Field also marks it as set, so a zero that was received stays apart from a
    // field that never came.
    static void read(BinaryReader& in, FieldBase& field) { static_cast<Field<T>&>(field) = Codec<T>::read(in); }
    static void write(QByteArray& out, const FieldBase& field) { Codec<T>::write(out, value(field)); }
    static QString text(const FieldBase& field) { return Codec<T>::text(value(field)); }
    // Only texts, byte arrays and records have a null state. Numbers, lists and maps answer false,
    // even when unset or empty.
    static bool isNull([[maybe_unused]] const FieldBase& field) {
        if constexpr (Codec<T>::shape.type == WireType::String)
            return value(field).isNull();
        else if constexpr (Codec<T>::shape.type == WireType::Struct)
            return !value(field);
        else
            return false;
    }

    static constexpr FieldCodec codec{&Codec<T>::shape, read, write, isNull, text};
};

template <auto Member>
struct FieldAccess;

// Takes a member pointer apart to recover the owning class and the value type, so that
// describeField() needs only the pointer.
template <class Owner, class T, Field<T> Owner::* Member>
struct FieldAccess<Member> {
    using Value = T;
    // The message must be of class Owner, since the cast does not check it.
    static FieldBase& in(Message& message) { return static_cast<Owner&>(message).*Member; }
};

template <auto Member>
consteval FieldInfo describeField(qint16 id, const char* name, bool secret) {
    using Access = FieldAccess<Member>;
    return {id, name, secret, &ErasedCodec<typename Access::Value>::codec, Access::in};
}

inline const FieldBase& fieldIn(const Message& message, const FieldInfo& field) {
    return field.in(const_cast<Message&>(message)); // only finds the field
}

/// Takes over a message of any class. One deleter type for all spares compiling a control block for each class.
std::shared_ptr<Message> adoptMessage(Message* message, void (*destroy)(Message*));

template <class T>
std::shared_ptr<Message> createMessage() {
    // The deleter casts back to T because the destructor of Message is protected and not virtual.
    // The lambda captures nothing, so it converts to the plain function pointer that
    // adoptMessage() takes.
    return adoptMessage(new T{}, [](Message* message) { delete static_cast<T*>(message); });
}

} // namespace ThPacket
