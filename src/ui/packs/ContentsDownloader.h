#pragma once

#include "core/Port.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"

enum class ContentsType : qint32;

/// Where the learner goes once a course's packs are in place.
class InstalledCourseEntry : public Port<InstalledCourseEntry> {
public:
    virtual void openFriendRoom(const QByteArray& /*userGUID*/, ContentsType) { notAvailable(); }
    /// Makes the course the current one and returns to home.
    virtual void goHome(ContentsType) { notAvailable(); }
};

/// Fetches and unpacks a course's content packs one after another, behind a progress popup.
class ContentsDownloader : public QObject, public GenericMonoSingleton<ContentsDownloader> {
    Q_OBJECT
public:
    struct DownloadInfo {
        QString downloadName;
        QString version;
    };

    ContentsDownloader();

    /// Takes the course's list of packs. True if all of them are installed.
    bool Init(ContentsType contentsType);
    void Run(const QByteArray& userGUID, ContentsType contentsType, bool isCreateRoom);
    static bool IsCachedFile(const DownloadInfo& pack);

    bool IsDownloading() const { return m_isDownloading; }
    /// The index of the pack in progress.
    int DownloadCount() const { return m_packIndex; }

    /// For onFinishedUnZip(): moves on to the friend's room or to home.
    void OnFinishedUnZip();

signals:
    void onFinishedUnZip();
    void onDownloadDelegate();

private:
    Routine install();

    QList<DownloadInfo> m_packs;
    QByteArray m_userGUID;
    ContentsType m_contentsType{};
    bool m_isCreateRoom = false;
    bool m_isDownloading = false;
    int m_packIndex = 0;
    Routine m_run;
};
