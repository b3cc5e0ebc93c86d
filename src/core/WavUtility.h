#pragma once

#include "core/AudioClip.h"

#include <QByteArray>

#include <span>

/// Sound clips to and from WAV files with PCM samples.
namespace WavUtility {

inline constexpr int HeaderSize = 44;

enum class Rounding {
    HalfToEven,
    TowardZero, ///< As the recordings kept on the device are written.
};

/// A canonical 16-bit file. Values beyond full scale are clipped.
QByteArray FromAudioClip(const AudioClip& clip, Rounding rounding = Rounding::HalfToEven);
QByteArray ConvertAudioClipDataToInt16ByteArray(std::span<const float> data, Rounding rounding = Rounding::HalfToEven);

/// How a clip that is read holds its samples.
enum class Samples {
    Converted, ///< As values of its own.
    InPlace,   ///< Where the file's bytes are, which must then stay for as long as the program runs.
};

/// Reads a file whose 16-bit data follows its format chunk. Null if the bytes end before the data does.
AudioClipPtr ToAudioClip(const QByteArray& fileBytes, const QString& name, Samples samples = Samples::Converted);

// The `dataSize` bytes of samples after the size field at `headerOffset`; empty if the file is too short for them.
std::vector<float> Convert8BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize);
std::vector<float> Convert16BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize);
std::vector<float> Convert24BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize);
std::vector<float> Convert32BitByteArrayToAudioClipData(const QByteArray& source, int headerOffset, int dataSize);

QByteArray FromShort(qint16 number);
int BytesPerSample(int bitDepth);
/// Throws std::invalid_argument for a depth other than 8, 16 or 32.
int BlockSize(int bitDepth);
QString FormatCode(int code);

} // namespace WavUtility
