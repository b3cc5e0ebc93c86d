#include "speech/recording/SaveWav.h"

#include "core/DataFolder.h"
#include "core/WavUtility.h"

#include <QDir>
#include <QSaveFile>

namespace SaveWav {
namespace {

/// Empty, which names no file, for a name that would lead out of the folder.
QString pathOf(QString filename) {
    if (!filename.endsWith(".wav", Qt::CaseInsensitive))
        filename += ".wav";
    return filename.split(u'/').contains("..") ? QString() : DataFolder::filePath("recording/" + filename);
}

} // namespace

bool Save(const QString& filename, const AudioClip& clip) {
    const QByteArray bytes = WavUtility::FromAudioClip(clip, WavUtility::Rounding::TowardZero);
    const QString path = pathOf(filename);
    QSaveFile file(path);
    return !path.isEmpty() && QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

AudioClipPtr Load(const QString& filename) {
    return Exist(filename) ? WavUtility::ToAudioClip(pathOf(filename)) : nullptr;
}

bool Exist(const QString& filename) {
    return QFile::exists(pathOf(filename));
}

bool Delete(const QString& filename) {
    return Exist(filename) && QFile::remove(pathOf(filename));
}

AudioClipPtr TrimSilence(const AudioClipPtr& clip, float min, bool trimStart, bool trimEnd) {
    if (!clip || clip->channels > 1)
        return clip;
    const auto isLoud = [min](float sample) { return std::abs(sample) > min; };
    const std::vector<float>& data = clip->data;
    if (std::ranges::none_of(data, isLoud))
        return clip;
    const auto first = trimStart ? std::ranges::find_if(data, isLoud) : data.begin();
    const auto end = trimEnd ? std::find_if(data.rbegin(), data.rend(), isLoud).base() : data.end();
    return std::make_shared<AudioClip>(AudioClip{"TempClip", clip->channels, clip->frequency, {first, end}});
}

} // namespace SaveWav
