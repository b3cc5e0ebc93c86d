// The subtitles of a lecture video.

#include "ui/video/Subtitles.h"
#include "FuzzInput.h"

// Builds subtitles from each input, then asks for text at positions up to the largest qint64,
// where adding anything would overflow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Subtitles subtitles(Fuzz::bytes(data, size));
    for (const qint64 position : {qint64{0}, qint64{1'500}, qint64{3'600'000}, std::numeric_limits<qint64>::max()})
        subtitles.textAt(position);
    return 0;
}
