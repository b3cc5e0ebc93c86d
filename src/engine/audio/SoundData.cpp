/*
 * Holds the effect volume in memory for quick reads, and saves a changed value before listeners
 * are told of it.
 */
#include "engine/audio/SoundData.h"

#include "engine/Preferences.h"

namespace {
constexpr auto VolumeKey = "Sound";
}

SoundData::SoundData() : m_volume(Preferences::GetFloat(VolumeKey, 1)) {}

void SoundData::setSoundVolume(float volume) {
    if (std::exchange(m_volume, volume) == volume)
        return;
    Preferences::SetFloat(VolumeKey, volume);
    emit soundVolumeChanged();
}
