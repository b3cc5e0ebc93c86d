#pragma once

#include "content/UDAssetDownload.h"
#include "engine/audio/AudioSource.h"

/// Downloads a sound into its audio source.
class DownloadAudio : public QObject {
    Q_OBJECT
public:
    explicit DownloadAudio(QObject* parent = nullptr);

    /// Every one that is alive.
    static QList<DownloadAudio*> all();

    void StartDownload(const QString& name, const QString& url, int version);
    void StartDownloadWithoutVersion(const QString& name, const QString& url);
    void DestroyAssetDownload();
    void DestroyAudioSourceclip() { m_source.setClip(nullptr); }

    AudioSource& audioSource() { return m_source; }
    UDAssetDownload& AssetDownload() { return m_download; }
    bool IsDownloading() const { return m_isDownloading; }
    int Version() const { return m_version; }

signals:
    void downloaded();

private:
    void prepare(const QString& name, const QString& url);
    void OnDownloaded();

    AudioSource m_source;
    UDAssetDownload m_download{UDAssetDownload::Kind::Audio};
    int m_version = -1;
    bool m_isDownloading = false;
};

/// Reads a font file that a content pack has put into the cache; AssetDownload() reports the outcome.
class DownloadFont {
public:
    void Init(const QString& name);
    void StartDownloadWithoutVersion(const QString& name, const QString& url);
    void DestroyAssetDownload() { m_download.Dispose(); }

    UDAssetDownload& AssetDownload() { return m_download; }

private:
    UDAssetDownload m_download;
};
