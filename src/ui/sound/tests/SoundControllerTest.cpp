/*
 * Checks when the music starts, starts again, changes volume and makes way for other sounds, using
 * the built-in tracks. The tests act on the shared SoundController, move time on with step() and
 * read the result from its music source. Where the number of starts matters, a SoundLog made
 * beforehand gathers the names. The voice tests use a small clip made in memory and a file placed
 * in the download cache.
 */
#include "ui/sound/SoundController.h"

#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "core/Resources.h"
#include "core/WavUtility.h"
#include "model/MyAccount.h"
#include "support/EngineTest.h"
#include "support/FakeContentNetwork.h"
#include "support/SoundLog.h"
#include "ui/sound/DownloadVoice.h"
#include "ui/sound/SoundManager.h"

namespace {

class Music : public EngineTest {
protected:
    // The order of these two members matters, since the second is read from the first. The music
    // is const, so that tests change it through the controller.
    SoundController& sound = SoundController::Instance();
    const AudioSource& music = sound.bgmAudioSource();
};

TEST_F(Music, EveryTypeHasATrackAndEveryActionAnEffect) {
    // Both loops end at the last enumerator by name, so one that is added after it is not covered
    // until the bound moves with it.
    for (int type = 0; type <= static_cast<int>(BGMType::Login_Test_B); ++type) {
        sound.PlaySoundBGM(static_cast<BGMType>(type));
        EXPECT_TRUE(music.isPlaying()) << type;
    }
    for (int action = 0; action <= static_cast<int>(EffectSound::ActionType::DoorOpen); ++action)
        EXPECT_TRUE(
            SoundManager::Instance().PlaySFX(EffectSound::clipName(static_cast<EffectSound::ActionType>(action))));
    EXPECT_TRUE(sound.PlaySoundCelebreate());
}

TEST_F(Music, TheGamesOwnSoundsAreReadWhereTheyAreBuiltIn) {
    sound.PlaySoundBGM(BGMType::Lobby);
    const AudioClipPtr lobby = music.clip();
    ASSERT_TRUE(lobby);
    // Empty data shows that the clip holds no samples of its own. The decoded copy then shows that
    // values() still yields the same samples.
    EXPECT_TRUE(lobby->data.empty());
    const AudioClipPtr copy = WavUtility::ToAudioClip(*Resources::read("Sounds/BGM/BGM_Lobby.wav"), "copy");
    ASSERT_TRUE(copy);
    std::vector<float> room;
    EXPECT_TRUE(std::ranges::equal(lobby->values(room), copy->data));
}

TEST_F(Music, TheSameTrackStartsAgainOnlyOnceItIsForgotten) {
    const SoundLog log;
    sound.PlaySoundBGM(BGMType::StudyBuilding);
    sound.StopBuildingBGM();
    // Lobby shares its track with StudyBuilding, and the stopped clip still counts as current, so
    // nothing starts. After StopAllBGM() the same call does start it, which makes the second entry
    // in the log.
    sound.PlaySoundBGM(BGMType::Lobby);
    EXPECT_FALSE(music.isPlaying());
    sound.StopAllBGM();
    sound.PlaySoundBGM(BGMType::Lobby);
    EXPECT_EQ(log.names, (QStringList{"BGM_Lobby", "BGM_Lobby"}));
}

TEST_F(Music, AForgottenTrackThatComesBackIsNotDecodedAgain) {
    sound.PlaySoundBGM(BGMType::Lobby);
    // A plain pointer does not keep the clip alive, so the test itself does not help it to survive
    // StopAllBGM().
    const AudioClip* lobby = music.clip().get();
    sound.StopAllBGM();
    EXPECT_FALSE(music.clip());
    sound.PlaySoundBGM(BGMType::StudyBuilding); // the same track as the lobby's
    EXPECT_EQ(music.clip().get(), lobby);
    EXPECT_TRUE(music.isPlaying());

    sound.StopAllBGM();
    // Now the stored clip is of another track each time: it must not be played in place of the one
    // that was asked for.
    sound.PlaySoundBGM(BGMType::Battle);
    ASSERT_TRUE(music.clip());
    EXPECT_EQ(music.clip()->name, "BGM_Battle");
    sound.StopAllBGM();
    sound.PlaySoundBGM(BGMType::Lobby);
    ASSERT_TRUE(music.clip());
    EXPECT_EQ(music.clip()->name, "BGM_Lobby");
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(Music, ItFollowsTheLearnersVolume) {
    sound.PlaySoundBGM(BGMType::Lobby);
    MyAccount::SetBGMVolume(0);
    EXPECT_TRUE(music.isMuted());
    MyAccount::SetBGMVolume(0.3f);
    EXPECT_FALSE(music.isMuted());
    EXPECT_EQ(music.volume(), 0.3f);
}

TEST_F(Music, ANewTrackIsNotCarriedAwayByTheFadeOfTheOneBefore) {
    sound.PlaySoundBGM(BGMType::InOXRoom);
    // The fade takes one second by default, so it is still under way after 0.3 seconds. The later
    // step of 2 seconds would let it reach 0 if it were not stopped.
    sound.BgmSoundFade(SoundController::FadeType::FadeOut);
    step(0.3);
    sound.StopAllBGM();
    sound.PlaySoundBGM(BGMType::Lobby);
    step(2);
    EXPECT_EQ(music.volume(), MyAccount::GetBGMVolume());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(Music, ItReturnsJustBeforeTheResultSoundEnds) {
    sound.PlaySoundBGM(BGMType::Lobby);
    sound.PlaySoundResult();
    // The fade begins 0.2 seconds before the sound's end, so 0.25 before the end the volume is
    // still 0. Another 0.55 seconds lead 0.5 seconds into the one-second fade, hence half the
    // volume.
    step(SoundManager::Instance().effectClip("SE_Result")->length() - 0.25);
    EXPECT_EQ(music.volume(), 0);
    step(0.55);
    EXPECT_NEAR(music.volume(), MyAccount::GetBGMVolume() / 2, 0.02);
    EXPECT_FALSE(music.isMuted());
}

TEST_F(Music, ItMakesWayForADelayedVoiceWhichPlaysOnlyOnceAtATime) {
    sound.PlaySoundBGM(BGMType::Lobby);
    // Neither voice is given a card, so both keep the default type and index and count as the same
    // card.
    DownloadVoice voice, sameCard;
    const auto clip = std::make_shared<AudioClip>("voice", 1, 10, std::vector<float>(10));
    voice.audioSource().setClip(clip);
    sameCard.audioSource().setClip(clip);
    int finishes = 0;
    voice.onFinishPlayDel = {&voice, [&] { ++finishes; }};

    // The voice holds its card from this call on, although it is heard only after 2 seconds. Its
    // ten samples at a rate of 10 last one second, so it is unfinished at 2.9 seconds. By 4.6 it
    // has ended and the music is back at full volume.
    EXPECT_TRUE(voice.PlaySound(2));
    EXPECT_FALSE(sameCard.PlaySound());
    step(2.9);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(music.volume(), 0);
    step(1.7);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(music.volume(), MyAccount::GetBGMVolume());
    EXPECT_TRUE(sameCard.PlaySound());
}

TEST_F(Music, AVoiceKeepsThatItHasComeAndMayBeAskedForAgainAfterAFailure) {
    AppConfig::Instance().IPAdressDownload = "https://host/Edition/";
    AppConfig::Instance().ConnectType = PacketConst::ConnectType::NotConnect;
    const auto nameless = static_cast<ContentsType>(499);
    DownloadVoice voice;
    voice.Init(nameless, 5);
    step(0.2);
    // The first request has to be over, not just without a result, because Init() is ignored while
    // a download is under way.
    EXPECT_FALSE(voice.IsDownload() || voice.IsDownloading());

    // The file is stored under the path that the voice asks for. This type adds nothing to the
    // path, hence the double slash.
    UtilDownload::SaveCacheDownloadAsset(FakeContentNetwork::sound(1), "Edition/Download//Voice/5.mp3", 1);
    voice.Init(nameless, 5);
    ASSERT_TRUE(stepUntil([&] { return voice.IsDownload(); }));
    EXPECT_TRUE(voice.IsDownloaded());
    EXPECT_TRUE(voice.PlaySound());
}

} // namespace
