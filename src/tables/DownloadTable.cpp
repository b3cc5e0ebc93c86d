/*
 * Keeps a filtered, numbered download list for each course in a singleton. The country filter
 * works while Init loads, so SetCountry has to come first; a later change does not refilter lists.
 */
#include "tables/DownloadTable.h"

#include <QJsonArray>

const QList<DownloadTable::Download>* DownloadTable::GetDownloadList(const QString& downloadName) {
    const auto found = DownloadDic().constFind(downloadName);
    // Points into the hash itself, so it must not be kept across Clear or a further Init.
    return found == DownloadDic().cend() ? nullptr : &*found;
}

bool DownloadTable::Init(const QString& downloadName, const QJsonValue& dataVersion) {
    if (!dataVersion.isArray())
        return true;
    if (DownloadDic().contains(downloadName))
        return false;
    // Creates the entry before filtering: if no file passes, the course has an empty list, not
    // null.
    QList<Download>& list = Instance().m_lists[downloadName];
    for (const QJsonValue entry : dataVersion.toArray()) {
        const QString name = entry[u"name"].toString();
        const QJsonValue country = entry[u"country"];
        if (name.contains("/Images/Images") || (country.isString() && country != Language::name(Country())))
            continue;
        const QString version = QString::number(entry[u"version"].toDouble(), 'f', QLocale::FloatingPointShortest);
        list.append({static_cast<int>(list.size()) + 1, name, version});
    }
    return true;
}
