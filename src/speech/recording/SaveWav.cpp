/*
 * Turns names into WAV files under the recording folder, to write, read and delete them, and cuts
 * quiet ends off clips. Access to a single file goes through one path function, whose empty result
 * makes a refused name fail like a missing file. Trimming works on memory alone.
 */
#include "speech/recording/SaveWav.h"

#include "core/DataFolder.h"
#include "core/WavUtility.h"

#include <QDir>
#include <QSaveFile>

namespace SaveWav {
namespace {

/// Empty, which names no file, for no name or one that would lead out of the folder.
QString pathOf(QString filename) {
    if (filename.isEmpty())
        return {};
    // The test ignores case: "a" becomes "a.wav", while "a.WAV" stays as it is.
    if (!filename.endsWith(".wav", Qt::CaseInsensitive))
        filename += ".wav";
    return filename.split(u'/').contains("..") ? QString() : DataFolder::filePath("recording/" + filename);
}

} // namespace

bool Save(const QString& filename, const AudioClip& clip) {
    const QByteArray bytes = WavUtility::FromAudioClip(clip, WavUtility::Rounding::TowardZero);
    const QString path = pathOf(filename);
    QSaveFile file(path);
    // Flushed before the commit, which would otherwise put a file cut short by a full disk in place.
    return !path.isEmpty() && QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

AudioClipPtr Load(const QString& filename, bool* holdsNoSound) {
    if (holdsNoSound)
        *holdsNoSound = false;
    QFile file(pathOf(filename));
    if (!Exist(filename) || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    // A short read counts as a failed read, not as a file without sound, so it returns before
    // holdsNoSound can become true.
    if (bytes.size() != file.size())
        return nullptr;
    AudioClipPtr clip = WavUtility::ToAudioClip(bytes, "wav");
    if (holdsNoSound)
        *holdsNoSound = !clip;
    return clip;
}

bool Exist(const QString& filename) {
    return QFile::exists(pathOf(filename));
}

bool Delete(const QString& filename) {
    return Exist(filename) && QFile::remove(pathOf(filename));
}

bool DeleteFolder(const QString& folder) {
    // An empty name would stand for the recording folder itself, and the recordings of all
    // learners would go with it.
    if (folder.isEmpty() || folder.split(u'/').contains(".."))
        return false;
    QDir held(DataFolder::filePath("recording/" + folder));
    return held.exists() && held.removeRecursively();
}

AudioClipPtr TrimSilence(const AudioClipPtr& clip, float min, bool trimStart, bool trimEnd) {
    const AudioClipPtr trimmed = TrimSilenceOrNull(clip, min, trimStart, trimEnd);
    return trimmed ? trimmed : clip;
}

AudioClipPtr TrimSilenceOrNull(const AudioClipPtr& clip, float min, bool trimStart, bool trimEnd) {
    if (!clip || clip->channels > 1)
        return clip;
    std::vector<float> room;
    return TrimSilence(clip->values(room), min, clip->channels, clip->frequency, trimStart, trimEnd);
}

AudioClipPtr TrimSilence(std::span<const float> samples, float min, int channels, int frequency, bool trimStart,
                         bool trimEnd) {
    const auto isLoud = [min](float sample) { return std::abs(sample) > min; };
    // Must come before the searches: without a loud sample the forward one would stop at the end
    // and the backward one at the beginning, which is no valid range.
    if (std::ranges::none_of(samples, isLoud))
        return nullptr;
    const auto first = trimStart ? std::ranges::find_if(samples, isLoud) : samples.begin();
    // base() is the position just after the last loud sample. With a min of 0.02, the samples 0,
    // 0.5, 0.01, 0.3, 0 become 0.5, 0.01, 0.3: quiet between loud samples is kept.
    const auto end = trimEnd ? std::find_if(samples.rbegin(), samples.rend(), isLoud).base() : samples.end();
    return std::make_shared<AudioClip>(AudioClip{"TempClip", channels, frequency, {first, end}});
}

std::array<quint8, 2> FromShort(qint16 number) {
    // 258 gives 2 and 1; -2 gives 254 and 255, since the shift keeps the sign.
    return {quint8(number), quint8(number >> 8)};
}

} // namespace SaveWav
