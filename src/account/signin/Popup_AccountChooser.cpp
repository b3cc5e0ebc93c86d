/*
 * Answers sign-in requests with a person picked in a popup, and keeps the token made from that
 * pick. signIn() opens the popup only if no valid token is remembered; the pick passes through
 * finish() to a wrapper that may store the token, and then to the caller. verify() and signOut()
 * read and remove that same stored entry. Off a development server, signIn() and verify() both
 * answer with an empty credential.
 */
#include "account/signin/Popup_AccountChooser.h"

#include "engine/CredentialStore.h"
#include "ui/popup/PopupCreator.h"

namespace {

using Credential = SignInProviders::Credential;

QString sessionKey(LoginType provider) {
    return "ProviderSession_" + enumName(provider);
}

bool hasSession(LoginType provider) {
    return std::ranges::find(SignInProviders::WithSession, provider) != SignInProviders::WithSession.end();
}

// Only the token is stored, so the user id is empty here; it comes only with a fresh pick.
Credential remembered(LoginType provider) {
    return {.userId = {}, .token = CredentialStore::get(sessionKey(provider))};
}

} // namespace

void Popup_AccountChooser::Init(LoginType provider, SignInProviders::Answer answer) {
    m_provider = enumName(provider);
    m_providerName = ::providerName(provider);
    m_answer = std::move(answer);
    top()->Init(true, false, true);
    emit changed();
}

QStringList Popup_AccountChooser::people() {
    return {"Alex", "Bora", "Haru"};
}

void Popup_AccountChooser::OnClickPerson(const QString& person) {
    finish({.userId = person, .token = m_provider + ':' + person});
}

void Popup_AccountChooser::OnClickClose() {
    finish({});
}

void Popup_AccountChooser::finish(const Credential& credential) {
    closeImmediately();
    // m_answer is emptied before the call, so if the answer leads to another Init() on this popup,
    // the new callback is not wiped afterwards.
    std::exchange(m_answer, {})(credential);
}

bool ChooserSignInProviders::isOffered(LoginType) const {
    return isDevelopmentServer();
}

void ChooserSignInProviders::signIn(LoginType provider, const QStringList&, Answer answer) {
    // verify() serves both cases: it gives the empty credential if the provider is not offered,
    // and the remembered one otherwise.
    if (!isOffered(provider) || remembered(provider).isValid()) {
        verify(provider, answer);
        return;
    }
    const auto remember = [provider, answer](const Credential& credential) {
        // A provider without a session gets nothing stored, so its next signIn() asks again.
        if (credential.isValid() && hasSession(provider))
            CredentialStore::set(sessionKey(provider), credential.token);
        answer(credential);
    };
    PopupCreator::CreatePopup<Popup_AccountChooser>()->Init(provider, Answer::permanent(remember));
}

void ChooserSignInProviders::verify(LoginType provider, Answer answer) {
    answer(isOffered(provider) ? remembered(provider) : Credential());
}

void ChooserSignInProviders::signOut(LoginType provider) {
    CredentialStore::remove(sessionKey(provider));
}

void ChooserSignInProviders::appleCredentialState(const QString& userId, Callback<AppleCredentialState> answer) {
    // OnClickPerson() uses the person's name as the user id, so an id from this popup is found in
    // the list and any other is NotFound.
    const bool isKnown = Popup_AccountChooser::people().contains(userId);
    answer(isKnown ? AppleCredentialState::Authorized : AppleCredentialState::NotFound);
}
