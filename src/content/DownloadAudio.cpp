#include "content/DownloadAudio.h"

#include "content/DownloadCachedPath.h"
#include "core/Singleton.h"

namespace {

struct Players : NonMonoSingletonBase<Players> {
    static QList<QPointer<DownloadAudio>>& alive() {
        Instance().list.removeAll(nullptr);
        return Instance().list;
    }

    QList<QPointer<DownloadAudio>> list;
};

} // namespace

DownloadAudio::DownloadAudio(QObject* parent) : QObject(parent) {
    Players::alive().append(this);
    connect(&m_download, &UDAssetDownload::downloaded, this, &DownloadAudio::OnDownloaded);
    connect(&m_download, &UDAssetDownload::downloadError, this, [this] { m_isDownloading = false; });
    connect(&m_download, &UDAssetDownload::localCachedFileError, &m_download, &UDAssetDownload::retry);
}

QList<DownloadAudio*> DownloadAudio::all() {
    const auto& players = Players::alive();
    return {players.begin(), players.end()};
}

void DownloadAudio::StartDownload(const QString& name, const QString& url, int version) {
    m_version = version;
    prepare(name, url);
    m_download.StartDownload(QString::number(version));
}

void DownloadAudio::StartDownloadWithoutVersion(const QString& name, const QString& url) {
    prepare(name, url);
    m_download.StartDownloadWithoutVersion();
}

void DownloadAudio::DestroyAssetDownload() {
    m_isDownloading = false;
    m_download.Dispose();
}

void DownloadAudio::prepare(const QString& name, const QString& url) {
    DestroyAudioSourceclip();
    m_download.InitDownloadInfo(name, url);
    m_isDownloading = true;
}

void DownloadAudio::OnDownloaded() {
    m_source.setClip(m_download.audioClip());
    DestroyAssetDownload();
    emit downloaded();
}

void DownloadFont::Init(const QString& name) {
    StartDownloadWithoutVersion(name, DownloadCachedPath::Font(name));
}

void DownloadFont::StartDownloadWithoutVersion(const QString& name, const QString& url) {
    m_download.InitDownloadInfo(name, url);
    m_download.StartDownloadWithoutVersion();
}
