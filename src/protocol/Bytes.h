#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <stdexcept>

namespace ThPacket {

/// Input that is cut short or malformed, or a value too large for its place.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads big-endian values front to back. Throws ProtocolError instead of passing the end.
class ByteReader {
public:
    /// The bytes must outlive the reader. A strict one refuses a text that is not UTF-8.
    explicit ByteReader(QByteArrayView bytes, bool isStrict = false) : m_rest(bytes), m_isStrict(isStrict) {}

    qsizetype remaining() const { return m_rest.size(); }
    QByteArrayView take(qsizetype size);

    template <class Number>
    Number number() {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    /// Neither is ever null, so that an empty value stays apart from an absent one.
    QString text(qsizetype size);
    QByteArray binary(qsizetype size);

private:
    QByteArrayView m_rest;
    bool m_isStrict;
};

template <class Number>
void appendNumber(QByteArray& bytes, Number number) {
    char encoded[sizeof(Number)];
    qToBigEndian(number, encoded);
    bytes.append(encoded, sizeof(Number));
}

} // namespace ThPacket
