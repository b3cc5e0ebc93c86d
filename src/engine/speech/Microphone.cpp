/*
 * Records mono float samples into a buffer of fixed capacity, either from the default input device
 * or from prepared samples released at the pace of the game clock. Both sources feed append(),
 * which ends the recording once the buffer is full. start() first calls end() to drop the previous
 * recording, then sets the capacity that append() and playPrepared() depend on. Losing the source
 * stops the capture but keeps what was recorded, while end() also frees the samples and the
 * device.
 */
#include "engine/speech/Microphone.h"

#include "core/WavUtility.h"
#include "engine/GameClock.h"
#include "hearing/Signal.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QFile>
#include <QMediaDevices>

Microphone::Microphone() = default;
Microphone::~Microphone() = default;

bool Microphone::useFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const AudioClipPtr clip = WavUtility::ToAudioClip(file.readAll(), path);
    if (!clip)
        return false;
    std::vector<float> room;
    // The same rate goes in and out, so only the channels are mixed here; playPrepared() converts
    // to the rate that start() is given.
    useSamples(Signal::toMono(clip->values(room), clip->channels, clip->frequency, clip->frequency), clip->frequency);
    return true;
}

void Microphone::useSamples(std::vector<float> samples, int rate, double silentStart) {
    m_source = Source::Prepared;
    m_prepared = std::move(samples);
    m_preparedRate = rate;
    m_silentStart = silentStart;
}

void Microphone::useNone() {
    m_source = Source::None;
    lose();
}

std::optional<QString> Microphone::deviceName() const {
    if (m_source == Source::Prepared)
        return QStringLiteral("sound file");
    if (m_source == Source::None)
        return std::nullopt;
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    return device.isNull() ? std::nullopt : std::optional(device.description());
}

bool Microphone::start(int maxSeconds, int rate) {
    end();
    if (!exists())
        return false;
    // Widened before multiplying, so the product is not computed in int: 10 seconds at 16000 give
    // 160000 samples.
    m_capacity = size_t(maxSeconds) * rate;
    m_samples.reserve(m_capacity);
    if (m_source == Source::Device && !startDevice(rate))
        return false;
    // Set before playPrepared(), whose loop runs only while this is true.
    m_isRecording = true;
    if (m_source == Source::Prepared)
        m_capturing = playPrepared(rate);
    return true;
}

void Microphone::end() {
    // Comes first so that m_isRecording is already false if closing the device reports a stop,
    // which lose() then does not count as a loss.
    stopCapture();
    m_device.reset();
    m_samples = std::vector<float>();
    m_isLost = false;
}

bool Microphone::startDevice(int rate) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    auto device = std::make_unique<QAudioSource>(input, format);
    QIODevice* stream = device->start();
    if (!stream || device->error() != QAudio::NoError)
        return false;

    m_device = std::move(device);
    connect(stream, &QIODevice::readyRead, m_device.get(), [this, stream] { readDevice(stream); });
    connect(m_device.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState)
            lose();
    });
    m_capturing = watchDevice(input.id());
    return true;
}

/// A device that is unplugged signals nothing: it stops delivering, and is no longer listed.
Routine Microphone::watchDevice(QByteArray id) {
    constexpr double Interval = 0.1;
    do {
        co_await seconds(Interval);
    } while (std::ranges::count(QMediaDevices::audioInputs(), id, &QAudioDevice::id) > 0);
    lose();
}

void Microphone::readDevice(QIODevice* stream) {
    const QByteArray bytes = stream->readAll();
    const std::span values(reinterpret_cast<const qint16*>(bytes.constData()), bytes.size() / sizeof(qint16));
    std::vector<float> samples(values.size());
    // Maps -32768 to -1 and 16384 to 0.5; 32767 stays just below 1.
    std::ranges::transform(values, samples.begin(), [](qint16 value) { return float(value) / 32768; });
    append(samples);
}

Routine Microphone::playPrepared(int rate) {
    std::vector<float> sound = Signal::toMono(m_prepared, 1, m_preparedRate, rate);
    // Pads with silence or cuts to the capacity, so that first(due) stays in range.
    sound.resize(m_capacity);
    const double startTime = GameClock::now() + m_silentStart;
    while (m_isRecording) {
        co_await nextFrame();
        // At a rate of 16000, half a second after startTime makes 8000 samples due; with 7200
        // already held, 800 are appended. During the silent start, none are due.
        const size_t due = std::min(size_t(std::max(0.0, GameClock::now() - startTime) * rate), m_capacity);
        append(std::span(sound).first(due).subspan(m_samples.size()));
    }
}

void Microphone::append(std::span<const float> samples) {
    if (!m_isRecording)
        return;
    // With room for 100 more, a block of 400 gives only its first 100.
    samples = samples.first(std::min(samples.size(), m_capacity - m_samples.size()));
    m_samples.insert(m_samples.end(), samples.begin(), samples.end());
    // The device is closed by end(), never from inside its own signal.
    m_isRecording = m_samples.size() < m_capacity;
}

void Microphone::stopCapture() {
    m_isRecording = false;
    m_capturing.stop();
}

void Microphone::lose() {
    // Must precede stopCapture(), which clears m_isRecording. A source that goes after the
    // recording has ended is no loss.
    m_isLost = m_isLost || m_isRecording;
    stopCapture();
}
