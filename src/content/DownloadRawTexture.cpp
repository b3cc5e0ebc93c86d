#include "content/DownloadRawTexture.h"

#include "content/DownloadCachedPath.h"
#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "engine/BackgroundWork.h"
#include "engine/Switchable.h"

#include <QDir>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>

namespace {

/// Drawings are rendered at least this large on their longer side, so that small icons stay sharp when enlarged.
constexpr int DrawingSize = 512;

QImage loadResource(const QString& path) {
    for (const QString extension : {"svg", "png", "jpg"}) {
        const QString file = ":/" + path + '.' + extension;
        if (!QFile::exists(file))
            continue;
        QImageReader reader(file);
        const QSize size = reader.size();
        if (extension == "svg" && std::max(size.width(), size.height()) < DrawingSize)
            reader.setScaledSize(size.scaled(DrawingSize, DrawingSize, Qt::KeepAspectRatio));
        return reader.read();
    }
    return {};
}

} // namespace

DownloadRawTexture::DownloadRawTexture(QObject* parent) : RawImage(parent) {
    connect(&m_download, &UDAssetDownload::downloaded, this, &DownloadRawTexture::OnDownloaded);
    connect(&m_download, &UDAssetDownload::downloadError, this, [this] { m_isDownloading = false; });
    connect(&m_download, &UDAssetDownload::localCachedFileError, &m_download, &UDAssetDownload::retry);
}

bool DownloadRawTexture::StartDownload(const QString& name, const QString& url, int version) {
    if (!isActiveInHierarchy(this))
        return false;
    m_version = version;
    if (prepare(name, url))
        m_download.StartDownload(QString::number(version));
    return true;
}

bool DownloadRawTexture::StartDownloadWithoutVersion(const QString& name, const QString& url, bool isPixelPerfect) {
    if (!isActiveInHierarchy(this))
        return false;
    m_isPixelPerfect = isPixelPerfect;
    if (prepare(name, url))
        m_download.StartDownloadWithoutVersion();
    return true;
}

void DownloadRawTexture::StartDownloadByResources(const QString& path, bool isPixelPerfect) {
    if (showShared(path, isPixelPerfect))
        return;
    if (const QImage texture = loadResource(path); !texture.isNull())
        show(path, texture, isPixelPerfect);
}

Routine DownloadRawTexture::StartAsyncDownloadByResources(QString path, bool isPixelPerfect) {
    if (showShared(path, isPixelPerfect))
        co_return;
    auto loading = std::make_shared<QPromise<QImage>>();
    loading->start();
    QThreadPool::globalInstance()->start([loading, path, work = BackgroundWork()] {
        loading->addResult(loadResource(path));
        loading->finish();
    });
    QFutureWatcher<QImage> watcher;
    watcher.setFuture(loading->future());
    co_await emitted(&watcher, &QFutureWatcherBase::finished);
    if (const QImage texture = watcher.result(); !texture.isNull())
        show(path, texture, isPixelPerfect);
}

bool DownloadRawTexture::IsOldImageDownloaded(const QString& name, bool isGroupImage) {
    const QString folder = UtilHelper::MakeCachedPathFromURL(AppConfig::Instance().IPAdressDownload) +
                           (isGroupImage ? "GroupPhoto/" : "UserPhoto/");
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
    m_isDownloading = false;
    if (!IsSharedTexture)
        setTexture({});
}

void DownloadRawTexture::DestroyAssetDownload() {
    m_isDownloading = false;
    m_download.Dispose();
}

bool DownloadRawTexture::prepare(const QString& name, const QString& url) {
    stopRoutines(this);
    m_texName = name;
    m_download.InitDownloadInfo(name, url);
    m_isDownloading = !showShared(m_download.cachedPath(), m_isPixelPerfect);
    m_isDownloaded |= !m_isDownloading;
    return m_isDownloading;
}

bool DownloadRawTexture::showShared(const QString& name, bool atNativeSize) {
    const QImage shared = IsSharedTexture ? SharedTextureController::GetTexture(name) : QImage();
    if (!shared.isNull())
        showTexture(shared, atNativeSize);
    return !shared.isNull();
}

void DownloadRawTexture::show(const QString& name, const QImage& texture, bool atNativeSize) {
    if (IsSharedTexture)
        SharedTextureController::AddTexture(name, texture);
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
