/*
 * Fills the support page and opens what its buttons stand for: web pages, the inquiry popup, and
 * the coupon and invite code screens. Init decides which optional entries show, the community by
 * country at once and the invite code by a server answer that may come later. Most clicks also
 * report themselves through logAction.
 */
#include "account/settings/pages/SettingCSPage.h"

#include "account/settings/support/Popup_UGUI_Inquiry.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "operations/Quest.h"
#include "operations/StudyMember.h"
#include "protocol/StudyMember.h"
#include "services/ServiceAddress.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/LandingActionManager.h"
#include "services/web/WebPageManager.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

namespace {

// This text is a pattern and not a finished address: OnClickFacebook puts the site's service
// address into it.
constexpr int SocialPageAddress = 3351;

void logAction(const QString& name) {
    // The parameter has to be set before the event that carries it is logged.
    AnalyticsManager::Instance().SetLogEventParameter("Action_Name", name);
    AnalyticsManager::Instance().LogEvent("CS", true);
}

} // namespace

void SettingCSPage::Init() {
    m_isCommunityShown = AppConfig::Instance().CountryType == CountryType::Korea;
    // For any other account nothing is asked, and the invite code entry stays hidden.
    if (LandingActionManager::isNewAccount()) {
        const auto offerCode = [this](const std::shared_ptr<ThPacket::StudyMember::FriendInviteUsedDeviceIDAck>& ack) {
            // The entry shows only if this device has used no code. The signal below is needed
            // because Init has already sent its own by the time the answer comes.
            m_isRecommendedCodeShown = !*ack->used;
            emit changed();
        };
        Packet::StudyMember::FriendInviteUsedDeviceIDRequest({this, offerCode});
    }
    IsInit = true;
    emit changed();
}

void SettingCSPage::OnClickShowMailComposer() {
    PopupCreator::CreatePopup<Popup_UGUI_Inquiry>();
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_SettingsInquiryClick);
    logAction("Mail Composer");
}

void SettingCSPage::OnClickFAQ() {
    WebPageManager::OpenFAQ(WebPageManager::FAQType::FAQ);
}

void SettingCSPage::OnClickBlog() {
    WebPageManager::OpenBlog();
    logAction("Blog");
}

void SettingCSPage::OnClickFacebook() {
    SafeBrowsing::LaunchURL(format(StringTable::GetString(SocialPageAddress), serviceAddress("site")));
    logAction("Facebook");
}

void SettingCSPage::OnClickTerms() {
    WebPageManager::OpenTerms();
    logAction("Terms");
}

void SettingCSPage::OnClickPrivacy() {
    WebPageManager::OpenPrivacy();
    logAction("Privacy");
}

void SettingCSPage::OnClickPolicy() {
    WebPageManager::OpenPolicy();
    logAction("Policy");
}

void SettingCSPage::OnClickCoupon() {
    EventLanding::get().openCoupon({});
    logAction("Coupon");
}

void SettingCSPage::OnClickRecomendedCode() {
    EventLanding::get().openRecommendedCode();
    logAction("RecomendedCode");
}
