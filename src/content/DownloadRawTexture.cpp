#include "content/DownloadRawTexture.h"

#include "content/DownloadCachedPath.h"
#include "content/FileCache.h"
#include "engine/BackgroundWork.h"
#include "engine/Switchable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QReadWriteLock>
#include <QThreadPool>

namespace {

/// Drawings are rendered at least this large on their longer side, so that small icons stay sharp when enlarged.
constexpr int DrawingSize = 512;

/// The painters of each kind of painted resource. Never destroyed, since a thread of the pool may be painting still
/// as the program ends.
struct Painters {
    QReadWriteLock lock;
    QHash<QString, PicturePainter> byKind;
};

Painters& painters() {
    static auto* const all = new Painters;
    return *all;
}

/// Read to cover `drawn` where that is given and smaller than the picture; a drawing is rendered at that size.
PaintedPicture loadResource(const QString& path, QSize drawn) {
    // No resource's path holds a colon.
    if (const qsizetype colon = path.indexOf(':'); colon > 0) {
        PicturePainter painter;
        {
            const QReadLocker reading(&painters().lock);
            painter = painters().byKind.value(path.left(colon));
        }
        return painter ? painter(path.mid(colon + 1), drawn) : PaintedPicture();
    }
    for (const QString extension : {"svg", "png", "jpg"}) {
        const QString file = ":/" + path + '.' + extension;
        if (!QFile::exists(file))
            continue;
        QImageReader reader(file);
        const QSize size = reader.size();
        const bool isDrawing = extension == "svg";
        if (!drawn.isEmpty() && !size.isEmpty()) {
            const QSize covering = size.scaled(drawn, Qt::KeepAspectRatioByExpanding);
            if (isDrawing || covering.width() < size.width()) {
                reader.setScaledSize(covering);
                return {reader.read(), false};
            }
        } else if (isDrawing && std::max(size.width(), size.height()) < DrawingSize) {
            reader.setScaledSize(size.scaled(DrawingSize, DrawingSize, Qt::KeepAspectRatio));
            return {reader.read(), false};
        }
        return {reader.read(), true};
    }
    return {};
}

} // namespace

QImage SharedTextureController::GetTexture(const QString& name, QSize drawn, std::optional<int> version) {
    const auto shared = Instance().m_textures.constFind(name);
    // A copy of the version asked for or of a later one will do: a list whose records are older than the view that
    // fetched the newer photo shows that one, and does not fetch the older back over it.
    if (shared == Instance().m_textures.cend() || (version && !(shared->version && *shared->version >= *version)))
        return {};
    const QSize size = shared->image.size();
    const bool covers = drawn.isEmpty() || (size.width() >= drawn.width() && size.height() >= drawn.height());
    return shared->isWhole || covers ? shared->image : QImage();
}

void SharedTextureController::ReleaseUnused() {
    // Each that shows a picture holds a copy of it, so one that is held only here is shown nowhere.
    Instance().m_textures.removeIf(
        [](const auto& shared) { return shared.value().isBuiltIn && shared.value().image.isDetached(); });
}

DownloadRawTexture::DownloadRawTexture(QObject* parent) : RawImage(parent) {
    connect(&m_download, &UDAssetDownload::downloaded, this, &DownloadRawTexture::OnDownloaded);
    connect(&m_download, &UDAssetDownload::downloadError, this, [this] { m_isDownloading = false; });
    connect(&m_download, &UDAssetDownload::localCachedFileError, &m_download, &UDAssetDownload::retry);
}

bool DownloadRawTexture::StartDownload(const QString& name, const QString& url, int version) {
    if (!isActiveInHierarchy(this))
        return false;
    m_version = version;
    if (prepare(name, url, version))
        m_download.StartDownload(QString::number(version));
    return true;
}

bool DownloadRawTexture::StartDownloadWithoutVersion(const QString& name, const QString& url, bool isPixelPerfect) {
    if (!isActiveInHierarchy(this))
        return false;
    m_isPixelPerfect = isPixelPerfect;
    if (prepare(name, url, std::nullopt))
        m_download.StartDownloadWithoutVersion();
    return true;
}

void DownloadRawTexture::StartDownloadByResources(const QString& path, bool isPixelPerfect) {
    stopReading();
    const QSize drawn = isPixelPerfect ? QSize() : drawnSize();
    if (showShared(path, isPixelPerfect, drawn))
        return;
    if (const PaintedPicture read = loadResource(path, drawn); !read.image.isNull())
        showBuiltIn(path, read.image, read.isWhole, isPixelPerfect, IsSharedTexture);
}

void DownloadRawTexture::StartAsyncDownloadByResources(const QString& path, bool isPixelPerfect) {
    stopReading(); // A reading that was under way is no longer wanted here.
    const QSize drawn = isPixelPerfect ? QSize() : drawnSize();
    if (showShared(path, isPixelPerfect, drawn))
        return;
    auto loading = std::make_shared<QPromise<PaintedPicture>>();
    loading->start();
    // The watcher outlives a reading that is stopped, and this picture too: what was painted for the table goes into
    // it all the same, so that a figure that blinks or talks faster than the pool paints finds it on its next turn.
    auto* watcher = new QFutureWatcher<PaintedPicture>(QCoreApplication::instance());
    m_reading = watcher;
    const QImage before = texture();
    // Shown from the watcher's signal, not in a routine's next frame, so that a screen that is built stands with its
    // pictures when its frame ends; what the table shares is decided now, as the caller asks.
    connect(watcher, &QFutureWatcherBase::finished, watcher,
            [self = QPointer(this), watcher, path, isPixelPerfect, isShared = IsSharedTexture, before] {
                watcher->deleteLater();
                const PaintedPicture read = watcher->result();
                if (!self || self->m_reading.data() != watcher) {
                    // Kept for the next that asks, unless the table has one as large already.
                    if (isShared && !read.image.isNull() &&
                        SharedTextureController::GetTexture(path, read.image.size()).isNull())
                        SharedTextureController::AddBuiltIn(path, read.image, read.isWhole);
                    return;
                }
                self->m_reading.clear();
                // A picture that has been shown meanwhile, a downloaded one above all, stays.
                if (!read.image.isNull() && self->texture().cacheKey() == before.cacheKey())
                    self->showBuiltIn(path, read.image, read.isWhole, isPixelPerfect, isShared);
                emit self->resourceRead();
            });
    watcher->setFuture(loading->future());
    QThreadPool::globalInstance()->start([loading, path, drawn, work = BackgroundWork()] {
        loading->addResult(loadResource(path, drawn));
        loading->finish();
    });
}

void DownloadRawTexture::AddPainter(const QString& kind, const PicturePainter& painter) {
    const QWriteLocker writing(&painters().lock);
    painters().byKind.insert(kind, painter);
}

void DownloadRawTexture::AddPainterOnce(const QString& kind, const PicturePainter& painter) {
    const QWriteLocker writing(&painters().lock);
    if (!painters().byKind.contains(kind))
        painters().byKind.insert(kind, painter);
}

bool DownloadRawTexture::IsOldImageDownloaded(const QString& name, bool isGroupImage) {
    const QString folder = DownloadCachedPath::PhotoFolder(isGroupImage);
    const std::optional<QString> oldFile = UtilPath::cachedFile(folder + name + ".png");
    const std::optional<QString> newFile = UtilPath::cachedFile(folder + "100/" + name + ".png");
    if (!oldFile || !newFile || !QFile::exists(*oldFile))
        return false;
    QDir().mkpath(QFileInfo(*newFile).path());
    if (!QFile::rename(*oldFile, *newFile))
        QFile::remove(*oldFile);
    return true;
}

void DownloadRawTexture::DestroyTexture() {
    stopReading(); // Nor is a picture still being read shown afterwards.
    m_isDownloading = false;
    if (!IsSharedTexture)
        setTexture({});
}

void DownloadRawTexture::DestroyAssetDownload() {
    stopReading();
    m_isDownloading = false;
    m_download.Dispose();
}

void DownloadRawTexture::stopReading() {
    m_reading.clear();
}

bool DownloadRawTexture::prepare(const QString& name, const QString& url, std::optional<int> version) {
    stopRoutines(this);
    m_texName = name;
    m_sharedVersion = version;
    m_download.InitDownloadInfo(name, url);
    m_isDownloading = !showShared(m_download.cachedPath(), m_isPixelPerfect, {}, version);
    m_isDownloaded |= !m_isDownloading;
    return m_isDownloading;
}

bool DownloadRawTexture::showShared(const QString& name, bool atNativeSize, QSize drawn, std::optional<int> version) {
    const QImage shared = IsSharedTexture ? SharedTextureController::GetTexture(name, drawn, version) : QImage();
    if (!shared.isNull())
        showTexture(shared, atNativeSize);
    return !shared.isNull();
}

void DownloadRawTexture::show(const QString& name, const QImage& texture, bool atNativeSize) {
    if (IsSharedTexture)
        SharedTextureController::AddTexture(name, texture, m_sharedVersion);
    showTexture(texture, atNativeSize);
}

void DownloadRawTexture::showBuiltIn(const QString& path, const QImage& texture, bool isWhole, bool atNativeSize,
                                     bool isShared) {
    if (isShared)
        SharedTextureController::AddBuiltIn(path, texture, isWhole);
    showTexture(texture, atNativeSize);
}

void DownloadRawTexture::OnDownloaded() {
    const QImage texture = m_download.texture();
    DestroyAssetDownload();
    m_isDownloaded = true;
    show(m_download.cachedPath(), texture, m_isPixelPerfect);
    emit downloaded();
}

void DownloadGrammarPointRawImage::Init(ContentsType contentsType, const QString& name) {
    StartDownloadWithoutVersion(name, DownloadCachedPath::GuideImage(contentsType, name));
}

void DownloadGrammarPointRawImage::Init(const QString& name) {
    StartDownloadByResources("Guide/" + name);
}
