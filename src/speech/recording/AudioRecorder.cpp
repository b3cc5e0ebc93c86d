/*
 * Runs one recording at a time as a coroutine that waits for the first samples and then measures
 * loudness frame by frame until quiet, the deadline or the microphone's own stop ends it. Starting
 * claims the shared microphone, and a flag remembers the claim, so that stopping delivers one clip
 * and does nothing when repeated. The clip is copied from the microphone's buffer before the claim
 * is given up.
 */
#include "speech/recording/AudioRecorder.h"

#include "engine/GameClock.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"

#include <numeric>

namespace {

constexpr int MinRate = 100;
constexpr double LeadIn = 0.2;
constexpr double FirstSampleTimeout = 3;
/// A microphone that has not filled its buffer this long after it should have has stalled.
constexpr double StallAllowance = 2;
constexpr float LevelScale = 1000;

} // namespace

AudioRecorder::~AudioRecorder() {
    if (m_holdsMicrophone && Microphone::Exists())
        Microphone::Instance().end();
}

bool AudioRecorder::StartRecording() {
    Microphone& microphone = Microphone::Instance();
    const auto name = microphone.deviceName();
    if (!name) {
        qWarning("No microphone was found");
        return false;
    }
    qDebug().noquote() << "start :" << *name;

    // Ends a watch left from an earlier start, so that two coroutines never judge the same
    // samples.
    holdForStop();
    m_rate = std::clamp(frequency, MinRate, Signal::SpeechRate);
    m_holdsMicrophone = microphone.start(timeForRecording, m_rate);
    if (!m_holdsMicrophone)
        return false;
    m_state = RecordingState::Prepare;
    m_quietTime = 0;
    m_startSample = 0;
    m_watching = watch();
    return true;
}

void AudioRecorder::StopRecording() {
    if (!std::exchange(m_holdsMicrophone, false))
        return;
    holdForStop();
    const AudioClipPtr clip = spokenPart();
    // The microphone is given up first, so that a listener may begin the next recording.
    Microphone::Instance().end();
    emit OnRecordingEnd(clip);
}

void AudioRecorder::holdForStop() {
    m_state = RecordingState::Stop;
    m_level = 0;
    m_watching.stop();
}

void AudioRecorder::removeAllListeners() {
    disconnect(this, &AudioRecorder::OnRecordingStart, nullptr, nullptr);
    disconnect(this, &AudioRecorder::OnRecordingEnd, nullptr, nullptr);
}

bool AudioRecorder::IsRecording() const {
    return m_holdsMicrophone && Microphone::Instance().isRecording();
}

float AudioRecorder::GetCurrentFrameAverage() {
    if (!m_holdsMicrophone)
        return m_level = 0;
    Signal::spectrum(Microphone::Instance().samples(), m_spectrum);
    // The mean of the 1024 spectrum values, times 1000, is what noiseMin is compared with: a mean
    // of 0.0003 gives 0.3, which is voice at the default of 0.2.
    return m_level = LevelScale * std::reduce(m_spectrum.begin(), m_spectrum.end()) / float(m_spectrum.size());
}

Routine AudioRecorder::watch() {
    const Microphone& microphone = Microphone::Instance();
    // If there are still no samples after this wait, no start is announced, and the end signal
    // carries a null clip.
    co_await until([&] { return !microphone.samples().empty() || microphone.isLost(); }, FirstSampleTimeout);
    if (!microphone.samples().empty()) {
        m_state = RecordingState::Sleep;
        emit OnRecordingStart();

        const double deadline = GameClock::now() + timeForRecording + StallAllowance;
        for (bool isOver = false; !isOver;) {
            const double frameStart = GameClock::now();
            co_await nextFrame();
            isOver = listen(GameClock::now() - frameStart) || GameClock::now() > deadline;
        }
    }
    StopRecording();
}

bool AudioRecorder::listen(double frameLength) {
    const Microphone& microphone = Microphone::Instance();
    const qsizetype position = std::ssize(microphone.samples());
    const bool isVoice = GetCurrentFrameAverage() > noiseMin;
    if (isVoice && m_state == RecordingState::Sleep) {
        m_state = RecordingState::Record;
        // At 16000 samples a second the lead-in is 3200 samples: a voice noticed at sample 20000
        // starts the clip at 16800, and one noticed at 2000 starts it at 0.
        m_startSample = std::max<qsizetype>(0, position - qsizetype(m_rate * LeadIn));
    }
    m_quietTime = isVoice ? 0 : m_quietTime + frameLength;
    // Quiet before the first voice counts too, so a learner who says nothing also ends the
    // recording, by default just after two seconds.
    const bool hasFallenSilent = m_quietTime > silenceStop && float(position) > timeForSilence * float(m_rate);
    return hasFallenSilent || !microphone.isRecording();
}

AudioClipPtr AudioRecorder::spokenPart() const {
    const Microphone& microphone = Microphone::Instance();
    // With 48000 samples at 16000 a second and a start at 16800, 15200 remain. With 30000 samples
    // the count is negative, and there is no clip.
    const qsizetype count = std::ssize(microphone.samples()) - m_rate - m_startSample;
    if (count < 1 || microphone.isLost())
        return nullptr;
    const auto spoken = microphone.samples().subspan(m_startSample, count);
    return std::make_shared<AudioClip>(AudioClip{"audio", 1, m_rate, {spoken.begin(), spoken.end()}});
}
