#include "content/DownloadRawTexture.h"

#include "content/DownloadCachedPath.h"
#include "content/FileCache.h"
#include "core/AppConfig.h"

#include <QDir>
#include <QImageReader>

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

void DownloadRawTexture::StartDownload(const QString& name, const QString& url, int version) {
    m_version = version;
    if (prepare(name, url))
        m_download.StartDownload(QString::number(version));
}

void DownloadRawTexture::StartDownloadWithoutVersion(const QString& name, const QString& url) {
    if (prepare(name, url))
        m_download.StartDownloadWithoutVersion();
}

void DownloadRawTexture::StartDownloadByResources(const QString& path) {
    if (showShared(path))
        return;
    if (const QImage texture = loadResource(path); !texture.isNull())
        show(path, texture);
}

Routine DownloadRawTexture::StartAsyncDownloadByResources(QString path) {
    if (showShared(path))
        co_return;
    co_await nextFrame();
    StartDownloadByResources(path);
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
    m_download.InitDownloadInfo(name, url);
    m_isDownloading = !showShared(m_download.cachedPath());
    m_isDownloaded |= !m_isDownloading;
    return m_isDownloading;
}

bool DownloadRawTexture::showShared(const QString& name) {
    const QImage shared = IsSharedTexture ? SharedTextureController::GetTexture(name) : QImage();
    if (!shared.isNull())
        setTexture(shared);
    return !shared.isNull();
}

void DownloadRawTexture::show(const QString& name, const QImage& texture) {
    if (IsSharedTexture)
        SharedTextureController::AddTexture(name, texture);
    setTexture(texture);
}

void DownloadRawTexture::OnDownloaded() {
    const QImage texture = m_download.texture();
    DestroyAssetDownload();
    m_isDownloaded = true;
    show(m_download.cachedPath(), texture);
    emit downloaded();
}

void DownloadGrammarPointRawImage::Init(ContentsType contentsType, const QString& name) {
    StartDownloadWithoutVersion(name, DownloadCachedPath::GuideImage(contentsType, name));
}

void DownloadGrammarPointRawImage::Init(const QString& name) {
    StartDownloadByResources("Guide/" + name);
}
