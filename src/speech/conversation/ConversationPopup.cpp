/*
 * Fades the music out on opening and back in on destruction, unless a subclass has cleared
 * m_restoresMusic, and lets a close that comes during playback merely stop it.
 */
#include "speech/conversation/ConversationPopup.h"

#include "ui/sound/SoundController.h"

void ConversationPopup::InitInstance() {
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
}

void ConversationPopup::OnDestroy() {
    m_lines.stop();
    if (m_restoresMusic)
        SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn);
}

bool ConversationPopup::stopsPlayingInstead() {
    if (!m_lines.IsPlayDialog())
        return false;
    m_lines.stop();
    keepBackKey();
    return true;
}
