#pragma once

#include "core/AudioClip.h"
#include "engine/Routine.h"

#include <functional>

struct MixerVoice;

/// Plays one clip at a time. Its position and its end come from the game clock, with or without a sound card.
class AudioSource : public QObject {
    Q_OBJECT
public:
    explicit AudioSource(QObject* parent = nullptr);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return m_clip; }
    /// Stops whatever was playing.
    void setClip(AudioClipPtr clip);

    /// Plays from the start, or from the time that was set while stopped. Does nothing without a clip.
    void Play(double delay = 0);
    /// Stops and rewinds. A stopped sound does not report its end.
    void Stop();
    /// Ends the running sound this many seconds from now at the latest, as if the clip were over.
    void endAfter(double duration);
    void Pause();
    void UnPause();

    /// True from Play() on, its delay included, until the sound is over, paused or stopped.
    bool isPlaying() const { return m_state == State::Delayed || m_state == State::Playing; }

    /// The position in the clip, in seconds.
    double time() const;
    void setTime(double time);
    int timeSamples() const;

    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool isMuted() const { return m_isMuted; }
    void setMuted(bool isMuted);
    /// Changes pitch and speed together; 1 is the clip's own.
    void setPitch(float pitch);
    void setLoop(bool loops);

    /// Moves the volume evenly from what it is after `delay` to `target`. Of fades that overlap, the one that was
    /// asked for last is heard.
    void fadeTo(float target, double duration, double delay = 0, Callback<> onComplete = {});
    /// As above, toward a volume that may change while the fade waits or runs: it is read at every step.
    void fadeTo(std::function<float()> target, double duration, double delay = 0, Callback<> onComplete = {});
    void stopFades();

    /// Runs after finished().
    Callback<> onFinished;

signals:
    /// The clip has played to its end.
    void finished();

private:
    enum class State { Stopped, Delayed, Playing, Paused };

    void begin();
    void halt(State state);
    void finish();
    void scheduleEnd();
    void steerVoice();
    Routine fade(std::function<float()> target, double duration, double delay, Callback<> onComplete);

    AudioClipPtr m_clip;
    State m_state = State::Stopped;
    /// The clip stood at `m_position` when the game clock read `m_positionTime`.
    double m_position = 0;
    double m_positionTime = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_isMuted = false;
    bool m_loops = false;
    std::shared_ptr<MixerVoice> m_voice;
    Routine m_nextChange;
    Routine m_deadline;
    std::vector<Routine> m_fades;
};
