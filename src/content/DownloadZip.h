#pragma once

#include "content/UDAssetDownload.h"

/// One content pack: a zip archive that is fetched into the cache and unpacked beside itself. A marker that holds
/// the version then takes the archive's place.
class DownloadZip : public QObject {
    Q_OBJECT
public:
    DownloadZip();

    /// Unpacks as soon as the archive has arrived.
    bool DirectUnzip = false;

    static QString DownloadURL(const QString& name);
    static bool IsCachedZipFile(const QString& path, const QString& version);
    static bool isInstalled(const QString& url, const QString& version);

    void Init(const QString& name, const QString& version);
    void StartDownload(const QString& name, const QString& url, const QString& version);
    bool CheckUnZipFiles() const { return isInstalled(m_url, m_version); }
    /// False if the archive cannot be unpacked; the next start then fetches it again.
    bool RunUnzip();

    bool IsDownloaded() const { return m_isDownloaded; }
    /// Whether this start took the copy that the cache had, rather than fetching the pack. It turns false where that
    /// copy is found missing or damaged and the pack is fetched instead.
    bool isFromCache() const { return m_download.isFromCache(); }
    float progress() const { return m_isDownloaded ? 1 : m_download.progress(); }

signals:
    /// The download is over, whether or not IsDownloaded().
    void ended();

private:
    void OnDownloaded();

    UDAssetDownload m_download;
    QString m_url;
    QString m_version;
    bool m_isDownloaded = false;
};

/// Asks the content network how large a course's packs are.
class GetDownloadFileSize : public QObject {
    Q_OBJECT
public:
    QStringList DownloadPathList;

    /// Adds the course's packs. False if it has no list.
    bool SetDownloadList(const QString& courseName);
    /// The answers may come after the routine has ended: watch IsComplete() and IsError().
    Routine GetDownloadSizeAsync();
    /// In mebibytes.
    QString GetSize() const;

    bool IsComplete() const { return m_query && m_answerCount == DownloadPathList.size(); }
    bool IsError() const { return m_isError; }

private:
    /// Owns the running query's callbacks, so that late answers to an earlier one are not counted.
    std::unique_ptr<QObject> m_query;
    qsizetype m_answerCount = 0;
    qint64 m_totalSize = 0;
    bool m_isError = false;
};
