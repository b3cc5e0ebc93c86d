/*
 * Shows a text for a while: Init stores it and starts a routine that asks the view to fade in,
 * waits, asks it to fade out and closes the popup.
 */
#include "ui/dialogs/Popup_ToastMessage.h"

#include "core/Format.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

namespace {
constexpr double AppearTime = 0.2;
constexpr double DisappearTime = 0.15;
} // namespace

Popup_ToastMessage* Popup_ToastMessage::Create() {
    return PopupCreator::CreatePopup<Popup_ToastMessage>();
}

void Popup_ToastMessage::InitInstance() {
    // The check for already being in front keeps its own move forward from leading to another.
    connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, this, [this] {
        if (PopupBaseManager::FrontPopup() != this)
            ToFront();
    });
}

void Popup_ToastMessage::Init(const QString& message, bool isStringTableKey, double duration) {
    m_message = isStringTableKey ? StringTable::GetString(message) : message;
    emit changed();
    // An earlier run still waiting would close the popup in the middle of the new text.
    m_fade.stop();
    m_fade = fade(duration);
}

void Popup_ToastMessage::Init(const QString& message, const QVariantList& messageArgs) {
    Init(messageArgs.isEmpty() ? message : format(message, messageArgs), false);
}

Routine Popup_ToastMessage::fade(double duration) {
    emit fadeRequested(0, 1, qRound(AppearTime * 1000));
    // With the default 1.5, the fade out starts after 1.7 seconds and the popup closes at 1.85.
    co_await seconds(AppearTime + duration);
    emit fadeRequested(1, 0, qRound(DisappearTime * 1000));
    co_await seconds(DisappearTime);
    OnClickClose();
}
