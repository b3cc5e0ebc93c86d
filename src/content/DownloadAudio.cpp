/*
 * Downloads sounds into an audio source, and fonts, through UDAssetDownload. Both ways to start a
 * sound go through prepare, which ends the download before it and empties the source; OnDownloaded
 * then hands over the clip and signals. Living players are also kept in one shared list, which
 * all() copies.
 */
#include "content/DownloadAudio.h"

#include "content/DownloadCachedPath.h"
#include "core/Singleton.h"
#include "engine/Switchable.h"

namespace {

// A QPointer turns null when its object is destroyed, so clearing out nulls at each access is
// enough and no player has to sign off.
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
    // A failure only ends the downloading state; `downloaded` is not emitted.
    connect(&m_download, &UDAssetDownload::downloadError, this, [this] { m_isDownloading = false; });
    // An error of the cached file is met with another try, so the sound still counts as
    // downloading.
    connect(&m_download, &UDAssetDownload::localCachedFileError, &m_download, &UDAssetDownload::retry);
}

QList<DownloadAudio*> DownloadAudio::all() {
    const auto& players = Players::alive();
    return {players.begin(), players.end()};
}

bool DownloadAudio::StartDownload(const QString& name, const QString& url, int version) {
    // A refused start changes nothing: the earlier download, clip and version stay.
    if (!prepare(name, url))
        return false;
    m_version = version;
    m_download.StartDownload(QString::number(version));
    return true;
}

bool DownloadAudio::StartDownloadWithoutVersion(const QString& name, const QString& url) {
    if (!prepare(name, url))
        return false;
    m_download.StartDownloadWithoutVersion();
    return true;
}

void DownloadAudio::DestroyAssetDownload() {
    m_isDownloading = false;
    m_download.Dispose();
}

bool DownloadAudio::prepare(const QString& name, const QString& url) {
    if (!isActiveInHierarchy(this))
        return false;
    // Disposing of the download is what stops it: the component's other routines, such as the one that reports the
    // end of a sound that plays, are left to run, since lessons wait on them.
    DestroyAssetDownload();
    DestroyAudioSourceclip();
    m_download.InitDownloadInfo(name, url);
    m_isDownloading = true;
    return true;
}

void DownloadAudio::OnDownloaded() {
    // The clip is taken before the download that holds it is disposed of.
    m_source.setClip(m_download.audioClip());
    // Sounds are decoded whole as they arrive.
    m_isDownloaded = m_download.audioClip() != nullptr;
    // Must come before the signal: a listener may start the next sound at once, and disposing
    // afterwards would stop that one.
    DestroyAssetDownload();
    emit downloaded();
}

void DownloadFont::Init(const QString& name) {
    StartDownloadWithoutVersion(name, DownloadCachedPath::Font(name));
}

bool DownloadFont::StartDownloadWithoutVersion(const QString& name, const QString& url) {
    // Ends a download still under way before the object is given its new name and address.
    m_download.Dispose();
    m_download.InitDownloadInfo(name, url);
    m_download.StartDownloadWithoutVersion();
    return true;
}
