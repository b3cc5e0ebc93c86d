/*
 * Turns float samples into the bytes of a 16-bit WAV file and reads such bytes back into a clip.
 * Writing converts the samples first, because the header states their length in two places.
 * Reading finds the data's size field behind a format chunk of varying length, checks the bounds,
 * then decodes the samples or points the clip at the file's own bytes. A header offset here is the
 * place of the 4-byte size field, and the samples start right after it.
 */
#include "core/WavUtility.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr float FullScale16 = AudioClip::FullScale16;
constexpr float FullScale32 = 2147483648.0f;
constexpr int BitDepth = 16;
constexpr int PcmFormat = 1;
constexpr int FormatChunkSize = 16;
constexpr int SizeFieldLength = 4;

constexpr int FormatSizeOffset = 16;
constexpr int ChannelsOffset = 22;
constexpr int FrequencyOffset = 24;
/// From the start of the file to the data's size field, without the format chunk's body.
constexpr int DataSizeOffset = 24;

// Does not check the bounds; the caller must have made sure that the bytes reach past the number.
template <class T>
T numberAt(const QByteArray& bytes, qint64 offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// The sum is made in 64 bits, so a huge offset or size from a file cannot wrap around and pass. A
// 44-byte file with its size field at 40 and no samples just fits: 40 + 4 + 0.
bool holdsData(const QByteArray& source, qint64 headerOffset, qint64 dataSize) {
    return headerOffset >= 0 && dataSize >= 0 && headerOffset + SizeFieldLength + dataSize <= source.size();
}

template <class Decode>
std::vector<float> convert(const QByteArray& source, int headerOffset, int dataSize, int width, Decode decode) {
    if (!holdsData(source, headerOffset, dataSize))
        return {};
    // The division drops an incomplete last sample: 7 bytes at a width of 2 give 3 values.
    std::vector<float> values(dataSize / width);
    const auto* sample = reinterpret_cast<const uchar*>(source.constData()) + headerOffset + SizeFieldLength;
    for (float& value : values) {
        value = decode(sample);
        sample += width;
    }
    return values;
}

} // namespace

namespace WavUtility {

QByteArray FromAudioClip(const AudioClip& clip, Rounding rounding) {
    std::vector<float> room;
    const QByteArray data = ConvertAudioClipDataToInt16ByteArray(clip.values(room), rounding);
    const int blockSize = clip.channels * BlockSize(BitDepth);

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Written raw because the stream's own operators for text put a length in front, which would
    // shift all that follows.
    const auto writeId = [&out](QByteArrayView id) { out.writeRawData(id.data(), static_cast<int>(id.size())); };
    writeId("RIFF");
    // The size leaves out the id before it and the field itself, 8 bytes together: 1000 bytes of
    // samples give 1036.
    out << qint32(HeaderSize + data.size() - 8);
    writeId("WAVEfmt ");
    out << qint32(FormatChunkSize) << qint16(PcmFormat) << qint16(clip.channels) << qint32(clip.frequency)
        << qint32(clip.frequency * blockSize) << qint16(blockSize) << qint16(BitDepth);
    writeId("data");
    out << qint32(data.size());
    return header + data;
}

QByteArray ConvertAudioClipDataToInt16ByteArray(std::span<const float> data, Rounding rounding) {
    QByteArray bytes(std::ssize(data) * BlockSize(BitDepth), Qt::Uninitialized);
    char* next = bytes.data();
    for (const float value : data) {
        // NaN becomes silence first, since clamping lets it through and its conversion to an
        // integer is undefined. The lower bound lies one step further out because a qint16 reaches
        // one further below zero than above it.
        const float scaled = std::isnan(value) ? 0 : std::clamp(value * FullScale16, -FullScale16 - 1, FullScale16);
        // With the default floating-point mode, HalfToEven turns 2.5 into 2 and 3.5 into 4. The
        // plain cast cuts the fraction off, so 2.7 gives 2 and -2.7 gives -2.
        qToLittleEndian(static_cast<qint16>(rounding == Rounding::HalfToEven ? std::nearbyint(scaled) : scaled), next);
        next += sizeof(qint16);
    }
    return bytes;
}

AudioClipPtr ToAudioClip(const QByteArray& fileBytes, const QString& name, Samples samples) {
    if (fileBytes.size() < HeaderSize)
        return nullptr;
    // The usual 16-byte format chunk gives 16 + 24 = 40, an 18-byte one 42. The size field itself
    // must be inside the file before it is read, hence a first check with no data.
    const qint64 headerOffset = qint64{numberAt<quint32>(fileBytes, FormatSizeOffset)} + DataSizeOffset;
    if (!holdsData(fileBytes, headerOffset, 0))
        return nullptr;
    // Read as signed, so a size of 2^31 or more turns negative and the next check refuses it.
    const auto dataSize = numberAt<qint32>(fileBytes, headerOffset);
    const auto channels = numberAt<qint16>(fileBytes, ChannelsOffset);
    const auto frequency = numberAt<qint32>(fileBytes, FrequencyOffset);
    if (!holdsData(fileBytes, headerOffset, dataSize) || channels <= 0 || frequency <= 0)
        return nullptr;
    // A header holds the bytes per second in 32 bits, so a clip at a rate beyond that could never be written again.
    if (qint64{frequency} * channels * BlockSize(BitDepth) > std::numeric_limits<qint32>::max())
        return nullptr;
    if (samples == Samples::InPlace) {
        const auto* bytes = reinterpret_cast<const uchar*>(fileBytes.constData()) + headerOffset + SizeFieldLength;
        // Leaves off an odd last byte, as the decoding path does: 7 bytes become 6.
        const auto whole = static_cast<size_t>(dataSize) / sizeof(qint16) * sizeof(qint16);
        return std::make_shared<AudioClip>(
            AudioClip{.name = name, .channels = channels, .frequency = frequency, .stored16 = std::span(bytes, whole)});
    }
    return std::make_shared<AudioClip>(
        name, channels, frequency,
        Convert16BitByteArrayToAudioClipData(fileBytes, static_cast<int>(headerOffset), dataSize));
}

std::vector<float> Convert8BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize) {
    // Samples of 8 bits are unsigned around 128. Dividing by 127 makes 255 exactly 1, while 0
    // comes out slightly below -1.
    constexpr int Silence = 128;
    return convert(source, headerOffset, dataSize, 1,
                   [](const uchar* sample) { return static_cast<float>(*sample - Silence) / (Silence - 1); });
}

std::vector<float> Convert16BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize) {
    return convert(source, headerOffset, dataSize, 2, AudioClip::value16);
}

std::vector<float> Convert24BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize) {
    return convert(source, headerOffset, dataSize, 3, [](const uchar* sample) {
        // The three bytes go into the upper part of a 32-bit number, so the sign bit lands in its
        // place without further work. The bytes 00 00 40 become 0x40000000, which is 0.5 of full
        // scale.
        const uchar widened[] = {0, sample[0], sample[1], sample[2]};
        return static_cast<float>(qFromLittleEndian<qint32>(widened)) / FullScale32;
    });
}

std::vector<float> Convert32BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize) {
    return convert(source, headerOffset, dataSize, 4, [](const uchar* sample) {
        return static_cast<float>(qFromLittleEndian<qint32>(sample)) / FullScale32;
    });
}

QByteArray FromShort(qint16 number) {
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

int BytesPerSample(int bitDepth) {
    return bitDepth / 8;
}

int BlockSize(int bitDepth) {
    if (bitDepth != 8 && bitDepth != 16 && bitDepth != 32)
        throw std::invalid_argument(std::to_string(bitDepth) + " bit depth is not supported.");
    return BytesPerSample(bitDepth);
}

QString FormatCode(int code) {
    switch (code) {
    case 1: return "PCM";
    case 2: return "ADPCM";
    case 3: return "IEEE";
    case 7: return "μ-law";
    case 65534: return "WaveFormatExtensable";
    default: return {};
    }
}

} // namespace WavUtility
