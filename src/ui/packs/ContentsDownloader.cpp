/*
 * Installs a list of packs in a coroutine that looks at the current download once a frame. Init()
 * must come before Run(), because it fills the list that install() works through. A pause of the
 * engine stops the coroutine, and a resume starts it again from the first pack. Success is told by
 * a signal, failure by a toast.
 */
#include "ui/packs/ContentsDownloader.h"

#include "content/DownloadZip.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "tables/ContentsTable.h"
#include "tables/DownloadTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/packs/Popup_Downloader.h"
#include "ui/popup/PopupCreator.h"

#include <QScopeGuard>

ContentsDownloader::ContentsDownloader() {
    connect(&Engine::instance(), &Engine::paused, this, [this] { m_run.stop(); });
    connect(&Engine::instance(), &Engine::resumed, this, [this] {
        // The flag outlasts a stop, since only the end of install() clears it, and so marks a run
        // that was cut short.
        if (m_isDownloading && !m_run.isRunning())
            m_run = install();
    });
}

bool ContentsDownloader::Init(ContentsType contentsType) {
    m_packs.clear();
    if (const auto* packs = DownloadTable::GetDownloadList(ContentsTable::GetContentsTypeString(contentsType))) {
        for (const auto& pack : *packs)
            m_packs.append({pack.Name, pack.Version});
    }
    // With no list in the table this is true, as all_of is for an empty range.
    return std::ranges::all_of(m_packs, &IsCachedFile);
}

void ContentsDownloader::Run(const QByteArray& userGUID, ContentsType contentsType, bool isCreateRoom) {
    m_userGUID = userGUID;
    m_contentsType = contentsType;
    m_isCreateRoom = isCreateRoom;
    m_run.stop();
    m_run = install();
}

bool ContentsDownloader::IsCachedFile(const DownloadInfo& pack) {
    return DownloadZip::isInstalled(DownloadZip::DownloadURL(pack.downloadName), pack.version);
}

void ContentsDownloader::OnFinishedUnZip() {
    // Makes the connection serve once, so it must be made again before a later run can move on
    // from here.
    disconnect(this, &ContentsDownloader::onFinishedUnZip, this, &ContentsDownloader::OnFinishedUnZip);
    if (m_isCreateRoom)
        InstalledCourseEntry::get().openFriendRoom(m_userGUID, m_contentsType);
    else
        InstalledCourseEntry::get().goHome(m_contentsType);
    emit onDownloadDelegate();
}

Routine ContentsDownloader::install() {
    Device::Instance().setKeepScreenAwake(true);
    // The guard also runs if the coroutine is destroyed while it is suspended.
    const auto letScreenSleep = qScopeGuard([] { Device::Instance().setKeepScreenAwake(false); });
    m_isDownloading = true;
    // The popup may be gone by the time a frame has passed, so it is tested before each use.
    const QPointer popup = PopupCreator::CreatePopup<Popup_Downloader>();

    // A copy, because Init() may refill m_packs while this is suspended.
    const QList<DownloadInfo> packs = m_packs;
    bool isInstalled = true;
    for (int index = 0; isInstalled && index < packs.size(); ++index) {
        m_packIndex = index;
        if (popup)
            popup->SetDownloadMessage(index + 1);

        DownloadZip zip;
        bool hasEnded = false;
        connect(&zip, &DownloadZip::ended, this, [&hasEnded] { hasEnded = true; });
        // Failing to unpack removes the archive, so a second go fetches it: worth it for a copy damaged on disk, not
        // for one just fetched, which the server would hand out the same.
        for (int tries = 0; tries == 0 || (tries == 1 && !isInstalled && zip.isFromCache()); ++tries) {
            // Without this reset, a second try would skip its wait.
            hasEnded = false;
            zip.Init(packs[index].downloadName, packs[index].version);
            while (!hasEnded) {
                co_await nextFrame();
                if (popup)
                    popup->Run(zip.progress(), index, static_cast<int>(packs.size()));
            }
            co_await nextFrame(); // Lets the full bar be drawn before the unpacking holds the game up.
            // Unpacks only what has been downloaded; a failure here, after any second try, ends
            // the outer loop and leaves the remaining packs alone.
            isInstalled = zip.IsDownloaded() && zip.RunUnzip();
        }
    }

    // Cleared before the signal, so that its receivers find no download in progress.
    m_isDownloading = false;
    Popup_Downloader::Delete();
    if (isInstalled)
        emit onFinishedUnZip();
    else
        Popup_ToastMessage::showString("packs_failed");
}
