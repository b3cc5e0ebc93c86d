/*
 * Shows the ways to sign in to an account that exists already. Create() sends the request first,
 * and the popup is made in the callback, which hands Init() the types used before. Init() fills
 * both lists behind the rows. A tap comes back as an index into m_providers, so the rows must keep
 * that list's order.
 */
#include "account/signin/Popup_LogInList.h"

#include "account/signin/LoginManager.h"
#include "account/signin/Popup_CreateEmailAccount.h"
#include "account/signin/Popup_Login.h"
#include "account/signin/SignInProviders.h"
#include "core/Format.h"
#include "operations/Login.h"
#include "protocol/Login.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"
#include "ui/theme/ColorManager.h"

void Popup_LogInList::Create(LoginType type) {
    // The caller's type joins the server's list. LoginType::None, which Popup_Login passes,
    // matches no row and so marks nothing.
    const auto open = [type](const std::shared_ptr<ThPacket::Login::LoginTypesWithDeviceIDAck>& ack) {
        PopupCreator::CreatePopup<Popup_LogInList>()->Init(*ack->loginTypes + QList{type});
    };
    // Tied to LoginManager, since the popup does not exist yet.
    Packet::Login::LoginTypesWithDeviceIDReq({&LoginManager::Instance(), open});
}

void Popup_LogInList::InitInstance() {
    top()->Init(true, false, true)->RemoveBackgroundCallBack();
}

void Popup_LogInList::Init(const QList<LoginType>& usedBefore) {
    // offeredProviders() leaves e-mail out, so it is added here and becomes the last row.
    m_providers = offeredProviders() << LoginType::Email;
    m_usedBefore = usedBefore;
    emit changed();
}

QVariantList Popup_LogInList::providers() const {
    QVariantList entries;
    for (const LoginType provider : m_providers) {
        const QString caption = format(StringTable::GetString("sign_in_with_logintype"), providerName(provider));
        entries << QVariantMap{
            {"id", enumName(provider)}, {"caption", caption}, {"used", m_usedBefore.contains(provider)}};
    }
    return entries;
}

QColor Popup_LogInList::usedColor() {
    return ColorManager::Color(ColorType::Col_Orange);
}

void Popup_LogInList::OnClickProvider(int index) {
    // For an index out of range, value() gives a default LoginType instead of reading past the
    // end.
    const LoginType provider = m_providers.value(index);
    if (provider == LoginType::Email)
        PopupCreator::CreatePopup<Popup_CreateEmailAccount>()->Init(Popup_CreateEmailAccount::Type::Login);
    else
        LoginManager::Instance().LoginByPlatform(provider, true, false);
}

void Popup_LogInList::OnClickForgotten() {
    PopupCreator::CreatePopup<Popup_CreateEmailAccount>()->SetForgetPassword();
}

void Popup_LogInList::OnClickClose() {
    // Popup_Login::OnClickLogin() closes that popup on the way here, so the way back has to create
    // it.
    close();
    PopupCreator::CreatePopup<Popup_Login>();
}
