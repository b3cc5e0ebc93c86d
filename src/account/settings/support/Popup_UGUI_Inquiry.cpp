/*
 * Loads the inquiry page behind a spinner and hands over a mail that is already filled in. Both
 * outcomes of the page load meet in endLoading, which acts once and also runs as the popup is
 * destroyed. After a mail was handed over, the next return to the game shows a notice and closes
 * the popup.
 */
#include "account/settings/support/Popup_UGUI_Inquiry.h"

#include "account/signin/LoginManager.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/UtilString.h"
#include "engine/Device.h"
#include "model/MyAccount.h"
#include "model/VersionInfo.h"
#include "protocol/Common.h"
#include "protocol/UtilAppProtocol.h"
#include "services/device/NativeShareManager.h"
#include "services/device/ReturnToGame.h"
#include "services/web/WebPageManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

namespace {

constexpr int MailBodyText = 702;

QString mailBody() {
    const auto& config = AppConfig::Instance();
    const auto& device = Device::Instance();
    // The arguments fill the text's placeholders by position, so their order has to match the
    // string table's entry; the first one is left empty.
    return format(StringTable::GetString(MailBodyText), QString(""), MyAccount::NickName(),
                  "v" + UtilString::GetPacketVersion(), enumName(LoginManager::Instance().LoginType),
                  format("{0}; {1}", device.model(), device.operatingSystem()), Language::name(config.AppType),
                  Language::name(config.CountryType), enumName(UtilApp::GetStoreType()),
                  enumName(MyAccount::CurrentContentsType()));
}

} // namespace

void Popup_UGUI_Inquiry::InitInstance() {
    top()->Init(true, false, true);
    onReturnToGame(this, {this, &Popup_UGUI_Inquiry::onResumed});
    Popup_UGUI_Spinner::Create(true);
    m_page.OnLoaded = {this, [this] { endLoading(true); }};
    m_page.OnError = {this, [this] { endLoading(false); }};
    m_page.LoadURL(WebPageManager::inquiryAddress());
}

void Popup_UGUI_Inquiry::endLoading(bool isLoaded) {
    // The first call clears the flag. A later report, or OnDestroy after a finished load,
    // therefore cannot hide the page or delete a spinner that was put up since.
    if (!std::exchange(m_isLoading, false))
        return;
    m_page.SetVisibility(isLoaded);
    Popup_UGUI_Spinner::Delete();
    emit changed();
}

void Popup_UGUI_Inquiry::OnClickFAQ() {
    WebPageManager::OpenFAQ(WebPageManager::FAQType::FAQ);
}

void Popup_UGUI_Inquiry::OnClickInquiry() {
    // The result is kept so that onResumed can tell this return to the game from others; on false
    // the popup simply stays open.
    m_SendEmail = NativeShareManager::SendEmail(VersionInfo::Instance().appConfig.contactEmail,
                                                StringTable::GetString("inquiry_title"), mailBody());
}

void Popup_UGUI_Inquiry::onResumed() {
    if (!std::exchange(m_SendEmail, false))
        return;
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("inquiryinfo"), {},
                                          Popup_UGUI_MessageBox::Type::Confirm);
    close();
}
