/*
 * Hands calls from QML views to SoundManager; the owner given to a loop is the key by which stop()
 * finds it.
 */
#include "ui/sound/Sounds.h"

#include "engine/audio/SoundData.h"
#include "ui/sound/SoundManager.h"

void Sounds::play(const QString& name, double delay, float volume) {
    // The product is fixed at the start: a setting of 0.5 and a share of 0.5 play at 0.25, even if
    // the setting changes later.
    SoundManager::Instance().PlaySFX(name, {.delay = delay, .volume = SoundData::Instance().soundVolume() * volume});
}

void Sounds::loop(const QString& name, QObject* owner, double duration) {
    SoundManager::Instance().PlaySFX(name, {.loop = true, .maxDuration = duration, .owner = owner});
}

void Sounds::stop(QObject* owner) {
    SoundManager::Instance().StopSFXOn(owner);
}
