#pragma once

#include "protocol/Bytes.h"

namespace ThPacket {

class Message;

/// The type codes of the Thrift binary protocol.
enum class WireType : quint8 {
    Stop = 0,
    Bool = 2,
    Byte = 3,
    Double = 4,
    I16 = 6,
    I32 = 8,
    I64 = 10,
    String = 11,
    Struct = 12,
    Map = 13,
    Set = 14,
    List = 15,
};

/// Reads the Thrift binary protocol from a peer that may lie: nesting and the number of elements are bounded, and
/// nothing is allocated on the word of a count.
class BinaryReader : public ByteReader {
public:
    using ByteReader::ByteReader;

    void read(Message& message);

    /// Each reads a container's header and gives the number of its elements. Elements of other types than those
    /// asked for make the field that holds the container be skipped.
    qint32 beginList(WireType element);
    qint32 beginMap(WireType key, WireType value);

private:
    struct OtherElements {};

    void expect(WireType type);
    WireType wireType() { return static_cast<WireType>(number<quint8>()); }
    qint32 elementCount();
    void skip(WireType type);
    void skipStruct();
    void skipList();
    void skipMap();
    void descend();

    int m_depth = 0;
    qint64 m_elements = 0;
};

void writeMessage(QByteArray& out, const Message& message);
void writeBinary(QByteArray& out, const QByteArray& value);
void writeType(QByteArray& out, WireType type);

} // namespace ThPacket
