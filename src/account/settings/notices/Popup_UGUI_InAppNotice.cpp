/*
 * Steps through a list of notices and copies the current one into the properties that the screen
 * shows. Init starts just before the first entry and Next moves onto it; confirming or closing
 * stores how long the notice stays hidden, then moves on or ends the popup. The link is parsed
 * once for each notice, and followerOf turns it into an action, so the same test decides whether
 * the button has a text and whether a tap does something.
 */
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
    // Next adds one before it reads, so -1 makes entry 0 the first one shown.
    m_CurrentIndex = -1;
    Next();
}

// The caller makes sure that another entry exists, since notice() indexes the list without a
// check.
void Popup_UGUI_InAppNotice::Next() {
    ++m_CurrentIndex;
    const auto& info = notice();
    m_LinkURL = LinkURL::fromNotice(info.subType, info.subInfo);
    // Without this reset, joining one event would also hide the notice after it for 365 days.
    m_IsJoinedEvent = false;

    m_title = *info.title;
    m_message = *info.message;
    m_imageUrl = *info.type == "Image" ? AppConfig::Instance().IPAdressDownload + *info.imageURL : QString();
    // A notice that names no text of its own for the button takes the one under this key.
    const QString detailKey = info.detailBtnStringKey->isEmpty() ? QString("330") : *info.detailBtnStringKey;
    // A link that leads nowhere offers no button that would do nothing.
    m_detailText = m_LinkURL && followerOf(*m_LinkURL) ? StringTable::GetString(detailKey) : QString();
    m_isNotToday = !NoticeControl::CheckShow(info.index);
    emit changed();
    // Has to follow the parsing above, because log reports the link's address.
    log("Event_BannerInApp_Open_{0}");
}

void Popup_UGUI_InAppNotice::OnClickConfirm() {
    // A notice that the list shows hidden already keeps its day: one whose event was joined stays away for longer than
    // today, and the box ticked again would bring it back tomorrow.
    if (m_IsJoinedEvent)
        UtilPlayerPrefs::UpdateNotices(*notice().index, DaysHiddenAfterJoining);
    else if (m_isNotToday && !UtilPlayerPrefs::isNoticeHidden(*notice().index))
        UtilPlayerPrefs::UpdateNotices(*notice().index, DaysHidden);
    // With three notices, index 1 still moves on, as 2 is less than 3, while index 2 closes the
    // popup.
    if (m_CurrentIndex + 1 < m_NoticeInfos.size())
        Next();
    else
        close();
}

void Popup_UGUI_InAppNotice::OnClickDetail() {
    const std::function<void()> follow = m_LinkURL ? followerOf(*m_LinkURL) : nullptr;
    if (!follow)
        return;
    follow();
    log("Event_BannerInApp_Btn_Click_{0}");
}

std::function<void()> Popup_UGUI_InAppNotice::followerOf(const LinkURL& link) {
    const QString url = link.URL;
    switch (link.LinkType) {
    case LinkURL::Type::Web:
        // No browser opens an address that is no web page's.
        if (!UrlExtension::isWebAddress(url))
            return nullptr;
        return [url] { SafeBrowsing::LaunchURL(url); };
    case LinkURL::Type::Store: return [url] { Device::Instance().openUrl(url); };
    case LinkURL::Type::Scene:
        return [url] {
            // The jump happens with or without contents info; only the flags need it.
            if (const auto contents = MyAccount::ContentsInfo())
                contents->contentsNoticeFlag = 0;
            LoadLevelController::LoadLevelNoticeQuick(url);
        };
    case LinkURL::Type::Tutoring: return [this] { joinTutoring(); };
    case LinkURL::Type::ServerReqeust:
        return [this, url] {
            Popup_ToastMessage::showString("completejoinevent");
            Packet::Etc::NoticeConfirmNtf(url);
            // Hides nothing yet: OnClickConfirm reads it and then stores 365 days in place of 1,
            // whether or not the box is ticked.
            m_IsJoinedEvent = true;
        };
    // The premium pages are no screens that a notice opens.
    case LinkURL::Type::PremiumWebView:
    case LinkURL::Type::PremiumShop: return nullptr;
    }
    return nullptr;
}

// The page's address comes with the server's answer, so nothing opens before that, and a learner
// who has already taken part gets only a toast.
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
    // The index fills the placeholder, so notice 12 is logged as Event_BannerInApp_Open_12 when it
    // opens.
    const QString event = format(eventPattern, *notice().index);
    auto& analytics = AnalyticsManager::Instance();
    analytics.logUserAction(event, {{"Url", m_LinkURL ? m_LinkURL->URL : "none"}});
    analytics.SetUserProperty(event, "TRUE", false);
}
