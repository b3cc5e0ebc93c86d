/*
 * Starts clips on an audio source, either a whole recording or the span of one scored word. The
 * end of a recording, natural or forced, goes through one function that reports which it was.
 */
#include "speech/recording/AudioPlayer.h"

#include "hearing/ScoreResult.h"
#include "model/MyAccount.h"

void playWord(AudioSource& player, const AudioClipPtr& clip, const Speech::WordsItem& word) {
    if (!clip)
        return;
    player.setClip(clip);
    player.setVolume(MyAccount::GetNativeVoice());
    player.setTime(word.StartTimeAudio());
    player.Play();
    player.endAfter(word.DurationAudio());
}

AudioPlayer::AudioPlayer(QObject* parent) : QObject(parent) {
    connect(&m_output, &AudioSource::finished, this, [this] { finish(true); });
}

bool AudioPlayer::StartPlaying(AudioClipPtr clip, double delay) {
    if (!clip)
        return false;
    StopPlaying();
    m_output.setClip(std::move(clip));
    m_output.setVolume(MyAccount::GetNativeVoice());
    m_output.Play(delay);
    emit OnPlaybackStart();
    return true;
}

void AudioPlayer::StopPlaying() {
    finish(false);
}

void AudioPlayer::finish(bool playedToEnd) {
    // The clip is dropped before the signal, so that a listener may start another one from it
    // without losing it here.
    m_output.setClip(nullptr);
    emit OnPlaybackEnd(playedToEnd);
}
