#pragma once

#include <QByteArray>
#include <QString>

#include <bitset>
#include <optional>

/// Bytes and bits. Safe on any thread.
namespace Util {

/// The most that compressed data may grow to, unless the caller knows better.
inline constexpr qsizetype DefaultInflateLimit = qsizetype{64} * 1024 * 1024;

std::bitset<32> ConvertIntToBitArray(qint32 numeral);
qint32 ConvertBitArrayToInt(std::bitset<32> binary);

/// The MD5 digest of the text's UTF-8, in lower-case hexadecimal.
QString GetMd5Hash(const QString& input);

/// One raw DEFLATE stream, without header or checksum.
QByteArray BytesCompress(const QByteArray& compressByte);
/// Nothing if the stream is damaged, cut short, or holds more than `maxSize` bytes.
std::optional<QByteArray> BytesDeCompress(const QByteArray& compressedBytes, qsizetype maxSize = DefaultInflateLimit);

/// Unpacks an archive into a folder. It stops with false at the first entry that is damaged, cannot be written or
/// would land outside the folder; earlier entries stay. The archive is deleted, if asked, whatever the result.
bool UnZipFiles(const QString& zipFilePath, const QString& unZipTargetFolderPath, const QString& password,
                bool isDeleteZipFile);

} // namespace Util
