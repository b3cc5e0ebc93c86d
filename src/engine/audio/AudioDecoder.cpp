/*
 * Turns the bytes of a sound file in memory into one clip of interleaved float samples. libsndfile
 * does the decoding and gets its input through callbacks over a QBuffer; decode() gathers block
 * after block until a read brings nothing more.
 */
#include "engine/audio/AudioDecoder.h"

#include <QBuffer>

#include <sndfile.h>

namespace {

constexpr sf_count_t FramesPerRead = 8192;

QBuffer& bufferOf(void* userData) {
    return *static_cast<QBuffer*>(userData);
}

sf_count_t seek(sf_count_t offset, int whence, void* userData) {
    QBuffer& buffer = bufferOf(userData);
    const qint64 origin = whence == SEEK_CUR ? buffer.pos() : whence == SEEK_END ? buffer.size() : 0;
    // A target outside the data stops at its nearest end: in 1000 bytes, SEEK_END with -100 gives
    // 900, and with +100 it gives 1000.
    buffer.seek(std::clamp<qint64>(origin + offset, 0, buffer.size()));
    return buffer.pos();
}

} // namespace

AudioClipPtr AudioDecoder::decode(const QByteArray& fileBytes, const QString& name) {
    QBuffer buffer;
    buffer.setData(fileBytes);
    buffer.open(QIODevice::ReadOnly);
    SF_VIRTUAL_IO input{
        .get_filelen = [](void* data) -> sf_count_t { return bufferOf(data).size(); },
        .seek = seek,
        .read = [](void* target, sf_count_t count, void* data) -> sf_count_t {
            return bufferOf(data).read(static_cast<char*>(target), count);
        },
        .tell = [](void* data) -> sf_count_t { return bufferOf(data).pos(); },
    };
    SF_INFO info{};
    // Declared after the buffer and the callbacks, so that it is closed while they still exist.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&input, SFM_READ, &info, &buffer),
                                                             sf_close);
    if (!file)
        return nullptr;

    // The header's length is not trusted: only what really decodes takes memory.
    auto clip = std::make_shared<AudioClip>(name, info.channels, info.samplerate);
    // Reads count frames, not samples: a stereo block holds 8192 * 2 = 16384 floats.
    std::vector<float> block(FramesPerRead * info.channels);
    for (sf_count_t frames = 0; (frames = sf_readf_float(file.get(), block.data(), FramesPerRead)) > 0;)
        clip->data.insert(clip->data.end(), block.begin(), block.begin() + frames * info.channels);
    // What the growing left spare would stay with the clip in the caches, which count only the samples.
    clip->data.shrink_to_fit();
    return clip->data.empty() ? nullptr : clip;
}
