/*
 * Takes a content pack from its address to unpacked files, and separately adds up how large a list
 * of packs is. StartDownload sets the address and version that CheckUnZipFiles and RunUnzip read
 * later, so it has to come first. When the archive arrives, OnDownloaded unpacks it if DirectUnzip
 * is set, and ended is emitted whether or not that worked. The size query sends one header request
 * per name and sums the answers in a callback.
 */
#include "content/DownloadZip.h"

#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Util.h"
#include "engine/Http.h"
#include "tables/DownloadTable.h"

namespace {
constexpr double Mebibyte = 1024 * 1024;
}

DownloadZip::DownloadZip() {
    connect(&m_download, &UDAssetDownload::downloaded, this, &DownloadZip::OnDownloaded);
    connect(&m_download, &UDAssetDownload::downloadError, this, &DownloadZip::ended);
    // The cache's copy is gone: the pack comes from the network after all.
    connect(&m_download, &UDAssetDownload::localCachedFileError, this, [this] { m_download.retry(); });
}

QString DownloadZip::DownloadURL(const QString& name) {
    return AppConfig::Instance().IPAdressDownload + name;
}

// Reads one byte more than the marker has, so that a longer file does not match: for version "12",
// a file holding "123" gives "123" and fails.
bool DownloadZip::IsCachedZipFile(const QString& path, const QString& version) {
    QFile file(path);
    const QByteArray marker = version.toUtf8();
    return file.open(QIODevice::ReadOnly) && file.read(marker.size() + 1) == marker;
}

bool DownloadZip::isInstalled(const QString& url, const QString& version) {
    const QString cachePath = UtilHelper::MakeCachedPathFromURL(url);
    const std::optional<QString> file = UtilPath::cachedFile(cachePath);
    // The list tells only which version was stored; the marker shows that unpacking finished,
    // since RunUnzip writes it last.
    return file && UtilDownload::IsCachedFile(cachePath, version) && IsCachedZipFile(*file, version);
}

void DownloadZip::Init(const QString& name, const QString& version) {
    StartDownload(name, DownloadURL(name), version);
}

void DownloadZip::StartDownload(const QString& name, const QString& url, const QString& version) {
    m_url = url;
    m_version = version;
    m_isDownloaded = false;
    m_download.InitDownloadInfo(name, url);
    m_download.StartDownload(version);
}

bool DownloadZip::RunUnzip() {
    // Once installed, the cached file is the marker and no longer an archive, so it must not be
    // unpacked again.
    if (CheckUnZipFiles())
        return true;
    const std::optional<QString> file = UtilPath::cachedFile(m_download.cachedPath());
    return file && Util::UnZipFiles(*file, QFileInfo(*file).path() + '/', {}, true) &&
           UtilDownload::writeWhole(*file, m_version.toUtf8());
}

void DownloadZip::OnDownloaded() {
    m_download.Dispose();
    m_isDownloaded = !DirectUnzip || RunUnzip();
    emit ended();
}

bool GetDownloadFileSize::SetDownloadList(const QString& courseName) {
    const auto* packs = DownloadTable::GetDownloadList(courseName);
    if (!packs)
        return false;
    // Names are appended to what is there, so a second call for the same course would count its
    // packs twice.
    for (const auto& pack : *packs)
        DownloadPathList.append(pack.Name);
    return true;
}

Routine GetDownloadFileSize::GetDownloadSizeAsync() {
    m_isError = DownloadPathList.isEmpty();
    if (m_isError)
        co_return;
    m_query = std::make_unique<QObject>();
    m_answerCount = 0;
    m_totalSize = 0;

    const auto count = [this](const HttpResponse& response) {
        if (!response.isSuccess()) {
            // A failed answer is not counted, so IsComplete() stays false for this query.
            m_isError = true;
            return;
        }
        m_totalSize += std::max<qint64>(response.contentLength, 0);
        ++m_answerCount;
    };
    const Http::Done onAnswer{m_query.get(), count};
    // Walks a copy, because the public list may change while the routine waits between frames.
    for (const QString& name : QStringList(DownloadPathList)) {
        Http::start({.url = DownloadZip::DownloadURL(name), .method = HttpRequest::Method::Head}, onAnswer);
        co_await nextFrame();
    }
    co_await nextFrame();
}

QString GetDownloadFileSize::GetSize() const {
    return format("{0:##.##}", static_cast<double>(m_totalSize) / Mebibyte);
}
