#include "speech/conversation/ConversationPopup.h"

#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"

void ConversationPopup::InitInstance() {
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
}

void ConversationPopup::OnDestroy() {
    m_lines.stop();
    if (m_restoresMusic)
        SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn);
}

void ConversationPopup::stayOnBackKey() {
    const Callback<> onBack{static_cast<PopupBaseImpl*>(this), &PopupBaseImpl::OnClickClose};
    AndroidBackButton::RemoveAction(onBack);
    AndroidBackButton::PushCloseInfo(onBack);
}

bool ConversationPopup::stopsPlayingInstead() {
    if (!m_lines.IsPlayDialog())
        return false;
    m_lines.stop();
    stayOnBackKey();
    return true;
}
