#include "content/HttpDiskCache.h"

#include "content/FileCache.h"
#include "core/DataFolder.h"
#include "core/Util.h"
#include "engine/BackgroundWork.h"

#include <QCryptographicHash>
#include <QDir>
#include <QThreadPool>

// An entry is one file: a line with the checksum of the rest, the revalidation line, and the body.

namespace {

QString fileOf(const QString& url) {
    return HttpDiskCache::folder() + '/' + Util::GetMd5Hash(url);
}

QByteArray checksumLine(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + '\n';
}

void write(const QString& file, const HttpDiskCache::Entry& entry) {
    const QByteArray content = entry.revalidation + '\n' + entry.body;
    UtilDownload::writeWhole(file, checksumLine(content) + content);
}

} // namespace

namespace HttpDiskCache {

QString folder() {
    return DataFolder::filePath("HTTPCache");
}

std::optional<Entry> find(const QString& url) {
    QFile file(fileOf(url));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray checksum = file.readLine();
    const QByteArray content = file.readAll();
    if (checksum != checksumLine(content))
        return std::nullopt;
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFile::FileModificationTime);
    const qsizetype lineEnd = content.indexOf('\n');
    return Entry{content.left(lineEnd), content.mid(lineEnd + 1)};
}

void store(const QString& url, const Entry& entry) {
    write(fileOf(url), entry);
}

void storeInBackground(const QString& url, Entry entry) {
    // The file is named here, in the data folder of the moment; a reader meanwhile finds the old entry or none.
    QThreadPool::globalInstance()->start(
        [file = fileOf(url), entry = std::move(entry), work = BackgroundWork()] { write(file, entry); });
}

void trim(const QString& folder, std::chrono::days maxAge, qint64 maxSize) {
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addDays(-maxAge.count());
    qint64 size = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Time)) {
        size += file.size();
        if (size > maxSize || file.lastModified() < oldest)
            QFile::remove(file.filePath());
    }
}

} // namespace HttpDiskCache
