#pragma once

#include "content/UDAssetDownload.h"
#include "engine/audio/AudioSource.h"

/// Downloads a sound into its audio source. While an owner is switched off (isActiveInHierarchy) the starts do
/// nothing and say so.
class DownloadAudio : public QObject {
    Q_OBJECT
public:
    explicit DownloadAudio(QObject* parent = nullptr);

    /// Every one that is alive.
    static QList<DownloadAudio*> all();

    // True if the sound is on its way.
    bool StartDownload(const QString& name, const QString& url, int version);
    bool StartDownloadWithoutVersion(const QString& name, const QString& url);
    void DestroyAssetDownload();
    void DestroyAudioSourceclip() { m_source.setClip(nullptr); }

    AudioSource& audioSource() { return m_source; }
    UDAssetDownload& AssetDownload() { return m_download; }
    bool IsDownloading() const { return m_isDownloading; }
    /// Whether the last sound to arrive is whole in memory.
    bool IsDownloaded() const { return m_isDownloaded; }
    int Version() const { return m_version; }

signals:
    void downloaded();

private:
    bool prepare(const QString& name, const QString& url);
    void OnDownloaded();

    AudioSource m_source;
    UDAssetDownload m_download{UDAssetDownload::Kind::Audio};
    int m_version = -1;
    bool m_isDownloading = false;
    bool m_isDownloaded = false;
};

/// Reads a font file that a content pack has put into the cache; AssetDownload() reports the outcome.
class DownloadFont {
public:
    void Init(const QString& name);
    /// True: a font has no owner to be switched off.
    bool StartDownloadWithoutVersion(const QString& name, const QString& url);
    void DestroyAssetDownload() { m_download.Dispose(); }

    UDAssetDownload& AssetDownload() { return m_download; }

private:
    UDAssetDownload m_download;
};
