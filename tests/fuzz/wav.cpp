// Sound files from the content network and from the device's recordings.

#include "FuzzInput.h"
#include "core/WavUtility.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file = Fuzz::bytes(data, size);
    const AudioClipPtr clip = WavUtility::ToAudioClip(file, "fuzz");
    if (clip) {
        if (clip->channels <= 0 || clip->frequency <= 0)
            Fuzz::fail("a clip without channels or samples per second");
        const AudioClipPtr again = WavUtility::ToAudioClip(WavUtility::FromAudioClip(*clip), "again");
        if (!again || again->data.size() != clip->data.size())
            Fuzz::fail("a clip that was read does not survive being written");
    }

    // The other sample widths, at the place that the header gives.
    if (size >= 8) {
        const auto offset = qFromLittleEndian<qint32>(data);
        const auto length = qFromLittleEndian<qint32>(data + 4);
        WavUtility::Convert8BitByteArrayToAudioClipData(file, offset, length);
        WavUtility::Convert24BitByteArrayToAudioClipData(file, offset, length);
        WavUtility::Convert32BitByteArrayToAudioClipData(file, offset, length);
    }
    return 0;
}
