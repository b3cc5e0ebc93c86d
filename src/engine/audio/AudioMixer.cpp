/*
 * Sums the playing voices into stereo floats and hands them to the sound card as 16-bit samples.
 * add() puts a voice on a list under the mutex; on the output thread the sink pulls from the
 * stream, which calls mix() for each block. A voice ends through its isOver flag, set either here
 * at the end of its clip or by whoever else holds it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Engine.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QtEndian>

namespace {

constexpr qint64 BufferMicroseconds = 60'000;

/// The mixer's output as the endless stream of 16-bit samples that a sink pulls from.
class MixerStream : public QIODevice {
public:
    explicit MixerStream(AudioMixer& mixer) : m_mixer(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    // One second of sound, 44100 * 4 = 176400 bytes, however much has been read: the stream never
    // seems to run dry.
    qint64 bytesAvailable() const override { return AudioMixer::Frequency * FrameBytes; }

private:
    static constexpr qint64 FrameBytes = AudioMixer::Channels * sizeof(qint16);

    qint64 readData(char* data, qint64 maxSize) override {
        // Only whole frames are given: a request for 1026 bytes gets 256 frames, 1024 bytes.
        const qint64 frames = maxSize / FrameBytes;
        m_block.resize(frames * AudioMixer::Channels);
        m_mixer.mix(m_block);
        for (const float value : m_block) {
            // mix() has clamped the value to -1..1, so the product fits: 1 becomes 32767 and -1
            // becomes -32767.
            qToUnaligned(static_cast<qint16>(value * std::numeric_limits<qint16>::max()), data);
            data += sizeof(qint16);
        }
        return frames * FrameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    AudioMixer& m_mixer;
    std::vector<float> m_block;
};

void feed(const QAudioDevice& device, AudioMixer& mixer) {
    QAudioFormat format;
    format.setSampleRate(AudioMixer::Frequency);
    format.setChannelCount(AudioMixer::Channels);
    format.setSampleFormat(QAudioFormat::Int16);

    // Both live on the output thread's stack until quit() ends the event loop below; the sink,
    // declared last, goes before the stream it reads.
    MixerStream stream(mixer);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
    sink.start(&stream);
    QEventLoop().exec();
}

/// Resamples by linear interpolation, reading the clip's values through `valueAt`. A mono clip goes to both sides.
template <class ValueAt>
void addTo(std::span<float> output, MixerVoice& voice, ValueAt valueAt) {
    const AudioClip& clip = *voice.clip;
    const int length = clip.samples();
    // Clip samples per output frame: a 22050 Hz clip moves by 0.5 at pitch 1, and by 1 at pitch 2.
    const double stride = static_cast<double>(voice.pitch) * clip.frequency / AudioMixer::Frequency;
    const float gain = voice.gain;
    const bool loops = voice.loops && length > 0;

    for (size_t frame = 0; frame + AudioMixer::Channels <= output.size(); frame += AudioMixer::Channels) {
        if (voice.position >= length) {
            if (!loops) {
                voice.isOver = true;
                return;
            }
            // Keeps the fraction, so that the loop's seam stays in time: with 100 samples, 100.5
            // becomes 0.5.
            voice.position = std::fmod(voice.position, length);
        }
        const int index = static_cast<int>(voice.position);
        // The last sample blends into the first one in a loop, and otherwise into itself.
        const int next = index + 1 < length ? index + 1 : loops ? 0 : index;
        const auto share = static_cast<float>(voice.position - index);
        for (int side = 0; side < AudioMixer::Channels; ++side) {
            const int channel = std::min(side, clip.channels - 1);
            const auto at = [&](int sample) { return valueAt(size_t(sample) * clip.channels + channel); };
            output[frame + side] += gain * std::lerp(at(index), at(next), share);
        }
        voice.position += stride;
    }
}

void addTo(std::span<float> output, MixerVoice& voice) {
    voice.clip->withValues([&](auto valueAt) { addTo(output, voice, valueAt); });
}

} // namespace

// The signals tell only of changes, so a mixer made during a pause has to ask for the state first.
AudioMixer::AudioMixer() : m_isSilenced(Engine::instance().isPaused()) {
    connect(&Engine::instance(), &Engine::paused, this, [this] { m_isSilenced = true; });
    connect(&Engine::instance(), &Engine::resumed, this, [this] { m_isSilenced = false; });
}

AudioMixer::~AudioMixer() {
    if (m_outputThread) {
        // The output thread calls mix() on this object, so it must have ended before the members
        // go.
        m_outputThread->quit();
        m_outputThread->wait();
    }
}

void AudioMixer::add(std::shared_ptr<MixerVoice> voice) {
    if (!std::exchange(m_hasTriedOutput, true) && !GameClock::instance().isStepped())
        openOutput();
    // Emitted before the lock is taken: the mutex is not recursive, and a directly connected slot
    // that called add() or mix() would block on it.
    emit voiceStarted(voice->clip->name, voice->gain);

    const std::scoped_lock lock(m_mutex);
    // With no sound card nothing plays a voice out, so the mixer must not be the one that keeps it.
    std::erase_if(m_voices,
                  [this](const auto& old) { return old->isOver || (!m_outputThread && old.use_count() == 1); });
    m_voices.push_back(std::move(voice));
}

void AudioMixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_voices, [](const auto& voice) { return voice->isOver.load(); });
    for (const auto& voice : m_voices)
        addTo(output, *voice);
    // While silenced, the limit of 0 flattens the sum, but the voices have still moved on.
    // Otherwise two voices at 0.8 each give 1.6, cut to 1.
    const float limit = m_isSilenced ? 0 : 1;
    for (float& value : output)
        value = std::clamp(value, -limit, limit);
}

void AudioMixer::openOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // The thread keeps copies of its arguments, and the mixer cannot be copied: hence the
    // reference.
    m_outputThread.reset(QThread::create(feed, device, std::ref(*this)));
    m_outputThread->start(QThread::HighPriority);
}
