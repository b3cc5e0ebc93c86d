#pragma once

#include "ui/sound/SoundController.h"

#include <gtest/gtest.h>

/// Whether the game's music plays, not muted, at `volume`; a failure tells what it does instead.
inline testing::AssertionResult musicPlaysAt(float volume) {
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    if (music.isPlaying() && !music.isMuted() && music.volume() == volume)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the music " << (music.isPlaying() ? "plays" : "is stopped")
                                       << (music.isMuted() ? ", muted," : "") << " at volume " << music.volume()
                                       << ", not " << volume;
}
