/*
 * Checks how long effect sounds live, when a button stays silent and how long the low-time tick
 * lasts, by stepping the engine's time and looking at sources, logged names and clips.
 */
#include "ui/sound/SoundManager.h"

#include "engine/audio/SoundData.h"
#include "support/EngineTest.h"
#include "support/SoundLog.h"
#include "ui/sound/ButtonSound.h"

using EffectSounds = EngineTest;

TEST_F(EffectSounds, ALoopRunsForItsTimeOrUntilItsOwnerDies) {
    SoundManager& sounds = SoundManager::Instance();
    int ends = 0;
    auto screen = std::make_unique<QObject>();
    const auto timed =
        sounds.PlaySFX("SE_20_ ScoringCounting_LOOP",
                       {.delay = 1, .loop = true, .maxDuration = 2, .onEnd = {&sounds, [&] { ++ends; }}});
    const auto owned = sounds.PlaySFX("Blip_Loop", {.loop = true, .owner = screen.get()});
    // The timed loop starts at 1 and runs for 2 seconds, so both sources are alive at 2.9. At 3.1
    // it has ended by its limit, and the other with its owner. Only the timed one counts its end.
    step(2.9);
    EXPECT_TRUE(timed && owned);
    screen.reset();
    step(0.2);
    EXPECT_FALSE(timed || owned);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectSounds, AButtonIgnoresQuickRepeatsAndKeepsQuietAtLowVolume) {
    const SoundLog log;
    ButtonSound button, other;
    button.PlaySound();
    step(0.05);
    button.PlaySound();
    other.PlaySound();
    // The repeat after 0.05 seconds is dropped while the other button is heard, so each button
    // keeps its own time. After 0.1 seconds the first may sound again.
    EXPECT_EQ(log.names.size(), 2);
    step(0.05);
    button.PlaySound();
    EXPECT_EQ(log.names.size(), 3);

    SoundData::Instance().setSoundVolume(0.01f);
    restartEngine();
    const SoundLog afterRestart;
    ButtonSound().PlaySound();
    EXPECT_TRUE(afterRestart.names.isEmpty());
}

TEST_F(EffectSounds, TheLowTimeTickThatTheGamesLoopBeatsOnceASecond) {
    // The true-or-false quiz ticks through its whole game and the word contest through each round's end.
    const AudioClipPtr tick = SoundManager::Instance().effectClip("SE_Timelow");
    ASSERT_TRUE(tick);
    EXPECT_NEAR(tick->length(), 1.0, 0.05);
}
