/*
 * Plays a clip by the game clock and steers the mixer voice that sounds it. begin() makes a new
 * voice for each start and halt() ends it, while the position is worked out from the clock and
 * never asked of the mixer. The end of the clip is a timer, so whatever changes position, pitch or
 * looping must bank the position first and then schedule the end anew.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameClock.h"
#include "engine/audio/AudioMixer.h"

namespace {
// Above zero, because scheduleEnd() divides by the pitch.
constexpr float LowestPitch = 0.01f;
}

AudioSource::AudioSource(QObject* parent) : QObject(parent) {}

AudioSource::~AudioSource() {
    // The mixer shares the voice and would otherwise play it on.
    if (m_voice)
        m_voice->isOver = true;
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Comes first, since working out the position of a playing source still needs the old clip.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play(double delay) {
    if (!m_clip)
        return;
    // Stopping rewinds, so a playing or paused source starts over, while a stopped one starts from
    // where setTime() put it.
    if (m_state != State::Stopped)
        Stop();
    if (delay <= 0)
        return begin();
    m_state = State::Delayed;
    m_nextChange = after(this, delay, [this] { begin(); });
}

void AudioSource::Stop() {
    // halt() stores the current position, so the rewind has to follow it.
    halt(State::Stopped);
    m_deadline.stop();
    m_position = 0;
}

void AudioSource::endAfter(double duration) {
    m_deadline.stop();
    if (!isPlaying())
        return;
    m_deadline = after(this, duration, [this] {
        // Marks the voice as over, which cuts the sound here; finish() alone would let it play
        // out.
        halt(State::Stopped);
        finish();
    });
}

void AudioSource::Pause() {
    if (isPlaying())
        halt(State::Paused);
}

void AudioSource::UnPause() {
    if (m_state == State::Paused)
        begin();
}

double AudioSource::time() const {
    if (m_state != State::Playing)
        return m_position;
    const double length = m_clip->length();
    // Started at 2 s with pitch 1.5, the position 3 s later is 2 + 4.5 = 6.5; a clip of 5 s gives
    // 1.5 if it loops, else 5.
    const double position = m_position + (GameClock::now() - m_positionTime) * m_pitch;
    return m_loops && length > 0 ? std::fmod(position, length) : std::min(position, length);
}

void AudioSource::setTime(double time) {
    const bool wasSounding = m_state == State::Playing;
    // A voice's position belongs to the mixer once added, so a jump takes a new voice.
    if (wasSounding)
        halt(State::Paused);
    m_position = std::clamp(time, 0.0, m_clip ? m_clip->length() : 0.0);
    if (wasSounding)
        begin();
}

int AudioSource::timeSamples() const {
    return m_clip ? static_cast<int>(time() * m_clip->frequency) : 0;
}

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    steerVoice();
}

void AudioSource::setMuted(bool isMuted) {
    m_isMuted = isMuted;
    steerVoice();
}

void AudioSource::setPitch(float pitch) {
    // The time so far passed at the old pitch and must be counted before that changes.
    m_position = time();
    m_pitch = std::max(pitch, LowestPitch);
    scheduleEnd();
}

void AudioSource::setLoop(bool loops) {
    m_position = time();
    m_loops = loops;
    scheduleEnd();
}

void AudioSource::fadeTo(float target, double duration, double delay, Callback<> onComplete) {
    fadeTo([target] { return target; }, duration, delay, std::move(onComplete));
}

void AudioSource::fadeTo(std::function<float()> target, double duration, double delay, Callback<> onComplete) {
    std::erase_if(m_fades, [](const Routine& fade) { return !fade.isRunning(); });
    m_fades.push_back(fade(std::move(target), duration, delay, std::move(onComplete)));
}

void AudioSource::stopFades() {
    for (Routine& fade : std::exchange(m_fades, {}))
        fade.stop();
}

void AudioSource::begin() {
    m_state = State::Playing;
    m_voice = std::make_shared<MixerVoice>(m_clip, m_position * m_clip->frequency);
    // Sets the voice's gain, pitch and looping before the mixer can read them.
    scheduleEnd();
    AudioMixer::Instance().add(m_voice);
}

void AudioSource::halt(State state) {
    // Must precede the change of state: time() follows the clock only while playing.
    m_position = time();
    m_state = state;
    m_nextChange.stop();
    if (const auto voice = std::exchange(m_voice, nullptr))
        voice->isOver = true;
}

void AudioSource::finish() {
    m_voice.reset(); // The sound card may be a little behind the clock: let it play the last samples out.
    // The state is Stopped before the listeners hear of it, so they may start the source again.
    Stop();
    const Callback<> callback = onFinished; // A listener may destroy this source.
    emit finished();
    callback();
}

/// Takes `m_position` as the position of this moment.
void AudioSource::scheduleEnd() {
    // While delayed, the timer holds the coming begin() and must not be stopped here.
    if (m_state != State::Playing)
        return;
    m_positionTime = GameClock::now();
    steerVoice();
    m_nextChange.stop();
    // At 4 s of a 10 s clip with pitch 2, the end is 3 s away.
    if (!m_loops)
        m_nextChange = after(this, (m_clip->length() - m_position) / m_pitch, [this] { finish(); });
}

void AudioSource::steerVoice() {
    if (!m_voice)
        return;
    m_voice->gain = m_isMuted ? 0 : m_volume;
    m_voice->pitch = m_pitch;
    m_voice->loops = m_loops;
}

Routine AudioSource::fade(std::function<float()> target, double duration, double delay, Callback<> onComplete) {
    if (delay > 0)
        co_await seconds(delay);
    const float from = m_volume;
    const double start = GameClock::now();
    for (double share = 0; share < 1;) {
        co_await nextFrame();
        share = duration > 0 ? std::min((GameClock::now() - start) / duration, 1.0) : 1;
        // The target is asked for anew each frame, so it may move during the fade; a duration of 0
        // reaches it in one frame.
        setVolume(std::lerp(from, target(), static_cast<float>(share)));
    }
    onComplete();
}
