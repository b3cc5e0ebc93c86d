#pragma once

#include "core/AudioClip.h"

#include <array>
#include <span>

/// The learner's recordings on this device, as WAV files. A name may leave out the extension.
namespace SaveWav {

/// Replaces an older file only if all of the new one could be written.
[[nodiscard]] bool Save(const QString& filename, const AudioClip& clip);
/// Null if the file is missing, cannot be read just now or holds no sound; `holdsNoSound` tells the last, as of a file
/// cut short.
AudioClipPtr Load(const QString& filename, bool* holdsNoSound = nullptr);
bool Exist(const QString& filename);
/// False if there was no such file.
bool Delete(const QString& filename);
/// Deletes a folder of recordings and all that it holds. False if there was no such folder.
bool DeleteFolder(const QString& folder);

/// A copy without the samples at the chosen ends that are no louder than `min`. A clip that is not mono, or of which
/// nothing would remain, is returned as it is.
AudioClipPtr TrimSilence(const AudioClipPtr& clip, float min, bool trimStart = true, bool trimEnd = true);
/// The same, but null for a mono clip in which nothing is louder than `min`.
AudioClipPtr TrimSilenceOrNull(const AudioClipPtr& clip, float min, bool trimStart = true, bool trimEnd = true);
/// The same for bare samples. Null if nothing would remain.
AudioClipPtr TrimSilence(std::span<const float> samples, float min, int channels, int frequency, bool trimStart = true,
                         bool trimEnd = true);

/// The low byte, then the high byte.
std::array<quint8, 2> FromShort(qint16 number);

} // namespace SaveWav
