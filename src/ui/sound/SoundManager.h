#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/audio/AudioSource.h"

#include <QHash>

/// How an effect sound is played.
struct SoundOptions {
    double delay = 0;
    /// The learner's effect volume if not given.
    std::optional<float> volume;
    float pitch = 1;
    bool loop = false;
    /// The sound ends after this many seconds at the latest.
    std::optional<double> maxDuration;
    /// The sound stops when this object is destroyed.
    const QObject* owner = nullptr;
    Callback<> onEnd;
};

/// Plays effect sounds, any number at a time. Their names are those in recipes/Effects.txt.
class SoundManager : public QObject, public GenericMonoSingleton<SoundManager> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    /// A built-in sound by its resource path, such as "Sounds/BGM/BGM_Lobby". Null, with a warning, if there is none.
    static AudioClipPtr loadClip(const QString& path);
    AudioClipPtr effectClip(const QString& name);
    /// A built-in sound written out as a file in the data folder, for players outside the game; empty if there is
    /// no such sound or it cannot be written.
    static QString clipFile(const QString& path);

    /// Gives the sound's source, which lives until the sound is over or stopped; null if there is no such sound.
    QPointer<AudioSource> PlaySFX(const QString& name, SoundOptions options = {});
    QPointer<AudioSource> PlaySFX(AudioClipPtr clip, SoundOptions options = {});

    /// Takes a source that PlaySFX() gave, or null.
    void StopSFXObject(AudioSource* source);
    void StopSFXOn(const QObject* owner);
    /// Stops every effect.
    void StopSFX();

private:
    struct Playing {
        QPointer<AudioSource> source;
        const QObject* owner;
    };

    QHash<QString, AudioClipPtr> m_effectClips;
    std::vector<Playing> m_playing;
};
