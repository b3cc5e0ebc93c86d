#pragma once

#include "engine/GenericMonoSingleton.h"

/// The learner's volume for effect sounds, kept in the preferences.
class SoundData : public QObject, public GenericMonoSingleton<SoundData> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    SoundData();

    float soundVolume() const { return m_volume; }
    void setSoundVolume(float volume);

signals:
    void soundVolumeChanged();

private:
    float m_volume;
};
