#pragma once

#include "engine/audio/AudioSource.h"

namespace Speech {
struct WordsItem;
}

/// Plays the stretch of `clip` that a scored word takes, at the volume of native voices. Does nothing without a clip.
void playWord(AudioSource& player, const AudioClipPtr& clip, const Speech::WordsItem& word);

/// Plays a recording at the learner's volume for voices, and tells when it starts and ends.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    explicit AudioPlayer(QObject* parent = nullptr);

    /// False for no clip. Stops first, so OnPlaybackEnd(false) comes before OnPlaybackStart() even if nothing played.
    bool StartPlaying(AudioClipPtr clip, double delay = 0);
    void StopPlaying();
    bool isPlaying() const { return m_output.isPlaying(); }

    AudioSource& output() { return m_output; }

signals:
    void OnPlaybackStart();
    void OnPlaybackEnd(bool playedToEnd);

private:
    void finish(bool playedToEnd);

    AudioSource m_output;
};
