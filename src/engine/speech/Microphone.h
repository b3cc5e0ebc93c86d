#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAudioSource;
class QIODevice;

/// Records one channel into a buffer of a fixed length. The sound system is not touched before the first use.
class Microphone : public QObject, public GenericMonoSingleton<Microphone> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    Microphone();
    ~Microphone() override;

    /// Puts a WAV file in the device's place: each recording hears it from its start, at the pace of the game clock,
    /// and then silence. False, and no change, if it cannot be read.
    bool useFile(const QString& path);
    /// The same with samples; each recording then hears nothing at all for its first `silentStart` seconds, as a
    /// device that is slow to start.
    void useSamples(std::vector<float> samples, int rate, double silentStart = 0);
    /// From now on there is no microphone, as if it had been unplugged.
    void useNone();

    /// The name of the microphone that start() would use; none if there is none.
    std::optional<QString> deviceName() const;
    bool exists() const { return deviceName().has_value(); }

    /// Begins a new recording, which stops by itself when it is that long. Does not wait for the first samples.
    bool start(int maxSeconds, int rate);
    /// Stops and frees the buffer.
    void end();

    bool isRecording() const { return m_isRecording; }
    /// The device went away or failed during the current recording.
    bool isLost() const { return m_isLost; }
    /// All of the current recording. Valid until control returns to the event loop.
    std::span<const float> samples() const { return m_samples; }

private:
    enum class Source { Device, Prepared, None };

    bool startDevice(int rate);
    Routine watchDevice(QByteArray id);
    void readDevice(QIODevice* stream);
    Routine playPrepared(int rate);
    void append(std::span<const float> samples);
    void stopCapture();
    void lose();

    Source m_source = Source::Device;
    std::vector<float> m_prepared;
    int m_preparedRate = 0;
    double m_silentStart = 0;
    Routine m_capturing;
    std::unique_ptr<QAudioSource> m_device;

    std::vector<float> m_samples;
    size_t m_capacity = 0;
    bool m_isRecording = false;
    bool m_isLost = false;
};
