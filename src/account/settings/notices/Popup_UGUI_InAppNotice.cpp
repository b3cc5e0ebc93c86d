#include "account/settings/notices/Popup_UGUI_InAppNotice.h"

#include "account/settings/notices/NoticeControl.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/Device.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/WebPageManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

namespace {

constexpr int DaysHidden = 1;
constexpr int DaysHiddenAfterJoining = 365;

} // namespace

void Popup_UGUI_InAppNotice::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_UGUI_InAppNotice::Init(const Notices& noticeInfos) {
    m_NoticeInfos = noticeInfos;
    m_CurrentIndex = -1;
    Next();
}

void Popup_UGUI_InAppNotice::Next() {
    ++m_CurrentIndex;
    const auto& info = notice();
    m_LinkURL = LinkURL::fromNotice(info.subType, info.subInfo);
    // The premium pages are no screens that a notice opens: their links offer no button that would do nothing.
    if (m_LinkURL &&
        (m_LinkURL->LinkType == LinkURL::Type::PremiumWebView || m_LinkURL->LinkType == LinkURL::Type::PremiumShop))
        m_LinkURL.reset();
    m_IsJoinedEvent = false;

    m_title = *info.title;
    m_message = *info.message;
    m_imageUrl = *info.type == "Image" ? AppConfig::Instance().IPAdressDownload + *info.imageURL : QString();
    const QString detailKey = info.detailBtnStringKey->isEmpty() ? QString("330") : *info.detailBtnStringKey;
    m_detailText = m_LinkURL ? StringTable::GetString(detailKey) : QString();
    m_isNotToday = !NoticeControl::CheckShow(info.index);
    emit changed();
    log("Event_BannerInApp_Open_{0}");
}

void Popup_UGUI_InAppNotice::OnClickConfirm() {
    if (m_isNotToday || m_IsJoinedEvent)
        UtilPlayerPrefs::UpdateNotices(*notice().index, m_IsJoinedEvent ? DaysHiddenAfterJoining : DaysHidden);
    if (m_CurrentIndex + 1 < m_NoticeInfos.size())
        Next();
    else
        close();
}

void Popup_UGUI_InAppNotice::OnClickDetail() {
    if (!m_LinkURL)
        return;
    const QString url = m_LinkURL->URL;
    switch (m_LinkURL->LinkType) {
    case LinkURL::Type::Web: SafeBrowsing::LaunchURL(url); break;
    case LinkURL::Type::Store: Device::Instance().openUrl(url); break;
    case LinkURL::Type::Scene:
        if (const auto contents = MyAccount::ContentsInfo())
            contents->contentsNoticeFlag = 0;
        LoadLevelController::LoadLevelNoticeQuick(url);
        break;
    case LinkURL::Type::Tutoring: joinTutoring(); break;
    case LinkURL::Type::ServerReqeust:
        Popup_ToastMessage::showString("completejoinevent");
        Packet::Etc::NoticeConfirmNtf(url);
        m_IsJoinedEvent = true;
        break;
    default: break;
    }
    log("Event_BannerInApp_Btn_Click_{0}");
}

void Popup_UGUI_InAppNotice::joinTutoring() {
    const auto enter = [](const std::shared_ptr<ThPacket::Etc::TutoringParticipationCheckAck>& ack) {
        if (*ack->alreadyParticipated)
            Popup_ToastMessage::showString("ui_text_tutoring_already_participated");
        else
            SafeBrowsing::LaunchURL(ack->url);
    };
    Packet::Etc::TutoringParticipationCheckReq(static_cast<int>(*notice().index), {this, enter});
}

void Popup_UGUI_InAppNotice::log(const QString& eventPattern) const {
    if (!*notice().needEventLog)
        return;
    const QString event = format(eventPattern, *notice().index);
    auto& analytics = AnalyticsManager::Instance();
    analytics.logUserAction(event, {{"Url", m_LinkURL ? m_LinkURL->URL : "none"}});
    analytics.SetUserProperty(event, "TRUE", false);
}
