/*
 * Turns taps on the sign-up screen into a platform login, the e-mail form or the list for existing
 * accounts. The providers are taken once, in InitInstance(), and QML reads them as a constant, so
 * the index of a tap refers to the same m_providers that the rows were built from.
 */
#include "account/signin/Popup_Login.h"

#include "account/signin/LoginManager.h"
#include "account/signin/Popup_CreateEmailAccount.h"
#include "account/signin/Popup_LogInList.h"
#include "account/signin/SignInProviders.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/WebPageManager.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

namespace {

void logButton(const QString& buttonType) {
    AnalyticsManager::Instance().logUserAction("start_account_creation", {{"ButtonType", buttonType}});
}

} // namespace

void Popup_Login::InitInstance() {
    m_providers = offeredProviders();
    SoundController::Instance().PlaySoundBGM(BGMType::Login_Test_B);
    Popup_CreateEmailAccount::Delete();
}

QVariantList Popup_Login::providers() const {
    QVariantList entries;
    for (const LoginType provider : m_providers) {
        // Line goes by a text of its own on this screen. The other names come from providerName(),
        // as they do in Popup_LogInList.
        const QString name = provider == LoginType::Line ? StringTable::GetString("naverline") : providerName(provider);
        entries << QVariantMap{{"id", enumName(provider)},
                               {"name", name},
                               {"description", format(StringTable::GetString("sign_up_with_logintype"), name)}};
    }
    return entries;
}

bool Popup_Login::isCreateEmailShown() {
    return isDevelopmentServer();
}

bool Popup_Login::isPolicyShown() {
    return AppConfig::Instance().CountryType == CountryType::Korea;
}

void Popup_Login::ToggleValueChanged(int index) {
    // std::exchange stores the new index and gives back the old one, so one comparison tells
    // whether the row was selected already. From 0, a tap on row 1 stores 1 and only selects;
    // another tap on it finds 1 and goes on to the login.
    if (std::exchange(m_selected, index) != index) {
        emit selectedChanged();
        return;
    }
    LoginManager::Instance().LoginByPlatform(m_providers.value(index), true, true);
    logButton("Login");
}

void Popup_Login::OnClickCreateAccount() {
    // The callback is tied to LoginManager rather than to this popup, since it runs only later,
    // when the form has made the account.
    PopupCreator::CreatePopup<Popup_CreateEmailAccount>()->Init(
        Popup_CreateEmailAccount::Type::Generate, {&LoginManager::Instance(), &LoginManager::loginWithEmail});
}

void Popup_Login::OnClickLogin() {
    // The list waits for the server's answer, while this popup closes without waiting for it.
    Popup_LogInList::Create(LoginType::None);
    close();
    logButton("AlreadyAccount");
}

void Popup_Login::OnClickPolicy_1() {
    WebPageManager::OpenPrivacy();
    AnalyticsManager::Instance().LogEvent("Policy_1");
    logButton("Policy_1");
}

void Popup_Login::OnClickPolicy_2() {
    WebPageManager::OpenTerms();
    AnalyticsManager::Instance().LogEvent("Policy_2");
    logButton("Policy_2");
}
