/*
 * Downloads the sync file and decides from it whether the game may go on. A download ends in one
 * of two ways, an answer or the deadline, and each stops the other. A usable file leads to a
 * forced update, a maintenance notice, an optional update or straight to the stored callback;
 * anything else leads to a retry box, which starts the download again.
 */
#include "app/opening/VersionController.h"

#include "app/opening/Popup_UGUI_Maintenance.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/UtilApp.h"
#include "core/UtilString.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "model/VersionInfo.h"
#include "protocol/Common.h"
#include "protocol/UtilAppProtocol.h"
#include "services/APIKeyInfo.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include <QJsonDocument>
#include <QJsonObject>

using BoxType = Popup_UGUI_MessageBox::Type;

namespace {

constexpr auto SyncFilePath = "Version/SyncInfo_v3.json";
constexpr double SyncTimeout = 20;

void openStoreAndQuit() {
    Device::Instance().openUrl(UtilString::GetAppStoreUrl());
    Device::Instance().quit();
}

void demandUpdate() {
    QString description;
    if (UtilApp::GetStoreType() == StoreType::GooglePlay)
        description = VersionInfo::Instance().appConfig.writeToLine(StringTable::GetString("noti_31010"));
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_11008"), StringTable::GetString("noti_21008"), description, BoxType::Confirm,
              false);
    box->confirmOnEveryExit();
    box->OnYesCallBack = {box, &openStoreAndQuit};
}

} // namespace

bool VersionController::IsBasicAppStoreUrl(const QString& storeUrl) {
    const QString storeId = APIKeyInfo::GetKey(APIName::iOS_App_ID);
    // Every string contains the empty one, so without the check for an empty store ID any address
    // would count as the app's own.
    const bool namesApp =
        storeUrl.contains(UtilApp::packageName()) || (!storeId.isEmpty() && storeUrl.contains(storeId));
    return AppConfig::Instance().AppType == LanguageType::English && namesApp;
}

void VersionController::check(Callback<> onPassed) {
    // Stored rather than passed along, since it must outlast any number of retries.
    m_onPassed = std::move(onPassed);
    SyncInfoDownload();
}

void VersionController::SyncInfoDownload() {
    HttpCall call =
        Http::get(AppConfig::Instance().IPAdressDownload + SyncFilePath, {this, &VersionController::onDownloaded});
    // An answer after 5 seconds stops this timer; with none after 20, the call is cancelled first,
    // so that a late answer cannot act behind the retry box.
    m_deadline = after(this, SyncTimeout, [this, call]() mutable {
        call.cancel();
        offerRetry();
    });
}

void VersionController::onDownloaded(const HttpResponse& response) {
    m_deadline.stop();
    // A body that is not JSON gives an empty object, so a failed download and a broken file go
    // through the same test.
    const QJsonObject file = QJsonDocument::fromJson(response.body).object();
    if (!VersionInfo::isUsable(file)) {
        offerRetry();
        return;
    }
    // The branches below consult VersionInfo::Instance(), so the reading has to come first.
    VersionInfo::read(file);

    using Update = VersionInfo::Update;
    const Update update = VersionInfo::updateFor(VersionInfo::localVersion(), VersionInfo::storeVersion(file));
    const QJsonValue notice = file["serverInspectionNotice"];
    // The order sets the priority: a forced update hides a maintenance notice, and maintenance
    // hides an optional update. A file without the notice counts as no maintenance, since a
    // missing value reads as false.
    if (update == Update::Forced)
        demandUpdate();
    else if (notice["inProgress"].toBool())
        Popup_UGUI_Maintenance::Create(notice["urgent"].toBool(), notice["message"].toString());
    else if (update == Update::Optional && !VersionInfo::Instance().inProgressReview)
        offerUpdate();
    else
        m_onPassed();
}

void VersionController::offerRetry() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_21015"), {}, BoxType::Confirm);
    box->confirmOnEveryExit();
    box->OnYesCallBack = {this, [this] {
                              Popup_ToastMessage::Delete();
                              SyncInfoDownload();
                          }};
}

void VersionController::offerUpdate() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_13024"), StringTable::GetString("noti_23024"), {}, BoxType::Choice, false);
    box->OnYesCallBack = {this, &openStoreAndQuit};
    // Declining goes on just as if there were no update.
    box->OnNoCallBack = m_onPassed;
}
