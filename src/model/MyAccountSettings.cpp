/*
 * Keeps the learner's word popup time and sound volumes. The popup time, music and native voice
 * live in the preferences, while the effect sound goes through SoundData. Each volume setter
 * stores first and then emits volumesChanged, so a listener that reads the volume back gets the
 * new one.
 */
#include "engine/UtilPlayerPrefs.h"
#include "engine/audio/SoundData.h"
#include "model/MyAccount.h"

namespace MyAccount {
namespace {

using Setting = UtilPlayerPrefs::Type;

constexpr float ShortestPopupWordTime = 0.2f;
constexpr float DefaultBgmVolume = 0.5f;
constexpr float DefaultVoiceVolume = 1;

} // namespace

bool IsPopupWord() {
    return GetPopupWordTime() > 0;
}

float GetPopupWordTime() {
    const float time = UtilPlayerPrefs::GetFloat(Setting::PopupWordTime, ShortestPopupWordTime);
    // Zero or less means no popup and passes unchanged, which IsPopupWord relies on; a positive
    // time is raised to the shortest, so a stored 0.1 reads as 0.2.
    return time <= 0 ? time : std::max(time, ShortestPopupWordTime);
}

void SetPopupWordTime(float time) {
    UtilPlayerPrefs::SetFloat(Setting::PopupWordTime, time);
}

float GetBGMVolume() {
    return UtilPlayerPrefs::GetFloat(Setting::VolumeBgmSound, DefaultBgmVolume);
}

void SetBGMVolume(float volume) {
    UtilPlayerPrefs::SetFloat(Setting::VolumeBgmSound, volume);
    emit AccountEvents::Instance().volumesChanged();
}

bool IsMuteEffectSound() {
    return SoundData::Instance().soundVolume() == 0;
}

void SetEffectSoundVolume(float volume) {
    SoundData::Instance().setSoundVolume(volume);
    emit AccountEvents::Instance().volumesChanged();
}

bool IsMuteNativeVoice() {
    return GetNativeVoice() == 0;
}

float GetNativeVoice() {
    return UtilPlayerPrefs::GetFloat(Setting::VolumeNativeVoice, DefaultVoiceVolume);
}

void SetNativeVoice(float volume) {
    UtilPlayerPrefs::SetFloat(Setting::VolumeNativeVoice, volume);
    emit AccountEvents::Instance().volumesChanged();
}

} // namespace MyAccount
