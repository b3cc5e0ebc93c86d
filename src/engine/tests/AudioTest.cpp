/*
 * Tests playing, fading, mixing and decoding on a game clock that moves only by step(). The
 * fixture's clip has 100 samples of 0.5 at a rate of 100, so it lasts one second, and the time of
 * each end is noted in ends. The expected times are therefore sums of delays, pauses and time
 * played.
 */
#include "core/WavUtility.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/SoundLog.h"

#include <gmock/gmock.h>

namespace {

class Audio : public EngineTest {
protected:
    Audio() {
        source.setClip(std::make_shared<AudioClip>("one second", 1, 100, std::vector<float>(100, 0.5f)));
        source.onFinished = {&source, [this] { ends.push_back(GameClock::now()); }};
    }

    // Wants exactly one end, so a sound that ends twice or not at all fails too.
    static auto endAt(double time) { return testing::ElementsAre(testing::DoubleNear(time, 0.04)); }

    AudioSource source;
    std::vector<double> ends;
};

TEST_F(Audio, ADelayedSoundStartsAndEndsOnTheGameClock) {
    const SoundLog log;
    source.Play(0.5);
    step(0.4);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(log.names.isEmpty());
    step(2);
    EXPECT_EQ(log.names, QStringList{"one second"});
    EXPECT_THAT(ends, endAt(1.5));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, PausingSeekingAndPitchMoveTheEnd) {
    source.Play();
    step(0.25);
    source.Pause();
    step(5);
    EXPECT_NEAR(source.time(), 0.25, 1e-6);
    source.UnPause();
    source.setTime(0.5);
    source.setPitch(2);
    step(1);
    // 0.25 s played and 5 s paused make 5.25; the half second left after the seek takes 0.25 s at
    // double pitch.
    EXPECT_THAT(ends, endAt(5.5));
}

TEST_F(Audio, ALoopEndsOnlyWhenToldToAndAStoppedSoundReportsNothing) {
    source.setLoop(true);
    source.Play();
    source.endAfter(3.5);
    step(2.25);
    // In the third round of the loop: 2.25 s less two whole rounds.
    EXPECT_NEAR(source.time(), 0.25, 1e-6);
    step(2);
    source.setLoop(false);
    source.Play();
    source.Stop();
    step(2);
    // The second Play() begins at 4.25 and is stopped, so it adds no end to the one set by
    // endAfter().
    EXPECT_THAT(ends, endAt(3.5));
}

TEST_F(Audio, AFadeStartsFromTheVolumeAfterItsDelay) {
    source.fadeTo(1, 1, 1);
    // Set during the fade's delay, this is the volume it starts from: at 1.5 s it is halfway from
    // 0 to 1.
    source.setVolume(0);
    step(1.5);
    EXPECT_NEAR(source.volume(), 0.5, 0.02);
    source.stopFades();
    step(1);
    EXPECT_NEAR(source.volume(), 0.5, 0.02);
}

TEST_F(Audio, TheMixerResamplesAddsAndClips) {
    // The same ramp as values of its own and as 16-bit samples read where its file holds them.
    const auto ramp = std::make_shared<AudioClip>("ramp", 1, AudioMixer::Frequency / 2, std::vector<float>{0, 1});
    const QByteArray file = WavUtility::FromAudioClip(*ramp);
    for (const AudioClipPtr& clip :
         {AudioClipPtr(ramp), WavUtility::ToAudioClip(file, "ramp", WavUtility::Samples::InPlace)}) {
        AudioSource rising;
        rising.setClip(clip);
        rising.Play();
        source.setVolume(0.5);
        source.Play();
        std::array<float, 10> output{};
        AudioMixer::Instance().mix(output);
        // Five stereo frames. The ramp has half the mixer's rate, so it gives 0, 0.5, 1, 1 and is
        // over; the other sound adds 0.5 * 0.5 = 0.25. The third and fourth frames come to 1.25
        // and are clipped to 1.
        EXPECT_THAT(output, testing::ElementsAre(0.25, 0.25, 0.75, 0.75, 1, 1, 1, 1, 0.25, 0.25));

        source.Stop();
        // The array still holds the last output, so the zeros also show that mix() replaces what
        // it finds.
        AudioMixer::Instance().mix(output);
        EXPECT_THAT(output, testing::Each(0));
    }
}

TEST_F(Audio, TheDecoderTellsSoundFromOtherBytes) {
    const AudioClipPtr clip = AudioDecoder::decode(WavUtility::FromAudioClip(*source.clip()));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length(), 1);
    EXPECT_FALSE(AudioDecoder::decode("<html>Not found</html>"));
    EXPECT_FALSE(AudioDecoder::decode({}));
}

} // namespace
