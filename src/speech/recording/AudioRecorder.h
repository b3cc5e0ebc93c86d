#pragma once

#include "core/AudioClip.h"
#include "engine/Routine.h"

#include <array>

/// Records one utterance: notices when the learner begins, stops by itself after a stretch of quiet, and delivers the
/// spoken part with a short lead-in.
class AudioRecorder : public QObject {
    Q_OBJECT
public:
    enum class RecordingState {
        Stop,
        Prepare, ///< The microphone is starting.
        Sleep,   ///< It runs, and no voice has been heard.
        Record,
    };

    using QObject::QObject;
    ~AudioRecorder() override;

    /// False if there is no microphone to use. Otherwise OnRecordingStart() follows with its first samples; if they
    /// never come, OnRecordingEnd() does.
    bool StartRecording();
    /// Ends the recording and delivers it, less its last second.
    void StopRecording();
    /// Stops watching for voice and quiet. The microphone runs on until StopRecording().
    void holdForStop();
    /// Disconnects everything from both signals.
    void removeAllListeners();

    bool IsRecording() const;
    /// From a start until the recording ends, whether or not the microphone has been heard yet.
    bool holdsMicrophone() const { return m_holdsMicrophone; }
    RecordingState State() const { return m_state; }
    /// Measures the level of the latest sound.
    float GetCurrentFrameAverage();
    /// The level as last measured; 0 while stopped.
    float currentFrameAverage() const { return m_level; }

    float noiseMin = 0.2f; ///< The level above which a frame counts as voice.
    int frequency = 16000;
    // In seconds.
    int timeForRecording = 10; ///< The longest recording.
    float timeForSilence = 2;  ///< What must have been recorded before quiet can end it.
    float silenceStop = 1.5f;  ///< The quiet that ends it.

signals:
    void OnRecordingStart();
    /// The clip is null if the recording was too short or the microphone was lost.
    void OnRecordingEnd(const AudioClipPtr& clip);

private:
    Routine watch();
    /// One frame's work; true when the recording is over.
    bool listen(double frameLength);
    AudioClipPtr spokenPart() const;

    RecordingState m_state = RecordingState::Stop;
    bool m_holdsMicrophone = false;
    Routine m_watching;
    std::array<float, 1024> m_spectrum{};
    float m_level = 0;
    double m_quietTime = 0;
    int m_rate = 16000;
    qsizetype m_startSample = 0;
};
