#include "protocol/BinaryProtocol.h"

#include "protocol/Codec.h"

#include <algorithm>

namespace ThPacket {
namespace {

constexpr int MaxDepth = 64;

/// One byte on the wire can stand for an empty record of some hundred bytes, so the size of the input is not bound
/// enough. This is several times the largest card collection.
constexpr qint64 MaxElements = 250'000;

} // namespace

void BinaryReader::read(Message& message) {
    descend();
    const auto fields = message.messageInfo().fields;
    for (WireType type = wireType(); type != WireType::Stop; type = wireType()) {
        const auto field = std::ranges::find(fields, number<qint16>(), &FieldInfo::id);
        if (field == fields.end() || field->codec->shape->type != type) {
            skip(type);
            continue;
        }
        // A container whose elements are of another type, at any depth, is skipped whole, as a field of another type
        // is; the field keeps what it had, for a value is only stored once it has been read through.
        const BinaryReader start = *this;
        try {
            field->codec->read(*this, field->in(message));
        } catch (const OtherElements&) {
            *this = start;
            skip(type);
        }
    }
    --m_depth;
}

qint32 BinaryReader::beginList(WireType element) {
    expect(element);
    return elementCount();
}

qint32 BinaryReader::beginMap(WireType key, WireType value) {
    expect(key);
    expect(value);
    return elementCount();
}

void BinaryReader::expect(WireType type) {
    if (wireType() != type)
        throw OtherElements();
}

qint32 BinaryReader::elementCount() {
    const qint32 count = std::max(number<qint32>(), 0);
    m_elements += count;
    if (count > remaining() || m_elements > MaxElements)
        throw ProtocolError("too many elements");
    return count;
}

void BinaryReader::descend() {
    if (++m_depth > MaxDepth)
        throw ProtocolError("nested too deeply");
}

void BinaryReader::skip(WireType type) {
    descend();
    switch (type) {
    case WireType::Bool:
    case WireType::Byte: take(sizeof(quint8)); break;
    case WireType::I16: take(sizeof(qint16)); break;
    case WireType::I32: take(sizeof(qint32)); break;
    case WireType::I64:
    case WireType::Double: take(sizeof(qint64)); break;
    case WireType::String: take(number<qint32>()); break;
    case WireType::Struct: skipStruct(); break;
    case WireType::Map: skipMap(); break;
    case WireType::Set:
    case WireType::List: skipList(); break;
    default: throw ProtocolError("unknown wire type");
    }
    --m_depth;
}

void BinaryReader::skipStruct() {
    for (WireType type = wireType(); type != WireType::Stop; type = wireType()) {
        take(sizeof(FieldInfo::id));
        skip(type);
    }
}

void BinaryReader::skipList() {
    const WireType element = wireType();
    for (qint32 left = elementCount(); left > 0; --left)
        skip(element);
}

void BinaryReader::skipMap() {
    const WireType key = wireType();
    const WireType value = wireType();
    for (qint32 left = elementCount(); left > 0; --left) {
        skip(key);
        skip(value);
    }
}

void writeMessage(QByteArray& out, const Message& message) {
    for (const FieldInfo& field : message.messageInfo().fields) {
        const FieldBase& value = fieldIn(message, field);
        if (!value.isSet() || field.codec->isNull(value))
            continue;
        writeType(out, field.codec->shape->type);
        appendNumber(out, field.id);
        field.codec->write(out, value);
    }
    writeType(out, WireType::Stop);
}

void writeBinary(QByteArray& out, const QByteArray& value) {
    appendNumber(out, static_cast<qint32>(value.size()));
    out.append(value);
}

void writeType(QByteArray& out, WireType type) {
    appendNumber(out, static_cast<quint8>(type));
}

} // namespace ThPacket
