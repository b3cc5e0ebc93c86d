#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/audio/AudioSource.h"

enum class BGMType {
    Opening,
    Login,
    Lobby,
    StudyBuilding,
    InOXRoom,
    InVocaTestRoom,
    BattleLobby,
    Battle,
    BattleWin,
    BattleLose,
    QuizQuizIntro,
    QuizQuizInRound,
    Login_Test_A,
    Login_Test_B,
};

namespace EffectSound {

enum class ActionType { PushScale1, PushScale2, ButtonClick, PointCount, ComboRevival, DoorOpen };

/// The name to give SoundManager::PlaySFX().
QString clipName(ActionType action);

} // namespace EffectSound

/// Owns the background music, and plays the effects that the music has to make room for.
class SoundController : public QObject, public GenericMonoSingleton<SoundController> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    enum class FadeType { FadeIn, FadeOut };

    SoundController();

    const AudioSource& bgmAudioSource() const { return m_music; }

    /// Does nothing if the type's track is the current one, even if that is stopped or paused.
    void PlaySoundBGM(BGMType type);
    /// Stops the music and forgets its track.
    void StopAllBGM();
    /// Stops the music and keeps its track.
    void StopBuildingBGM();
    void PauseAllBGM();
    void UnPause();
    void BgmAudioVolume(float volume);
    /// With `isOverlap` it first stops the fades that are running or waiting.
    void BgmSoundFade(FadeType fadeType, double delay = 0, bool isOverlap = false, double time = 1,
                      Callback<> onComplete = {});

    void PlaySoundResult();
    void StopSoundResult();
    QPointer<AudioSource> PlaySoundCelebreate();
    void PlaySoundRankingChange();
    QPointer<AudioSource> PlaySoundNotification(const QString& type);
    /// `soundName` is that of the combo table's row.
    void PlaySoundCombo(const QString& soundName, double delayTime = 0);

    static double GetClipLength(const AudioSource* audioSource);
    void AllStopDownloadAudio();

private:
    void silenceMusicFor(double duration);

    AudioSource m_music;
    /// The track that StopAllBGM() forgot, kept decoded in case it is the next to play.
    AudioClipPtr m_forgotten;
    QPointer<AudioSource> m_resultSound;
};
