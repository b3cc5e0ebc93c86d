/*
 * Converts ids between raw bytes, hexadecimal text and numeric fields, and makes new ones. Numbers
 * lie in an id with their highest byte first, both when packed and when unpacked, so ids made at
 * later seconds also compare greater byte by byte. Text that cannot be read comes back as no
 * bytes, which the size checks then treat as no id.
 */
#include "core/ObjectIdUtil.h"

#include "core/Format.h"
#include "core/WallClock.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// Bytes 01 02 03 give 0x010203, or 66051. The cast to quint8 matters where char is signed: a byte
// of 0x80 or more would otherwise fill the higher bits with ones.
quint32 bigEndian(const QByteArray& bytes, int offset, int width) {
    quint32 value = 0;
    for (const char byte : QByteArrayView(bytes).sliced(offset, width))
        value = value << 8 | static_cast<quint8>(byte);
    return value;
}

} // namespace

QString ObjectIdUtil::ToHexString(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

QString ObjectIdUtil::ToString(const QByteArray& bytes) {
    return ToHexString(bytes);
}

QByteArray ObjectIdUtil::ParseHexString(const QString& s) {
    static const QRegularExpression notHexadecimal("[^0-9a-fA-F]");
    // "abc" is read as "0abc" and gives the bytes 0a bc.
    const QString digits = s.size() % 2 == 0 ? s : '0' + s;
    // fromHex skips characters it does not know, so without this check a bad text would give
    // shorter, shifted bytes.
    if (const qsizetype fault = digits.indexOf(notHexadecimal); fault >= 0) {
        const qsizetype pair = fault - fault % 2;
        qWarning().noquote() << format("Invalid hex string {0}. Problem with substring {1} starting at position {2}",
                                       digits, digits.mid(pair, 2), pair);
        return {};
    }
    return QByteArray::fromHex(digits.toLatin1());
}

QByteArray ObjectIdUtil::ToByteArray(const QString& value) {
    return ParseHexString(value);
}

bool ObjectIdUtil::IsNullOrEmpty(const QByteArray& bytes) {
    return bytes.size() != Size || bytes.count('\0') == Size;
}

std::optional<ObjectIdUtil::Fields> ObjectIdUtil::Unpack(const QByteArray& bytes) {
    if (bytes.size() != Size) {
        qWarning("Byte array must be 12 bytes long.");
        return std::nullopt;
    }
    // Three-byte fields never come out negative, but a pid from 0x8000 on does.
    return Fields{.timestamp = static_cast<qint32>(bigEndian(bytes, 0, 4)),
                  .machine = static_cast<qint32>(bigEndian(bytes, 4, 3)),
                  .pid = static_cast<qint16>(bigEndian(bytes, 7, 2)),
                  .increment = static_cast<qint32>(bigEndian(bytes, 9, 3))};
}

QDateTime ObjectIdUtil::GetCreationTime(const QByteArray& bytes) {
    const auto fields = Unpack(bytes);
    return fields ? QDateTime::fromSecsSinceEpoch(fields->timestamp, Qt::UTC) : QDateTime();
}

QByteArray ObjectIdUtil::generate() {
    return generate(WallClock::unixSeconds());
}

QByteArray ObjectIdUtil::generate(qint64 unixSeconds) {
    QByteArray id(Size, '\0');
    // The cast sets the width written: four bytes here, and the eight random ones below fill the
    // rest.
    qToBigEndian(static_cast<qint32>(unixSeconds), id.data());
    qToBigEndian(QRandomGenerator::system()->generate64(), id.data() + sizeof(qint32));
    return id;
}
