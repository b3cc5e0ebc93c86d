/*
 * Cuts values off the front of the input; texts and binaries go through take, which throws before
 * anything past the end is read.
 */
#include "protocol/Bytes.h"

#include <QStringDecoder>

namespace ThPacket {

QByteArrayView ByteReader::take(qsizetype size) {
    if (size < 0 || size > m_rest.size())
        throw ProtocolError("a value runs past the end of its input");
    const QByteArrayView taken = m_rest.first(size);
    m_rest = m_rest.sliced(size);
    return taken;
}

QString ByteReader::text(qsizetype size) {
    // An empty text is empty, not null.
    if (size == 0)
        return QStringLiteral("");
    if (!m_isStrict)
        return QString::fromUtf8(take(size));
    // Stateless makes a character cut off at the end an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(take(size));
    if (decoder.hasError())
        throw ProtocolError("a text is not UTF-8");
    return text;
}

QByteArray ByteReader::binary(qsizetype size) {
    return size == 0 ? QByteArray("") : take(size).toByteArray();
}

} // namespace ThPacket
