#pragma once

#include "core/Singleton.h"

#include <QHash>
#include <QStringList>

#include <optional>

// Files from the content network are kept below one folder, each under its cache path. A list beside them records
// the version under which each was stored.

namespace UtilPath {

/// Ends with "/".
QString AssetDownloadCachedDirectory();
QString CacheVersionFilePath();
/// The file of a cache path; nothing if it would lie outside the cache folder, or be the version list itself.
std::optional<QString> cachedFile(const QString& cachePath);

} // namespace UtilPath

namespace UtilHelper {

/// The address without its scheme, its host and its question marks.
QString MakeCachedPathFromURL(const QString& url);
QString RemoveBaseURL(QString text);

} // namespace UtilHelper

namespace UtilDownload {

/// As a requested version: always fetch. As a recorded one: the stored copy is of no use.
inline constexpr auto NoVersion = "-1";

/// Empty for a name that the list does not hold.
QString GetCacheFileVersion(const QString& name);
/// Asks only the list; the file may be gone.
bool IsCachedFile(const QString& name, const QString& downloadVersion);
std::optional<QByteArray> readCachedFile(const QString& name);

/// Creates the folder and replaces the file in one step. On failure it warns, and the old file stays.
bool writeWhole(const QString& path, const QByteArray& bytes);
/// Stores a file whole or not at all, and records its version. On failure it warns and gives false.
bool SaveCacheDownloadAsset(const QByteArray& bytes, const QString& name, const QString& downloadVersion);
bool SaveCacheDownloadAsset(const QByteArray& bytes, const QString& name, int downloadVersion);
bool SetCacheVersionFile(const QString& name, const QString& version);
/// Deletes a stored file and its version, where it has them.
void removeCachedFile(const QString& name);

} // namespace UtilDownload

/// A version list: names with their versions, in the order in which they were first added.
class FileVersionParser {
public:
    QString GetElementVersion(const QString& name) const { return m_versions.value(name); }
    bool HasElement(const QString& name) const { return m_versions.contains(name); }
    void SetElementVersion(const QString& name, const QString& version);
    /// Whether the list held the name.
    bool RemoveElement(const QString& name);

    /// Of a damaged file it keeps the entries before the damage.
    void Read(const QString& path);
    bool Write(const QString& path) const;

private:
    QStringList m_names;
    QHash<QString, QString> m_versions;
};

/// Holds the cache's version list, which it loads when it is first asked for.
class UDAssetManager : public NonMonoSingletonBase<UDAssetManager> {
public:
    UDAssetManager();

    FileVersionParser LocalFileVersion;
};
