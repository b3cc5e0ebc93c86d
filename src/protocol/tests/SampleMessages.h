/*
 * Builds the wire bytes of a message from its field shapes alone. The static entry point walks the
 * fields with record(), which calls value() for their contents. That in turn calls container() or
 * record() again for nested shapes. They all append to one byte buffer and share one counter, so a
 * nested value takes numbers from the same sequence and the output is the same on each run.
 */
#pragma once

#include "protocol/Codec.h"

/// Encodes messages with every field set, each to a value of its own, without the production writer.
class SampleEncoder {
public:
    static QByteArray encode(const ThPacket::MessageInfo& info) {
        SampleEncoder encoder;
        encoder.record(info);
        return encoder.m_bytes;
    }

private:
    using WireType = ThPacket::WireType;
    static constexpr int Elements = 3;

    void put(qint64 value, int width) {
        // Writes the highest byte first: value 5 with width 2 gives 00 05.
        while (width-- > 0)
            m_bytes.append(static_cast<char>(value >> (8 * width)));
    }

    void put(WireType type) { put(static_cast<qint64>(type), 1); }

    /// Small enough for the narrowest packed width.
    int next() { return m_counter++ % 120 + 1; }

    void record(const ThPacket::MessageInfo& info) {
        for (const ThPacket::FieldInfo& field : info.fields) {
            put(field.codec->shape->type);
            put(field.id, 2);
            value(*field.codec->shape, next());
        }
        put(WireType::Stop);
    }

    void container(const ThPacket::Shape& shape) {
        if (shape.key)
            put(shape.key->type);
        put(shape.element->type);
        put(Elements, 4);
        // Keys take the position, 1 to 3, and leave the counter to the elements.
        for (int position = 1; position <= Elements; ++position) {
            if (shape.key)
                value(*shape.key, position);
            value(*shape.element, next());
        }
    }

    // Recurses through record() and container(), so a shape must not contain itself. A struct
    // ignores the seed, since its fields draw their own.
    void value(const ThPacket::Shape& shape, int seed) {
        const QByteArray text = "말" + QByteArray::number(seed);
        switch (shape.type) {
        case WireType::Bool: return put(seed % 2, 1);
        case WireType::Byte: return put(seed, 1);
        case WireType::I16: return put(seed, 2);
        case WireType::I32: return put(seed, 4);
        case WireType::I64:
        // Both types get the same eight bytes, and the seed, at most 120, changes the last one
        // without a carry.
        case WireType::Double: return put(0x4010'2030'4050'6000 + seed, 8);
        case WireType::String:
            // The length counts UTF-8 bytes, not characters.
            put(text.size(), 4);
            m_bytes.append(text);
            return;
        case WireType::Struct: return record(*shape.record);
        default: return container(shape);
        }
    }

    QByteArray m_bytes;
    int m_counter = 0;
};

inline QByteArray fromHex(const char* digits) {
    return QByteArray::fromHex(digits);
}
