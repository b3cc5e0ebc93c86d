/*
 * One popup serves six modes: signing in, creating an account, linking one, confirming the
 * password, resetting it and asking for a temporary one. Init() or SetPasswordReset() sets the
 * mode in m_Type and empties the inputs; the OnChange methods then keep the inputs and their two
 * flags current, IsCompleted() judges them, and OnClickOK() starts the mode's action. A confirmed
 * password turns the same popup into the reset form. Requests carry the password as its MD5
 * digest, while m_onOK and loginWithEmail() receive it as typed.
 */
#include "account/signin/Popup_CreateEmailAccount.h"

#include "account/signin/LoginManager.h"
#include "core/Util.h"
#include "engine/UtilPlayerPrefs.h"
#include "operations/Login.h"
#include "operations/User.h"
#include "protocol/Login.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

#include <QRegularExpression>

namespace {

constexpr int MinPasswordLength = 8;
constexpr int MaxPasswordLength = 20;
constexpr int MinCharacterClasses = 2;

void showPasswordRules() {
    Popup_ToastMessage::showString("create_incorrect_password");
}

/// How many of letters, digits and punctuation the password uses.
int countCharacterClasses(const QString& password) {
    // Only ASCII counts: "abcdefg1" scores 2, while a letter such as é belongs to none of the
    // three classes.
    static const QRegularExpression letter("[A-Za-z]");
    static const QRegularExpression digit("[0-9]");
    static const QRegularExpression punctuation("[[:punct:]]");
    return int{password.contains(letter)} + int{password.contains(digit)} + int{password.contains(punctuation)};
}

} // namespace

void Popup_CreateEmailAccount::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_CreateEmailAccount::OnDestroy() {
    // The link is abandoned with the popup. Every return to the title destroys LoginManager, so
    // its existence is tested before Instance() is used.
    if (m_Type == Type::AccountLinking && LoginManager::Exists())
        LoginManager::Instance().cancelLink();
}

void Popup_CreateEmailAccount::Init(Type type, OnOK callback) {
    m_Type = type;
    // Without a new callback the earlier one stays, whereas SetPasswordReset() always replaces it.
    if (callback)
        m_onOK = std::move(callback);
    // Must come before the request below, or it could wipe the address that the answer fills in.
    clearInputs();

    if (type == Type::Confirm) {
        Packet::Login::EmailAddressReq({this, [this](const auto& ack) { OnChangeAddress(ack->email); }});
    }
}

void Popup_CreateEmailAccount::SetPasswordReset(const QString& id, OnOK callback) {
    // A copy is needed: confirmPassword() passes m_address itself as `id`, and clearInputs()
    // empties it before it is used. Only a null `id` falls back to the address already held; an
    // empty one that is not null is taken as given.
    const QString address = id.isNull() ? m_address : id;
    m_Type = Type::Reset;
    m_onOK = std::move(callback);
    clearInputs();
    OnChangeAddress(address);
}

void Popup_CreateEmailAccount::clearInputs() {
    m_address.clear();
    m_password.clear();
    m_confirmation.clear();
    m_hasValidLength = m_isConfirmed = false;
    emit changed();
}

bool Popup_CreateEmailAccount::IsValidEmail(const QString& email) {
    static const QString quotedName = R"("(?:[^"\r\\]|\\["\r\\])*")";
    static const QString plainName = R"((?:[-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)";
    static const QString domain = R"([a-z0-9][\w.-]*[a-z0-9]\.[a-z][a-z.]*[a-z])";
    // The name is either quoted or plain, and the lookarounds keep dots from standing first, last
    // or twice in a row in a plain one: "a.b" passes before the @, "a..b" and "a." do not. `\A`
    // and `\z` make the whole text match, so even a trailing line break is refused.
    static const QRegularExpression pattern(R"(\A(?!\.)(?:)" + quotedName + '|' + plainName + R"()(?<!\.)@)" + domain +
                                                R"(\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(email).hasMatch();
}

bool Popup_CreateEmailAccount::IsCompleted() const {
    switch (m_Type) {
    case Type::Login: return !m_address.isEmpty() && !m_password.isEmpty();
    case Type::Confirm: return !m_password.isEmpty();
    case Type::ForgetPassword: return !m_address.isEmpty();
    // Generate, AccountLinking and Reset, the modes in which a password is chosen. The form of the
    // address is not judged here; createAccount() does that on OK.
    default: return !m_address.isEmpty() && m_hasValidLength && m_isConfirmed;
    }
}

// The rules on length, character classes and confirmation apply only in these modes. An existing
// password typed for Login or Confirm is taken as it is, neither cut nor judged.
bool Popup_CreateEmailAccount::choosesPassword() const {
    return m_Type == Type::Generate || m_Type == Type::AccountLinking || m_Type == Type::Reset;
}

QString Popup_CreateEmailAccount::title() const {
    switch (m_Type) {
    case Type::Login: return StringTable::GetString("login");
    case Type::Generate: return StringTable::GetString("signup");
    case Type::Reset: return StringTable::GetString("reset_password");
    case Type::Confirm: return StringTable::GetString("confirm_password");
    case Type::ForgetPassword: return StringTable::GetString("forget_password");
    case Type::AccountLinking: return StringTable::GetString("ui_text_link_account");
    }
    return {};
}

QString Popup_CreateEmailAccount::topNotice() const {
    switch (m_Type) {
    case Type::Confirm: return StringTable::GetString("login_top_info_2");
    case Type::ForgetPassword: return StringTable::GetString("login_top_info_3");
    default: return StringTable::GetString("login_top_info_1");
    }
}

QString Popup_CreateEmailAccount::bottomInfo() const {
    switch (m_Type) {
    case Type::Login: return {};
    case Type::Generate: return StringTable::GetString("login_bottom_info_1");
    case Type::AccountLinking: return StringTable::GetString("create_incorrect_password");
    case Type::ForgetPassword: return StringTable::GetString("forget_password_info");
    default: return StringTable::GetString("login_bottom_info_2");
    }
}

void Popup_CreateEmailAccount::OnChangeAddress(const QString& text) {
    m_address = text;
    emit changed();
}

void Popup_CreateEmailAccount::OnChangePassword(const QString& text) {
    m_password = text;
    if (choosesPassword()) {
        const bool isTooLong = text.size() > MaxPasswordLength;
        m_password.truncate(MaxPasswordLength);
        checkConfirmation();
        // Set after checkConfirmation(), which may clear the flag, and measured on the text before
        // the cut. With 21 characters the first 20 are kept, yet the length counts as invalid
        // until a change brings 8 to 20.
        m_hasValidLength = text.size() >= MinPasswordLength && !isTooLong;
        if (isTooLong)
            showPasswordRules();
    }
    emit changed();
}

void Popup_CreateEmailAccount::OnChangeConfirm(const QString& text) {
    m_confirmation = text;
    if (choosesPassword())
        checkConfirmation();
    emit changed();
}

void Popup_CreateEmailAccount::checkConfirmation() {
    if (m_confirmation != m_password) {
        m_isConfirmed = false;
    } else if (!m_password.isEmpty()) {
        m_isConfirmed = countCharacterClasses(m_password) >= MinCharacterClasses;
        if (!m_isConfirmed) {
            // Only OnChangePassword() can set this flag again, so a password such as "abcdefgh",
            // with one class, has to be changed itself; retyping the confirmation does not help.
            m_hasValidLength = false;
            showPasswordRules();
        }
    }
}

bool Popup_CreateEmailAccount::OnSubmitPassword() {
    if (!choosesPassword())
        return false;
    if (m_password.size() < MinPasswordLength)
        showPasswordRules();
    return m_hasValidLength;
}

void Popup_CreateEmailAccount::OnClickOK() {
    // isClosing() keeps a second click during the closing from sending the request twice.
    if (!IsCompleted() || isClosing())
        return;
    switch (m_Type) {
    case Type::Login:
        close();
        // The inputs are read after close(), so the popup has to outlive that call.
        LoginManager::Instance().loginWithEmail(m_address, m_password);
        break;
    case Type::Generate:
    case Type::AccountLinking: createAccount(); break;
    case Type::Confirm: confirmPassword(); break;
    case Type::ForgetPassword: requestTemporaryPassword(); break;
    case Type::Reset: changePassword(); break;
    }
}

void Popup_CreateEmailAccount::createAccount() {
    if (!IsValidEmail(m_address)) {
        Popup_ToastMessage::showString("create_invalid_email");
        return;
    }
    Packet::Login::EmailUserCreateReq(m_address, Util::GetMd5Hash(m_password),
                                      LoginManager::Instance().IsLoginForLink(),
                                      {this, [this](const auto& ack) { onAccountCreated(*ack); }}, tellToWait());
}

void Popup_CreateEmailAccount::onAccountCreated(const ThPacket::Login::EmailUserCreateAck& ack) {
    using Result = ThPacket::PacketResult::EmailUserCreate;
    switch (*ack.result) {
    case Result::Success:
        LoginManager::Instance().SetLinkPlatform(LoginType::Email, true);
        m_onOK(m_address, m_password);
        close();
        return;
    // What was typed stays, so that only the address needs mending.
    case Result::ExistEmail: Popup_ToastMessage::showString("create_exist_email"); break;
    case Result::InvalidEmail: Popup_ToastMessage::showString("create_invalid_email"); break;
    case Result::NotReentry: Popup_ToastMessage::showString("create_notentry_email"); break;
    default: break;
    }
}

/// The server holds the password and says whether this is it, so that no copy of it need come here.
void Popup_CreateEmailAccount::confirmPassword() {
    const QString digest = Util::GetMd5Hash(m_password);
    const auto takeAnswer = [this, digest](const std::shared_ptr<ThPacket::Login::EmailAddressAck>& ack) {
        if (*ack->password == digest) {
            SetPasswordReset(m_address, {});
            return;
        }
        // Empties the password for another try and keeps the address. In Confirm mode this sets
        // off no password rules, so the message below is the only one.
        OnChangePassword({});
        Popup_ToastMessage::showString("create_invalid_password");
    };
    Packet::Login::EmailAddressReq(digest, {this, takeAnswer}, tellToWait());
}

void Popup_CreateEmailAccount::requestTemporaryPassword() {
    const auto takeAnswer = [this](const std::shared_ptr<ThPacket::Login::TempPasswordMailAck>& ack) {
        Popup_ToastMessage::show(
            StringTable::GetString(ack->sendSuccess ? "forget_password_check" : "login_fail_notexist"));
        if (ack->sendSuccess) // Otherwise the address stays, to be mended.
            close();
    };
    Packet::Login::TempPasswordMailReq(m_address, {this, takeAnswer}, tellToWait());
}

Callback<> Popup_CreateEmailAccount::tellToWait() {
    return {this, [] { LoginManager::TellToWait(); }};
}

void Popup_CreateEmailAccount::changePassword() {
    // The stored password must follow the server's even if the popup has been closed meanwhile.
    const auto onChanged = [popup = QPointer(this), address = m_address, password = m_password, onOK = m_onOK] {
        // LoginEmail() builds its token from this stored digest; with the old one left here, the
        // next sign-in by itself would send a password that no longer holds. The captured copies
        // keep the values that were submitted, whatever happens to the inputs meanwhile.
        UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::Password, Util::GetMd5Hash(password), true);
        Popup_ToastMessage::showString("reset_password_complete");
        onOK(address, password);
        // QPointer becomes null once the popup is deleted, so only a living one is closed.
        if (popup)
            popup->close();
    };
    Packet::User::ChangePasswordNtf(Util::GetMd5Hash(m_password), Callback<>::permanent(onChanged));
}
