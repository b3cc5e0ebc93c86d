#pragma once

#include "core/AudioClip.h"
#include "engine/GenericMonoSingleton.h"

#include <atomic>
#include <mutex>
#include <span>

class QThread;

/// One clip on its way to the speaker. Its source steers it from the main thread while the mixer reads it.
struct MixerVoice {
    AudioClipPtr clip;
    /// In samples of the clip. Only the mixer touches it once the voice has been added.
    double position = 0;
    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loops = false;
    std::atomic<bool> isOver = false;
};

/// Adds the playing voices up for the sound card, which it opens on first use and feeds from a thread of its own,
/// so that the music goes on while the main thread is busy. Nothing in the game takes its time from here.
class AudioMixer : public QObject, public GenericMonoSingleton<AudioMixer> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    AudioMixer();
    ~AudioMixer() override;

    void add(std::shared_ptr<MixerVoice> voice);

    /// Fills `output` with the next interleaved samples. May be called from any thread.
    void mix(std::span<float> output);

signals:
    void voiceStarted(const QString& clipName, float gain);

private:
    void openOutput();

    std::mutex m_mutex;
    std::vector<std::shared_ptr<MixerVoice>> m_voices;
    std::atomic<bool> m_isSilenced = false;
    bool m_hasTriedOutput = false;
    std::unique_ptr<QThread> m_outputThread;
};
