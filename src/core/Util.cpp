/*
 * Converts flag words to bits and back, hashes text, and packs and unpacks data with zlib and
 * libzip. Both compression directions prepare a z_stream and let drain() run it block by block,
 * while a scope guard frees zlib's state on every way out. UnZipFiles() goes through unpack() to
 * unpackEntry(), which checks each name, and copyEntry(), which writes the file; a false from any
 * of them ends the whole run.
 */
#include "core/Util.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <QScopeGuard>

#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

namespace {

// A negative window size tells zlib to read and write raw DEFLATE data. Both directions must use
// it, or one could not read the other's output.
constexpr int RawDeflateWindow = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;
using Block = std::array<char, 32'768>;

// The stream only points into the input, which must stay alive and unchanged until the stream is
// done. The zeroed allocator fields select zlib's own.
z_stream streamReading(const QByteArray& input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Runs `step` until the stream ends, and gathers what it writes.
std::optional<QByteArray> drain(z_stream& stream, int (*step)(z_streamp, int), int flush, qsizetype maxSize) {
    QByteArray output;
    Block block;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step(&stream, flush);
        // What the step left free in the block is not output. The last block is usually only
        // partly filled.
        output.append(block.data(), static_cast<qsizetype>(block.size() - stream.avail_out));
        // Checked after each block, so the output outgrows the limit by less than one block before
        // it is given up.
        if (output.size() > maxSize)
            return std::nullopt;
    }
    // Input that is cut short leaves the step without progress; it then reports an error instead
    // of the stream's end, and the partial output is dropped.
    return status == Z_STREAM_END ? std::optional(output) : std::nullopt;
}

bool staysInsideFolder(const QString& entryName) {
    // Cleaning resolves inner steps first, so "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    const QString path = QDir::cleanPath(entryName);
    return !QDir::isAbsolutePath(path) && path != ".." && !path.startsWith("../");
}

bool copyEntry(zip_t* archive, zip_uint64_t index, const QString& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    QSaveFile file(path); // A damaged entry must not leave half a file to be taken for a whole one.
    if (!entry || !file.open(QIODevice::WriteOnly))
        return false;
    Block block;
    // Zero marks the end of the entry. An error is negative, so it enters the loop and is refused
    // there; the uncommitted file is then discarded.
    while (const zip_int64_t size = zip_fread(entry.get(), block.data(), block.size())) {
        if (size < 0 || file.write(block.data(), size) != size)
            return false;
    }
    return file.flush() && file.commit(); // Or the last bytes could fail as it closes, and a cut file stand.
}

bool unpackEntry(zip_t* archive, zip_uint64_t index, const QDir& folder) {
    // Backslashes are turned before the check, so that "..\x" is seen as a step out of the folder.
    // An entry without a name gives an empty text and is refused.
    const QString name = QString::fromUtf8(zip_get_name(archive, index, 0)).replace('\\', '/');
    if (name.isEmpty() || !staysInsideFolder(name))
        return false;
    const QString path = folder.absoluteFilePath(QDir::cleanPath(name));
    // Asks the name and not the path, because cleaning took the closing slash that marks a folder.
    if (name.endsWith('/'))
        return folder.mkpath(path);
    // An archive need not list its folders, so the parents are made for each file.
    return folder.mkpath(QFileInfo(path).path()) && copyEntry(archive, index, path);
}

bool unpack(const QString& zipFilePath, const QDir& folder, const QString& password) {
    // The archive is only read, so it is closed by discarding, which writes nothing back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(zipFilePath).constData(), ZIP_RDONLY, nullptr), &zip_discard);
    if (!archive)
        return false;
    if (!password.isEmpty())
        zip_set_default_password(archive.get(), password.toUtf8().constData());
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (!unpackEntry(archive.get(), index, folder))
            return false;
    }
    return true;
}

} // namespace

std::bitset<32> Util::ConvertIntToBitArray(qint32 numeral) {
    // Goes by the two's complement pattern: -1 sets all 32 bits, and ConvertBitArrayToInt() turns
    // them into -1 again.
    return static_cast<quint32>(numeral);
}

qint32 Util::ConvertBitArrayToInt(std::bitset<32> binary) {
    return static_cast<qint32>(binary.to_ulong());
}

QString Util::GetMd5Hash(const QString& input) {
    return QString::fromLatin1(QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray Util::BytesCompress(const QByteArray& compressByte) {
    z_stream stream = streamReading(compressByte);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflateWindow, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });
    // With no limit on the size and all input given at once, the stream runs to its end, so a
    // value is expected.
    return drain(stream, &deflate, Z_FINISH, std::numeric_limits<qsizetype>::max()).value();
}

std::optional<QByteArray> Util::BytesDeCompress(const QByteArray& compressedBytes, qsizetype maxSize) {
    z_stream stream = streamReading(compressedBytes);
    if (inflateInit2(&stream, RawDeflateWindow) != Z_OK)
        return std::nullopt;
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    return drain(stream, &inflate, Z_NO_FLUSH, maxSize);
}

bool Util::UnZipFiles(const QString& zipFilePath, const QString& unZipTargetFolderPath, const QString& password,
                      bool isDeleteZipFile) {
    if (!QFileInfo(zipFilePath).isFile())
        return false;
    // The archive is closed again when unpack() returns, which has to come before the removal, as
    // Windows does not delete an open file.
    const bool isComplete = unpack(zipFilePath, QDir(unZipTargetFolderPath), password);
    if (isDeleteZipFile)
        QFile::remove(zipFilePath);
    return isComplete;
}
