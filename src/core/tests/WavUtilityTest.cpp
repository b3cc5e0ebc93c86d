/*
 * Writes clips as 16-bit WAV files and reads them back, copied or in place, checking the exact
 * bytes, the values and the refusal of files that are cut or impossible; the converters for other
 * depths are called directly.
 */
#include "core/WavUtility.h"

#include <gmock/gmock.h>

using namespace WavUtility;

TEST(Wav, WritesTheCanonicalLayout) {
    const AudioClip stereo{.channels = 2, .frequency = 16000, .data = {1, -1, 0.5f, 7}};
    // The sizes follow from 8 bytes of data: 0x2c is 36 + 8, and 0xfa00 is 16000 * 2 channels * 2
    // bytes. Values scale by 32767, so -1 is 0x8001; 7 is clamped to 1, and 0.5 rounds up to
    // 0x4000.
    EXPECT_EQ(FromAudioClip(stereo).toHex(),
              QByteArray::fromHex("52494646 2c000000 57415645 666d7420 10000000 0100 0200 803e0000 00fa0000 0400 1000"
                                  "64617461 08000000 ff7f 0180 0040 ff7f")
                  .toHex());
    EXPECT_EQ(FromAudioClip({.data = {0.5f}}, Rounding::TowardZero).right(2), FromShort(16383));
}

TEST(Wav, ReadsBackWhatItWroteAndRefusesEveryShorterFile) {
    const AudioClip clip{.channels = 2, .frequency = 8000, .data = {0.25f, -0.7f, 0, 1}};
    const QByteArray file = FromAudioClip(clip);
    const AudioClipPtr read = ToAudioClip(file, "copy");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->samples(), 2);
    EXPECT_EQ(read->frequency, 8000);
    // Rounding to 16 bits may move a value by up to one step.
    EXPECT_THAT(read->data, testing::Pointwise(testing::FloatNear(1.0f / 32767), clip.data));

    // Read in place, the same values come from the file's own bytes, and write the same file again.
    const AudioClipPtr inPlace = ToAudioClip(file, "in place", Samples::InPlace);
    ASSERT_TRUE(inPlace);
    EXPECT_TRUE(inPlace->data.empty());
    EXPECT_EQ(inPlace->stored16.data(), reinterpret_cast<const uchar*>(file.constData()) + HeaderSize);
    EXPECT_EQ(inPlace->samples(), 2);
    std::vector<float> room;
    EXPECT_THAT(inPlace->values(room), testing::ElementsAreArray(read->data));
    EXPECT_EQ(FromAudioClip(*inPlace), file);

    for (qsizetype size = 0; size < file.size(); ++size) {
        EXPECT_FALSE(ToAudioClip(file.left(size), "cut")) << size;
        EXPECT_FALSE(ToAudioClip(file.left(size), "cut", Samples::InPlace)) << size;
    }

    // No header could hold the bytes per second of so fast a clip.
    QByteArray tooFast = file;
    // Byte 24 starts the frequency. 0x40000000 times 4 bytes per frame is 2^32, one more than the
    // 32-bit field can hold.
    tooFast.replace(24, 4, QByteArray::fromHex("00000040"));
    EXPECT_FALSE(ToAudioClip(tooFast, "fast"));
}

TEST(Wav, ConvertsTheOtherDepths) {
    using testing::ElementsAre;
    // The converters skip four bytes before the samples. 8-bit samples are unsigned around 0x80;
    // the wider ones are signed and little-endian, so 0000c0 is -0x400000, half of full scale.
    EXPECT_THAT(Convert8BitByteArrayToAudioClipData(QByteArray::fromHex("00000000 80 ff"), 0, 2), ElementsAre(0, 1));
    EXPECT_THAT(Convert24BitByteArrayToAudioClipData(QByteArray::fromHex("00000000 0000c0"), 0, 3), ElementsAre(-0.5));
    EXPECT_THAT(Convert32BitByteArrayToAudioClipData(QByteArray::fromHex("00000000 00000040"), 0, 4), ElementsAre(0.5));
}
