#include "protocol/Bytes.h"

namespace ThPacket {

QByteArrayView ByteReader::take(qsizetype size) {
    if (size < 0 || size > m_rest.size())
        throw ProtocolError("a value runs past the end of its input");
    const QByteArrayView taken = m_rest.first(size);
    m_rest = m_rest.sliced(size);
    return taken;
}

QString ByteReader::text(qsizetype size) {
    return size == 0 ? QStringLiteral("") : QString::fromUtf8(take(size));
}

QByteArray ByteReader::binary(qsizetype size) {
    return size == 0 ? QByteArray("") : take(size).toByteArray();
}

} // namespace ThPacket
