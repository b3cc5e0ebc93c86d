/*
 * Fills the string, built-in and course tables and records how far that has got in one shared
 * object. What the device holds is read in one pass, after which the tables count as read. The
 * course table is asked of the server: the request clears its flag, and the answer either sets it
 * or opens the retry box, which repeats the request. Two further tables are fetched as CSV files
 * by coroutines that fall back on the built-in copy.
 */
#include "content/tables/TableManager.h"

#include "content/WebRequest.h"
#include "content/tables/StringTableManager.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/UtilPlayerPrefs.h"
#include "net/PacketFeedback.h"
#include "net/PacketSender.h"
#include "protocol/Etc.h"
#include "tables/ContentsTable.h"
#include "tables/aids/LearningAidTables.h"
#include "tables/progress/QuestTable.h"

#include <QUrl>

#include <optional>
#include <utility>

using ThPacket::Etc::TableDataAck;
using ThPacket::Etc::TableDataReq;

namespace {

/// What the built-in tables are chosen by: the interface language and the edition.
using TableChoice = std::pair<LanguageType, LanguageType>;

TableChoice currentChoice() {
    return {UtilPlayerPrefs::GetUILanguageType(), AppConfig::Instance().AppType};
}

struct TableProgress : NonMonoSingletonBase<TableProgress> {
    bool hasTables = false;
    bool hasCourses = false;
    std::optional<TableChoice> readFor; ///< Of the last reading of every table.
};

// After a failed reading `hasCourses` stays false, as ReadContentsTable() left it. The quests are
// made before it turns true, so whoever sees true finds both.
void applyCourses(const std::shared_ptr<TableDataAck>& answer) {
    if (!ContentsTable::addFromJson(answer->courseJson->toUtf8())) {
        PacketFeedback::get().openReconnectBox(Callback<>::permanent(TableManager::ReadContentsTable));
        return;
    }
    QuestTable::MakeQuizQuests(ContentsTable::GetContentsInfoList());
    TableProgress::Instance().hasCourses = true;
}

template <class Row>
Routine downloadTable(const QObject* /*owner*/, bool isFromTestFolder) {
    const QString folder = AppConfig::editionFolder(LanguageType::English) + (isFromTestFolder ? "_Dev" : "");
    WebRequest request(
        TableManager::cloudAddress(format("{0}/InsideData/Tutorial/{1}.csv", folder, Row::resourceName())));
    co_await request.completion();
    // A file that LoadCSV() refuses counts like a failed request: both end in LoadLocalData().
    if (!request.isSuccess() || !Row::LoadCSV(TableResource::decode(request.body()), true))
        Row::LoadLocalData();
}

} // namespace

void TableManager::ReadAllTables(bool refresh) {
    TableProgress::Instance().readFor = currentChoice();
    ReadLocalStringTables(refresh);
    readBuiltInTables();
    // With `refresh`, the server's strings may still be on their way at this point.
    SetCompleteReadTables(true);
}

void TableManager::ReadAllTablesUnlessCurrent() {
    // An empty `readFor` differs from every choice, so the first call reads.
    if (TableProgress::Instance().readFor != currentChoice())
        ReadAllTables(false);
}

void TableManager::ReadLocalStringTables(bool refresh) {
    StringTableManager::Init(UtilPlayerPrefs::GetUILanguageType(), LanguageType::English, refresh);
}

bool TableManager::IsCompleteReadTables() {
    return TableProgress::Instance().hasTables;
}

void TableManager::SetCompleteReadTables(bool isComplete) {
    TableProgress::Instance().hasTables = isComplete;
}

void TableManager::ReadContentsTable() {
    TableProgress::Instance().hasCourses = false;
    PacketSender::Send_1Frame(TableDataReq{}, Answer<TableDataAck>::permanent(applyCourses));
}

bool TableManager::IsCompleteReadContents() {
    return TableProgress::Instance().hasCourses;
}

Routine TableManager::GetPlacementLearningInfo(const QObject* owner) {
    // Only Dev takes the test folder here, while the bootcamp cards take it on every connection
    // but Real.
    return downloadTable<PlacementLearningTableInfo>(owner, AppConfig::Instance().ConnectType ==
                                                                PacketConst::ConnectType::Dev);
}

Routine TableManager::GetBootcampCardInfo(const QObject* owner) {
    return downloadTable<ExplanationTableInfo>(owner,
                                               AppConfig::Instance().ConnectType != PacketConst::ConnectType::Real);
}

QString TableManager::cloudAddress(const QString& path) {
    // The "../" leaves the last folder of the base, which must end in a slash: from /x/Edition/
    // the path A/b.csv gives /x/A/b.csv, but from /x/Edition it would give /A/b.csv.
    return QUrl(AppConfig::Instance().IPAdressDownload).resolved(QUrl("../" + path)).toString();
}
