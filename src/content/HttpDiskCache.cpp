#include "content/HttpDiskCache.h"

#include "content/FileCache.h"
#include "core/DataFolder.h"
#include "core/Util.h"
#include "engine/BackgroundWork.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QMutex>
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

/// The writes that workers have still to make, by file. A removal meanwhile must win over a write that began before it,
/// whichever ends first; deleting too much costs no more than a download. Never destroyed, since a worker may still
/// write as the program ends.
struct PendingWrites {
    struct File {
        int writes = 0;
        /// The number of the last removal, in the order of `last`; 0 for none.
        quint64 removed = 0;
    };
    QMutex lock;
    quint64 last = 0;
    QHash<QString, File> byName;
};

PendingWrites& pendingWrites() {
    static auto* const pending = new PendingWrites;
    return *pending;
}

/// Whether an entry has been removed while a write of it was on its way, so that what is there may be what was removed.
bool isRemovedMeanwhile(const QString& file) {
    PendingWrites& pending = pendingWrites();
    const QMutexLocker locking(&pending.lock);
    return pending.byName.value(file).removed != 0;
}

} // namespace

namespace HttpDiskCache {

QString folder() {
    return DataFolder::filePath("HTTPCache");
}

std::optional<Entry> find(const QString& url) {
    QFile file(fileOf(url));
    if (isRemovedMeanwhile(file.fileName()) || !file.open(QIODevice::ReadOnly))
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
    const QString file = fileOf(url);
    PendingWrites& pending = pendingWrites();
    quint64 number = 0;
    {
        const QMutexLocker locking(&pending.lock);
        number = ++pending.last;
        ++pending.byName[file].writes;
    }
    QThreadPool::globalInstance()->start([file, number, entry = std::move(entry), work = BackgroundWork()] {
        PendingWrites& pending = pendingWrites();
        const auto isRemovedSince = [&] { return pending.byName.value(file).removed > number; };
        bool isWanted = false;
        {
            const QMutexLocker locking(&pending.lock);
            isWanted = !isRemovedSince();
        }
        if (isWanted)
            write(file, entry);
        const QMutexLocker locking(&pending.lock);
        if (isWanted && isRemovedSince())
            QFile::remove(file);
        if (--pending.byName[file].writes == 0)
            pending.byName.remove(file);
    });
}

void remove(const QString& url) {
    const QString file = fileOf(url);
    PendingWrites& pending = pendingWrites();
    const QMutexLocker locking(&pending.lock);
    QFile::remove(file);
    if (const auto writing = pending.byName.find(file); writing != pending.byName.end())
        writing->removed = ++pending.last;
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
