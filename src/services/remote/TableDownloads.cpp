/*
 * Two coroutines fetch files from the edition's cloud folder and show the outcome in the flag that
 * says whether the tables are read. LoadVersion() only checks the version note, while
 * LoadResource() brings the bundle into the file cache. On failure neither raises the flag, and an
 * event goes to the analytics instead.
 */
#include "services/remote/TableDownloads.h"

#include "content/FileCache.h"
#include "content/WebRequest.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// A development connection has a folder of its own, the edition's name with "_Dev" added, so the
// two sets of files stay apart.
QString addressOf(const QString& file) {
    const bool isDev = AppConfig::Instance().ConnectType == PacketConst::ConnectType::Dev;
    const QString folder = AppConfig::editionFolder(LanguageType::English) + (isDev ? "_Dev" : "");
    return TableManager::cloudAddress(folder + "/DownloadResource/" + file);
}

} // namespace

Routine TableManager::LoadVersion(const QObject* /*owner*/) {
    WebRequest request(addressOf("VersionNote.txt"));
    co_await request.completion();
    bool isNumber = false;
    // Only whether the note parses matters, and the number is dropped: "12" passes, "v12" does
    // not.
    request.body().trimmed().toUInt(&isNumber);
    if (!request.isSuccess())
        DownloadError("Error Version Download");
    else if (!isNumber)
        DownloadError("Error Parsing Version Download");
    else
        SetCompleteReadTables(true);
}

Routine TableManager::LoadResource(const QObject* /*owner*/, quint32 version) {
    // Lowered before anything else, so that it stays down if the download or the save fails.
    SetCompleteReadTables(false);
    const QString address = addressOf("table_android");
    const QString cachePath = UtilHelper::MakeCachedPathFromURL(address);
    // The file is looked up together with its version; one already cached for this version needs
    // no request.
    if (!UtilDownload::IsCachedFile(cachePath, QString::number(version))) {
        WebRequest request(address);
        co_await request.completion();
        if (!request.isSuccess() ||
            !UtilDownload::SaveCacheDownloadAsset(request.body(), cachePath, QString::number(version))) {
            DownloadError("Error Resources Download");
            co_return;
        }
    }
    SetCompleteReadTables(true);
}

void TableManager::DownloadError(const QString& text) {
    AnalyticsManager::Instance().LogEvent(text, false, false, true, true);
}
