/*
 * Checks that a tint scales red, green and blue but not alpha, on an opaque, a half transparent
 * and a clear pixel.
 */
#include "content/Tint.h"

#include <gtest/gtest.h>

namespace {

TEST(Tint, MultipliesEachColourChannelAndKeepsTheAlpha) {
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, QColor(255, 255, 255));
    picture.setPixelColor(1, 0, QColor(200, 100, 0, 128));
    picture.setPixelColor(2, 0, Qt::transparent);
    const QImage grey = tinted(picture, QColor(230, 224, 240)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grey.pixelColor(0, 0), QColor(230, 224, 240));
    const QColor half = grey.pixelColor(1, 0);
    EXPECT_EQ(half.alpha(), 128);
    // 46000 / 255 gives 180, and 22400 / 255 below gives 87; the margin allows for rounding.
    EXPECT_NEAR(half.red(), 200 * 230 / 255, 2);
    EXPECT_NEAR(half.green(), 100 * 224 / 255, 2);
    EXPECT_EQ(half.blue(), 0);
    EXPECT_EQ(grey.pixelColor(2, 0).alpha(), 0);
    // An equal key means the same shared pixels, not a copy.
    EXPECT_EQ(tinted(picture, Qt::white).cacheKey(), picture.cacheKey()) << "white leaves the picture as it is";
}

} // namespace
