#pragma once

#include "core/Language.h"
#include "core/Singleton.h"

#include <QHash>

class QJsonValue;

/// The files that can be downloaded for each course, as the sync file lists them.
class DownloadTable : public NonMonoSingletonBase<DownloadTable> {
public:
    struct Download {
        int Index = 0; ///< From 1.
        QString Name;  ///< The path on the content network.
        QString Version;
    };

    /// By the course's contents-type text.
    static const QHash<QString, QList<Download>>& DownloadDic() { return Instance().m_lists; }
    /// Null for a course without a list.
    static const QList<Download>* GetDownloadList(const QString& downloadName);

    static CountryType Country() { return Instance().m_country; }
    static void SetCountry(CountryType country) { Instance().m_country = country; }

    /// Adds a course's list, without picture packs and other countries' files. False if the course has one already.
    static bool Init(const QString& downloadName, const QJsonValue& dataVersion);
    static void Clear() { Instance().m_lists.clear(); }

private:
    QHash<QString, QList<Download>> m_lists;
    CountryType m_country = CountryType::Korea;
};
