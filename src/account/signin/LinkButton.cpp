/*
 * Ties a button to the links that LoginManager keeps: a click starts a link there, and
 * linksChanged makes the view read the button's state again. The e-mail button goes through its
 * own form, which completes the link through a callback.
 */
#include "account/signin/LinkButton.h"

#include "account/signin/LoginManager.h"
#include "account/signin/Popup_CreateEmailAccount.h"
#include "account/signin/SignInProviders.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

LinkButton::LinkButton(LoginType type, QObject* parent) : QObject(parent), m_type(type) {
    connect(&LoginManager::Instance(), &LoginManager::linksChanged, this, &LinkButton::changed);
}

void LinkButton::OnClickLink() {
    auto& manager = LoginManager::Instance();
    // This has to come first: it turns on link mode and remembers the current LoginType, which
    // LoginByPlatform overwrites and cancelLink restores.
    manager.beginLink({this, &LinkButton::ConnectingCompleted});
    manager.LoginByPlatform(m_type, false, false);
}

QString LinkButton::provider() const {
    return enumName(m_type);
}

QString LinkButton::name() const {
    return providerName(m_type);
}

bool LinkButton::isOffered() const {
    return m_type == LoginType::Email || SignInProviders::get().isOffered(m_type);
}

bool LinkButton::isLinked() const {
    // The manager is destroyed when a session ends, and a button may still be read after that; it
    // then counts as not linked.
    return LoginManager::Exists() && LoginManager::Instance().isLinked(m_type);
}

bool LinkButton::isMarkShown() const {
    // The e-mail button must stay clickable once linked, since it then leads to the password form.
    return isLinked() && m_type != LoginType::Email;
}

QString LinkButton::caption() const {
    if (m_type == LoginType::Email || m_type == LoginType::Apple)
        return StringTable::GetString(isLinked() ? 3696 : 3697);
    return StringTable::GetString("setting_msg_account_link_event");
}

void LinkButton::ConnectingCompleted() {
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString(3696), StringTable::GetString("linkaccountcomplete"),
                                          StringTable::GetString("attendancebonus_3"),
                                          Popup_UGUI_MessageBox::Type::Confirm, false);
}

LoginEmailButtonController::LoginEmailButtonController(QObject* parent) : LinkButton(LoginType::Email, parent) {}

void LoginEmailButtonController::OnClickLink() {
    auto* popup = PopupCreator::CreatePopup<Popup_CreateEmailAccount>();
    if (isLinked()) {
        popup->Init(Popup_CreateEmailAccount::Type::Confirm);
        return;
    }
    auto& manager = LoginManager::Instance();
    // The toast is shown only when the form's callback below reaches completeLink, which also ends
    // link mode.
    manager.beginLink({this, [] { Popup_ToastMessage::showString("linkaccountcomplete"); }});
    popup->Init(Popup_CreateEmailAccount::Type::AccountLinking, {&manager, [&manager] { manager.completeLink(); }});
}
