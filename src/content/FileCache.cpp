/*
 * Turns download addresses into files below one cache folder and keeps an XML list of their
 * versions. Reading, saving and removing by name go through cachedFile, which refuses paths that
 * leave the folder. Saving writes the file first and records the version afterwards, so a failed
 * write leaves the list as it was. Version changes go into the list held by UDAssetManager, which
 * is then written out whole.
 */
#include "content/FileCache.h"

#include "core/DataFolder.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

void removeFirst(QString& text, QStringView part) {
    if (const qsizetype at = text.indexOf(part); at >= 0)
        text.remove(at, part.size());
}

// Raw line breaks and tabs in an attribute are read back as spaces by an XML parser, and the name
// would no longer match, so they become character references. The HTML escaping has to run first,
// or it would turn the "&" of "&#xA;" into "&amp;".
QString escapeAttribute(const QString& text) {
    return text.toHtmlEscaped().replace('\n', "&#xA;").replace('\r', "&#xD;").replace('\t', "&#x9;");
}

} // namespace

QString UtilPath::AssetDownloadCachedDirectory() {
    return DataFolder::filePath("AssetDownload") + '/';
}

QString UtilPath::CacheVersionFilePath() {
    return AssetDownloadCachedDirectory() + "CachedVersion.xml";
}

// The path is cleaned before the comparison, so "a/../../x" is seen to lie one folder up and is
// refused. The slash at the end of `folder` keeps out a sibling whose name merely begins the same.
// An empty cache path cleans to the folder without that slash, and so gives nothing as well.
std::optional<QString> UtilPath::cachedFile(const QString& cachePath) {
    const QString folder = QDir::cleanPath(AssetDownloadCachedDirectory()) + '/';
    QString file = QDir::cleanPath(folder + cachePath);
    if (!file.startsWith(folder) || file == QDir::cleanPath(CacheVersionFilePath()) || file.contains(QChar::Null))
        return std::nullopt;
    return file;
}

QString UtilHelper::MakeCachedPathFromURL(const QString& url) {
    return RemoveBaseURL(url).remove('?');
}

QString UtilHelper::RemoveBaseURL(QString text) {
    removeFirst(text, u"http://");
    removeFirst(text, u"https://");
    // Everything up to the first slash is taken for the host, so "a/b.png" without one would give
    // "b.png". Text without a slash stays whole, as indexOf gives -1 and mid starts at 0.
    return text.mid(text.indexOf('/') + 1);
}

namespace UtilDownload {

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a short
    // write that stops before it leaves the target untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return true;
    qWarning().noquote() << "Cannot write" << path << "-" << file.errorString();
    return false;
}

QString GetCacheFileVersion(const QString& name) {
    return UDAssetManager::Instance().LocalFileVersion.GetElementVersion(name);
}

bool IsCachedFile(const QString& name, const QString& downloadVersion) {
    return downloadVersion != NoVersion && downloadVersion == GetCacheFileVersion(name);
}

std::optional<QByteArray> readCachedFile(const QString& name) {
    const std::optional<QString> path = UtilPath::cachedFile(name);
    if (QFile file(path.value_or(QString())); path && file.open(QIODevice::ReadOnly))
        return file.readAll();
    return std::nullopt;
}

bool SaveCacheDownloadAsset(const QByteArray& bytes, const QString& name, const QString& downloadVersion) {
    const std::optional<QString> path = UtilPath::cachedFile(name);
    if (!path) {
        qWarning() << "Refused to store a file outside the cache:" << name;
        return false;
    }
    if (!writeWhole(*path, bytes))
        return false;
    if (downloadVersion != NoVersion)
        return SetCacheVersionFile(name, downloadVersion);
    qDebug().noquote() << "This file name is not contain in downloadversion :" << name;
    return true;
}

bool SaveCacheDownloadAsset(const QByteArray& bytes, const QString& name, int downloadVersion) {
    return SaveCacheDownloadAsset(bytes, name, QString::number(downloadVersion));
}

bool SetCacheVersionFile(const QString& name, const QString& version) {
    FileVersionParser& list = UDAssetManager::Instance().LocalFileVersion;
    // The list in memory changes first: if writing it fails, the result is false, but the new
    // version holds until the program ends.
    list.SetElementVersion(name, version);
    return list.Write(UtilPath::CacheVersionFilePath());
}

void removeCachedFile(const QString& name) {
    if (const std::optional<QString> path = UtilPath::cachedFile(name))
        QFile::remove(*path);
    FileVersionParser& list = UDAssetManager::Instance().LocalFileVersion;
    // The entry goes even if the file was already missing, and the list is written again only if
    // it held the name.
    if (list.RemoveElement(name))
        list.Write(UtilPath::CacheVersionFilePath());
}

} // namespace UtilDownload

void FileVersionParser::SetElementVersion(const QString& name, const QString& version) {
    if (name.isEmpty())
        return;
    // A known name keeps its place in the order and only its version is replaced.
    if (!m_versions.contains(name))
        m_names.append(name);
    m_versions.insert(name, version);
}

bool FileVersionParser::RemoveElement(const QString& name) {
    m_names.removeOne(name);
    return m_versions.remove(name);
}

// Adds to the entries already held rather than clearing them; where a name occurs twice, the later
// version wins.
void FileVersionParser::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Cannot read" << path << "-" << file.errorString();
        return;
    }
    QXmlStreamReader reader(&file);
    // atEnd() also turns true after a parse error, which ends the loop at the damage.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"element")
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute("name") && attributes.hasAttribute("version"))
            SetElementVersion(attributes.value("name").toString(), attributes.value("version").toString());
    }
    if (reader.hasError())
        qWarning().noquote() << "The version list" << path << "is damaged:" << reader.errorString();
}

bool FileVersionParser::Write(const QString& path) const {
    QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<VersionList>\n";
    for (const QString& name : m_names) {
        // Both values go into one arg() call, which fills them in a single pass: a "%2" inside a
        // name is not mistaken for the place of the version.
        xml += QString("  <element name=\"%1\" version=\"%2\" />\n")
                   .arg(escapeAttribute(name), escapeAttribute(m_versions.value(name)));
    }
    return UtilDownload::writeWhole(path, (xml + "</VersionList>").toUtf8());
}

UDAssetManager::UDAssetManager() {
    const QString path = UtilPath::CacheVersionFilePath();
    if (QFile::exists(path))
        LocalFileVersion.Read(path);
    else
        qDebug().noquote() << "File not found -" << path;
}
