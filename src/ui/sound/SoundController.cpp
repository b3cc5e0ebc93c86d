/*
 * Drives one looping music source and silences it while a result or celebration sound plays. A
 * request for music goes from type to track name to clip, and starts only if that track is not the
 * current one. Stopping all music moves the clip into a store for one clip, from which the next
 * request can take it back. The volume comes from the account setting, both when a track starts
 * and when the setting changes. Effects go to SoundManager, and the length of their clip decides
 * when the music fades in again.
 */
#include "ui/sound/SoundController.h"

#include "content/DownloadAudio.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr auto CelebrationSound = "SE_5_ Celebreate";
constexpr double CelebrationDelay = 0.3;
constexpr double RankingChangeDelay = 0.8;
/// The music starts to come back this long before the result sound ends.
constexpr double ResultOverlap = 0.2;

// Types that share a track let the music run on between them: going from Lobby to StudyBuilding
// gives "BGM_Lobby" twice, and PlaySoundBGM() sees no change. There is no default case, so a
// compiler can warn of a type without a track.
QString trackOf(BGMType type) {
    switch (type) {
    case BGMType::Opening:
    case BGMType::Login:
    case BGMType::Login_Test_A: return "BGM_Login";
    case BGMType::Lobby:
    case BGMType::StudyBuilding: return "BGM_Lobby";
    case BGMType::InOXRoom:
    case BGMType::InVocaTestRoom: return "BGM_QuizRoom";
    case BGMType::BattleLobby: return "BGM_BattleLobby";
    case BGMType::Battle: return "BGM_Battle";
    case BGMType::BattleWin: return "BGM_BattleWin";
    case BGMType::BattleLose: return "BGM_BattleLose";
    case BGMType::QuizQuizIntro: return "se_quizquiz_bgm_01";
    case BGMType::QuizQuizInRound: return "se_quizquiz_bgm_02";
    case BGMType::Login_Test_B: return "BGM_ExpressionSeries";
    }
    return {};
}

} // namespace

// The names stand in the order of ActionType's values, so a new action needs its name at the same
// place in both. PointCount has the value 3 and gives "SE_PointCount".
QString EffectSound::clipName(ActionType action) {
    static constexpr std::array Names{"PushScale1", "PushScale2",   "ButtonClick",
                                      "PointCount", "ComboRevival", "DoorOpen"};
    return QString("SE_") + Names.at(static_cast<size_t>(action));
}

SoundController::SoundController() {
    m_music.setLoop(true);
    // The last applied setting is remembered, so that a signal which leaves the music volume as it
    // was does not lift the silence under a result sound.
    const auto followSetting = [this, applied = MyAccount::GetBGMVolume()]() mutable {
        const float wanted = MyAccount::GetBGMVolume();
        if (std::exchange(applied, wanted) != wanted)
            BgmAudioVolume(wanted);
    };
    connect(&AccountEvents::Instance(), &AccountEvents::volumesChanged, this, followSetting);
}

void SoundController::PlaySoundBGM(BGMType type) {
    const QString track = trackOf(type);
    if (m_music.clip() && m_music.clip()->name == track)
        return;
    // Home's music comes back after every lesson: decoding it again would stall the frame that brings home back.
    AudioClipPtr clip = std::exchange(m_forgotten, nullptr);
    // The store has been emptied whether or not its clip fits, so a clip of another track is let
    // go here. Names can be compared because loadClip() names a clip after the last part of its
    // path.
    if (!clip || clip->name != track)
        clip = SoundManager::loadClip("Sounds/BGM/" + track);
    m_music.setClip(std::move(clip));
    // A fade that was meant for the track before would carry the new one away with it.
    m_music.stopFades();
    BgmAudioVolume(MyAccount::GetBGMVolume());
    m_music.Play();
}

void SoundController::StopAllBGM() {
    // A second call finds no clip, and must not replace the stored one with null.
    if (m_music.clip())
        m_forgotten = m_music.clip();
    m_music.setClip(nullptr);
}

void SoundController::StopBuildingBGM() {
    m_music.Stop();
}

void SoundController::PauseAllBGM() {
    m_music.Pause();
}

void SoundController::UnPause() {
    m_music.UnPause();
}

// Muting is tied to a volume of exactly 0, so any other volume set through here also makes the
// music audible again.
void SoundController::BgmAudioVolume(float volume) {
    m_music.setVolume(volume);
    m_music.setMuted(volume == 0);
}

void SoundController::BgmSoundFade(FadeType fadeType, double delay, bool isOverlap, double time,
                                   Callback<> onComplete) {
    // silenceMusicFor() leaves the music muted, and a fade would rise unheard. The mute goes at
    // once even if the fade has a delay, while the volume stays at 0 until the fade begins.
    if (fadeType == FadeType::FadeIn)
        m_music.setMuted(false);
    if (isOverlap)
        m_music.stopFades();
    // Music that comes back comes back at the learner's volume as it is then, which they may have changed meanwhile.
    if (fadeType == FadeType::FadeIn)
        m_music.fadeTo(&MyAccount::GetBGMVolume, time, delay, std::move(onComplete));
    else
        m_music.fadeTo(0, time, delay, std::move(onComplete));
}

void SoundController::PlaySoundResult() {
    m_resultSound = SoundManager::Instance().PlaySFX("SE_Result");
    // A result sound of 3 seconds keeps the music silent for 2.8 seconds, after which it takes one
    // second to return.
    silenceMusicFor(GetClipLength(m_resultSound) - ResultOverlap);
}

void SoundController::StopSoundResult() {
    SoundManager::Instance().StopSFXObject(m_resultSound);
}

QPointer<AudioSource> SoundController::PlaySoundCelebreate() {
    const QPointer<AudioSource> effect =
        SoundManager::Instance().PlaySFX(CelebrationSound, {.delay = CelebrationDelay});
    silenceMusicFor(GetClipLength(effect));
    return effect;
}

void SoundController::PlaySoundRankingChange() {
    SoundManager::Instance().PlaySFX(CelebrationSound, {.delay = RankingChangeDelay});
    if (!m_resultSound || !m_resultSound->isPlaying())
        return;
    AudioSource* result = m_resultSound;
    // The result sound gives way for one second and then takes half a second to come back. Its
    // volume is read before the fade starts, since it is 0 by the time the callback runs.
    result->fadeTo(0, 1, 0, {result, [result, volume = result->volume()] { result->fadeTo(volume, 0.5); }});
}

QPointer<AudioSource> SoundController::PlaySoundNotification(const QString& type) {
    return type == "Celebreate" ? PlaySoundCelebreate() : nullptr;
}

void SoundController::PlaySoundCombo(const QString& soundName, double delayTime) {
    SoundManager::Instance().PlaySFX(soundName, {.delay = delayTime});
}

// Leaves the delay, pitch and looping of the source out of account. No source or no clip counts as
// 0 seconds.
double SoundController::GetClipLength(const AudioSource* audioSource) {
    return audioSource && audioSource->clip() ? audioSource->clip()->length() : 0;
}

void SoundController::AllStopDownloadAudio() {
    for (DownloadAudio* player : DownloadAudio::all())
        player->audioSource().Stop();
}

// Earlier fades are stopped along the way, so a second effect during the silence starts the wait
// afresh and the first one's fade cannot bring the music back too soon.
void SoundController::silenceMusicFor(double duration) {
    BgmAudioVolume(0);
    BgmSoundFade(FadeType::FadeIn, duration, true);
}
