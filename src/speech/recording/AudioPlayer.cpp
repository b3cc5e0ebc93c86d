#include "speech/recording/AudioPlayer.h"

AudioPlayer::AudioPlayer(QObject* parent) : QObject(parent) {
    connect(&m_output, &AudioSource::finished, this, [this] { finish(true); });
}

bool AudioPlayer::StartPlaying(AudioClipPtr clip, double delay) {
    if (!clip)
        return false;
    StopPlaying();
    m_output.setClip(std::move(clip));
    m_output.Play(delay);
    emit OnPlaybackStart();
    return true;
}

void AudioPlayer::StopPlaying() {
    finish(false);
}

void AudioPlayer::finish(bool playedToEnd) {
    m_output.setClip(nullptr);
    emit OnPlaybackEnd(playedToEnd);
}
