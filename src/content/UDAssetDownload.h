#pragma once

#include "core/AudioClip.h"
#include "engine/Routine.h"

#include <QImage>

class WebRequest;

/// One component's download of one asset at a time, through the file cache if it has a version. Every start ends
/// in exactly one of the three signals, unless it is disposed of or replaced first. The asset is decoded, and its
/// file read or written, off the main thread.
class UDAssetDownload : public QObject {
    Q_OBJECT
public:
    /// What the bytes must decode as. Those that do not are a failure, and are never stored.
    enum class Kind { File, Texture, Audio };

    explicit UDAssetDownload(Kind kind = Kind::File);
    ~UDAssetDownload() override;

    void InitDownloadInfo(const QString& name, const QString& url);
    /// Loads the stored copy if the list records this very version; otherwise fetches the file and stores it.
    void StartDownload(const QString& downloadVersion);
    /// Always reads the address, which may be a local one, and stores nothing.
    void StartDownloadWithoutVersion();
    /// Starts the last versioned download again. After localCachedFileError() that goes to the network.
    void retry() { StartDownload(m_version); }
    /// Stops the download and lets go of its result.
    void Dispose();

    const QString& name() const { return m_name; }
    const QString& cachedPath() const { return m_cachedPath; }
    bool IsCached() const;
    /// Whether the last start took the stored copy rather than the network. A retry after localCachedFileError() does
    /// not.
    bool isFromCache() const { return m_isFromCache; }
    /// From 0 to 1.
    float progress() const;

    struct Reading;

    const QByteArray& bytes() const { return m_bytes; }
    const QImage& texture() const { return m_texture; }
    const AudioClipPtr& audioClip() const { return m_audioClip; }

signals:
    void downloaded();
    /// The network failed, or the file could not be stored.
    void downloadError();
    /// The stored copy is missing or damaged, and has been given up.
    void localCachedFileError();

private:
    Routine loadStoredCopy();
    Routine fetch(bool stores);
    /// Safe on any thread.
    static Reading decode(Kind kind, QByteArray bytes, const QString& name);
    /// Keeps what was read; false if it did not decode.
    bool take(const Reading& reading);

    const Kind m_kind;
    QString m_name;
    QString m_url;
    QString m_cachedPath;
    QString m_version;
    Routine m_routine;
    QPointer<WebRequest> m_request;
    QByteArray m_bytes;
    QImage m_texture;
    AudioClipPtr m_audioClip;
    bool m_isFromCache = false;
};
