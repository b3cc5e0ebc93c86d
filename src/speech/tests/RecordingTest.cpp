/*
 * Records made-up sound through the shared microphone, plays clips back and stores them as WAV
 * files, checking the lengths, signals and samples that come out. The recorder reports each
 * finished clip by a signal, which the fixture collects. Time moves on only as the tests step, so
 * the lengths and delays can be checked closely.
 */
#include "core/DataFolder.h"
#include "engine/speech/Microphone.h"
#include "model/MyAccount.h"
#include "speech/recording/AudioPlayer.h"
#include "speech/recording/AudioRecorder.h"
#include "speech/recording/SaveWav.h"
#include "support/EngineTest.h"
#include "support/Voice.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

AudioClipPtr clipOf(std::vector<float> samples) {
    return std::make_shared<AudioClip>(AudioClip{.data = std::move(samples)});
}

} // namespace

class Recording : public EngineTest {
protected:
    Recording() {
        QObject::connect(&recorder, &AudioRecorder::OnRecordingEnd,
                         [this](const AudioClipPtr& clip) { clips.append(clip); });
    }

    /// A second of quiet, then a second of loud hiss.
    void startWithOneSecondOfSound() {
        std::vector<float> sound = Voice::silence(2);
        // The sine of a growing square sounds like noise but is the same on each run.
        std::generate(sound.begin() + 16000, sound.end(), [n = 0.0f]() mutable { return ++n, 0.2f * std::sin(n * n); });
        Microphone::Instance().useSamples(sound, 16000);
        ASSERT_TRUE(recorder.StartRecording());
    }

    AudioRecorder recorder;
    QList<AudioClipPtr> clips;
};

TEST_F(Recording, QuietEndsItAndTheClipHasALeadInAndATail) {
    startWithOneSecondOfSound();
    step(0.9);
    EXPECT_EQ(recorder.State(), AudioRecorder::RecordingState::Sleep);
    // The hiss ends at 2 seconds. At 3.4, after 1.4 seconds of quiet, the recorder is still
    // recording, and by 3.8 it has ended.
    step(2.5);
    EXPECT_EQ(recorder.State(), AudioRecorder::RecordingState::Record);
    step(0.4);
    ASSERT_EQ(clips.size(), 1);
    // The clip has 0.2 seconds from before the hiss and 0.6 after it, so most of the quiet that
    // was waited out is cut off.
    EXPECT_NEAR(clips[0]->length(), 0.2 + 1 + 0.6, 0.1);
    EXPECT_FALSE(recorder.IsRecording());
}

TEST_F(Recording, SpeechIsVoiceAndSilenceIsTooShortToUse) {
    Microphone::Instance().useSamples(Voice::say("Where is the train station?"), 16000);
    recorder.StartRecording();
    step(5);
    Microphone::Instance().useSamples({}, 16000);
    recorder.StartRecording();
    step(5);
    ASSERT_EQ(clips.size(), 2);
    EXPECT_GT(clips[0]->length(), 1.8);
    EXPECT_LT(clips[1]->length(), 1.1);
}

TEST_F(Recording, AHeldRecorderWaitsToBeStopped) {
    startWithOneSecondOfSound();
    step(1.2);
    recorder.holdForStop();
    // This is far more quiet than ends a recorder that is not held.
    step(4);
    EXPECT_TRUE(clips.isEmpty());
    recorder.StopRecording();
    // A second stop must not report a second clip.
    recorder.StopRecording();
    ASSERT_EQ(clips.size(), 1);
    EXPECT_NEAR(clips[0]->length(), 3.4, 0.05);
}

TEST_F(Recording, ALostMicrophoneEndsItWithNoClip) {
    startWithOneSecondOfSound();
    step(3);
    Microphone::Instance().useNone();
    step(0.1);
    // The end is still signalled, with a null clip, so a listener has to check for one.
    EXPECT_THAT(clips, ElementsAre(nullptr));
    EXPECT_FALSE(recorder.StartRecording());
}

TEST_F(Recording, ThePlayerPlaysAsLoudAsTheVoicesAndReportsAStopBeforeEachStartAndTheEndAfterTheDelay) {
    AudioPlayer player;
    QStringList events;
    QObject::connect(&player, &AudioPlayer::OnPlaybackStart, [&] { events << "start"; });
    QObject::connect(&player, &AudioPlayer::OnPlaybackEnd, [&](bool isEnd) { events << (isEnd ? "end" : "stop"); });
    EXPECT_FALSE(player.StartPlaying(nullptr));
    MyAccount::SetNativeVoice(0.25f);
    player.StartPlaying(clipOf(Voice::silence(1)), 0.5);
    EXPECT_FLOAT_EQ(player.output().volume(), 0.25f) << "as loud as the voices";
    // The clip lasts 1 second and the delay 0.5, so the end is due at 1.5: not yet at 1.4, but
    // there at 1.6. The refused null clip has left no event.
    step(1.4);
    EXPECT_THAT(events, ElementsAre("stop", "start"));
    step(0.2);
    EXPECT_THAT(events, ElementsAre("stop", "start", "end"));
}

TEST_F(Recording, FilesKeepClampedSamplesInsideTheirFolder) {
    ASSERT_TRUE(SaveWav::Save("card", *clipOf({0.5f, 1.5f, -3})));
    QFile file(DataFolder::filePath("recording/card.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The samples follow a 44-byte header as little-endian 16-bit numbers: 0.5 is 3fff, 1.5 is
    // clamped to 7fff and -3 to 8000.
    EXPECT_EQ(file.readAll().mid(44).toHex(), "ff3fff7f0080");
    EXPECT_EQ(SaveWav::Load("card.wav")->samples(), 3);
    EXPECT_TRUE(SaveWav::Delete("card"));
    EXPECT_FALSE(SaveWav::Delete("card"));
    EXPECT_EQ(SaveWav::Load("card"), nullptr);
    EXPECT_FALSE(SaveWav::Save("../card", {}));
}

TEST(SaveWav, TrimsTheChosenEndsButNeverEverything) {
    const AudioClipPtr clip = clipOf({0, 0, 0.3f, 0, -0.5f, 0, 0});
    EXPECT_THAT(SaveWav::TrimSilence(clip, 0.1f)->data, ElementsAre(0.3f, 0, -0.5f));
    EXPECT_THAT(SaveWav::TrimSilence(clip, 0.1f, true, false)->data, ElementsAre(0.3f, 0, -0.5f, 0, 0));
    // A sample has to be louder than the threshold, and -0.5 is just as loud as 0.5. With nothing
    // left to keep, one method returns the very same clip and the other null.
    EXPECT_EQ(SaveWav::TrimSilence(clip, 0.5f), clip);
    EXPECT_EQ(SaveWav::TrimSilenceOrNull(clip, 0.5f), nullptr) << "for a recording with nothing loud in it";
}
