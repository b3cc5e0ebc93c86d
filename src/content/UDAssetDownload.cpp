/*
 * Gets one asset from the cache or the network, has a worker decode it and read or write its file,
 * and reports the outcome by a signal. Each start drops the previous routine and result, then runs
 * loadStoredCopy() or fetch(). Both wait for a worker's Reading and hand it to take(), which fills
 * the fields that the getters return. InitDownloadInfo() has to come first, since it sets the
 * address and the cached path that the starts use.
 */
#include "content/UDAssetDownload.h"

#include "content/FileCache.h"
#include "content/WebRequest.h"
#include "engine/BackgroundWork.h"
#include "engine/audio/AudioDecoder.h"

#include <QFile>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

/// What a worker made of an asset's bytes.
struct UDAssetDownload::Reading {
    QByteArray bytes;
    QImage texture;
    AudioClipPtr audioClip;
    bool isAccepted = false;
    bool isStored = false;
};

namespace {

/// Decoding a picture or a sound and reading or writing its file take milliseconds that a frame cannot spare, so a
/// worker does them, holding a token until the result has been posted.
QFuture<UDAssetDownload::Reading> inBackground(std::function<UDAssetDownload::Reading()> work) {
    // A QPromise can only be moved; the shared pointer lets the lambda that holds it be copied.
    auto reading = std::make_shared<QPromise<UDAssetDownload::Reading>>();
    reading->start();
    QThreadPool::globalInstance()->start([reading, work = std::move(work), token = BackgroundWork()] {
        reading->addResult(work());
        reading->finish();
    });
    return reading->future();
}

} // namespace

UDAssetDownload::UDAssetDownload(Kind kind) : m_kind(kind), m_version(UtilDownload::NoVersion) {}

UDAssetDownload::~UDAssetDownload() = default;

void UDAssetDownload::InitDownloadInfo(const QString& name, const QString& url) {
    Dispose();
    m_name = name;
    m_url = url;
    m_cachedPath = UtilHelper::MakeCachedPathFromURL(url);
    m_version = UtilDownload::NoVersion;
}

void UDAssetDownload::StartDownload(const QString& downloadVersion) {
    Dispose();
    // retry() passes m_version itself by reference, which works because Dispose() leaves the
    // version alone. It has to be set before IsCached(), which looks it up.
    m_version = downloadVersion;
    m_isFromCache = IsCached();
    m_routine = m_isFromCache ? loadStoredCopy() : fetch(true);
}

void UDAssetDownload::StartDownloadWithoutVersion() {
    Dispose();
    m_isFromCache = false;
    m_routine = fetch(false);
}

void UDAssetDownload::Dispose() {
    // The routine stops before the fields are cleared, so that it cannot fill them again
    // afterwards.
    m_routine.stop();
    m_bytes.clear();
    m_texture = {};
    m_audioClip.reset();
}

bool UDAssetDownload::IsCached() const {
    return UtilDownload::IsCachedFile(m_cachedPath, m_version);
}

float UDAssetDownload::progress() const {
    if (m_request)
        return m_request->progress();
    return m_bytes.isEmpty() ? 0 : 1;
}

Routine UDAssetDownload::loadStoredCopy() {
    const std::optional<QString> file = UtilPath::cachedFile(m_cachedPath);
    QFutureWatcher<Reading> reading;
    // The worker gets copies and not `this`, as the object may be disposed of or destroyed while
    // it still reads.
    reading.setFuture(inBackground([kind = m_kind, name = m_name, file] {
        QFile copy(file.value_or(QString()));
        // Without a path or a readable file the Reading stays at its defaults, with isAccepted
        // false, and so ends as a damaged copy does.
        return file && copy.open(QIODevice::ReadOnly) ? decode(kind, copy.readAll(), name) : Reading();
    }));
    co_await emitted(&reading, &QFutureWatcherBase::finished);
    if (take(reading.result())) {
        emit downloaded();
        co_return;
    }
    // The entry is reset before the signal goes out, because a slot may call retry() at once, and
    // that looks at the list again.
    UtilDownload::SetCacheVersionFile(m_cachedPath, UtilDownload::NoVersion);
    emit localCachedFileError();
}

Routine UDAssetDownload::fetch(bool stores) {
    WebRequest request(m_url);
    // The request lives only as long as this coroutine's frame. The QPointer clears itself when it
    // goes, and progress() then judges by the bytes.
    m_request = &request;
    co_await request.completion();
    if (!request.isSuccess()) {
        emit downloadError();
        co_return;
    }
    const std::optional<QString> file = stores ? UtilPath::cachedFile(m_cachedPath) : std::nullopt;
    if (stores && !file)
        qWarning() << "Refused to store a file outside the cache:" << m_cachedPath;
    QFutureWatcher<Reading> reading;
    reading.setFuture(inBackground([kind = m_kind, name = m_name, bytes = request.body(), file] {
        Reading read = decode(kind, bytes, name);
        // What does not decode is never stored, so that a broken answer cannot replace a good copy.
        read.isStored = file && read.isAccepted && UtilDownload::writeWhole(*file, read.bytes);
        return read;
    }));
    co_await emitted(&reading, &QFutureWatcherBase::finished);
    const Reading fetched = reading.result();
    // The result is kept before storing is judged, so bytes() is filled even if the download then
    // ends in downloadError().
    bool isDone = take(fetched);
    // The version is recorded once the file stands, on this thread, which owns the list of versions.
    if (isDone && stores) {
        // With NoVersion there is nothing to record, and the written file is enough; otherwise the
        // file and its entry must both succeed.
        isDone = fetched.isStored &&
                 (m_version == UtilDownload::NoVersion || UtilDownload::SetCacheVersionFile(m_cachedPath, m_version));
    }
    if (isDone)
        emit downloaded();
    else
        emit downloadError();
}

UDAssetDownload::Reading UDAssetDownload::decode(Kind kind, QByteArray bytes, const QString& name) {
    // The bytes have been moved from here on, so the decoders read reading.bytes.
    Reading reading{.bytes = std::move(bytes)};
    switch (kind) {
    case Kind::Texture: reading.isAccepted = reading.texture.loadFromData(reading.bytes); break;
    case Kind::Audio:
        reading.audioClip = AudioDecoder::decode(reading.bytes, name);
        reading.isAccepted = reading.audioClip != nullptr;
        break;
    case Kind::File: reading.isAccepted = true; break;
    }
    return reading;
}

bool UDAssetDownload::take(const Reading& reading) {
    m_bytes = reading.bytes;
    m_texture = reading.texture;
    m_audioClip = reading.audioClip;
    return reading.isAccepted;
}
