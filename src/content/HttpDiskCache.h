#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

/// Answers kept between runs, so that a file that has not changed need not travel again.
namespace HttpDiskCache {

inline constexpr std::chrono::days MaxAge{180};
inline constexpr qint64 MaxSize = qint64{500} * 1024 * 1024;

struct Entry {
    QByteArray revalidation;
    QByteArray body;
};

QString folder();

/// Nothing if the entry is missing or damaged. Finding one counts as using it.
std::optional<Entry> find(const QString& url);
void store(const QString& url, const Entry& entry);
/// The same by a worker: writing a file and waiting for the disk take milliseconds that a frame cannot spare.
void storeInBackground(const QString& url, Entry entry);
/// Forgets the answer kept for the address, and one still being written for it, so that the next request asks for the
/// whole file again: for an answer that turned out not to be what it should.
void remove(const QString& url);

/// Deletes the entries unused for `maxAge`, and the least recently used beyond `maxSize`. Safe on any thread.
void trim(const QString& folder, std::chrono::days maxAge, qint64 maxSize);

} // namespace HttpDiskCache
