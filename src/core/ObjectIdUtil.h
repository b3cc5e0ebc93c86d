#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

/// The 12-byte ids of users, rooms, groups, posts, comments and mails.
namespace ObjectIdUtil {

inline constexpr int Size = 12;

struct Fields {
    qint32 timestamp = 0; ///< Seconds since 1970.
    qint32 machine = 0;
    qint16 pid = 0;
    qint32 increment = 0;
};

/// Two lower-case hexadecimal digits a byte.
QString ToHexString(const QByteArray& bytes);
QString ToString(const QByteArray& bytes);

/// An odd number of digits is padded in front. Text that is not hexadecimal is logged and gives no bytes.
QByteArray ParseHexString(const QString& s);
QByteArray ToByteArray(const QString& value);

/// True for anything but 12 bytes, and for the all-zero id.
bool IsNullOrEmpty(const QByteArray& bytes);

/// Nothing, or an invalid time, for anything but 12 bytes.
std::optional<Fields> Unpack(const QByteArray& bytes);
QDateTime GetCreationTime(const QByteArray& bytes);

/// A new id: the present time, then random bytes.
QByteArray generate();
/// The same, made at another time.
QByteArray generate(qint64 unixSeconds);

} // namespace ObjectIdUtil
