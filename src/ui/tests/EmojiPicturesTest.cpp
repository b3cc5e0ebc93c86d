/*
 * Checks the colour, size, tint and reuse of the pictures that an EmojiPainter makes. An emoji
 * goes in as a percent-encoded id with the size it is drawn at, and comes back as an image with a
 * flag for whether it is whole. Reuse is judged by QImage's cache key, which copies share as long
 * as none of them is changed.
 */
#include "ui/theme/EmojiPictures.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

PaintedPicture painted(EmojiPainter& painter, const QString& emoji, QSize drawn = {}) {
    // The id holds the emoji's UTF-8 bytes in percent form, so 🔑 is asked for as %F0%9F%94%91.
    return painter.paint(QString::fromLatin1(QUrl::toPercentEncoding(emoji)), drawn);
}

QImage paint(EmojiPainter& painter, const QString& emoji, QSize drawn = {}) {
    return painted(painter, emoji, drawn).image;
}

// One pixel that is more than half opaque and clearly saturated is enough. Black, white and grey
// have a saturation of 0, so an emoji drawn without colour fails, as does an empty picture.
bool hasColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() > 128 && pixel.hsvSaturationF() > 0.3)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(EmojiPictures, AnEmojiIsOnePictureInColourWhateverItIsMadeOf) {
    EmojiPainter painter;
    const QImage key = paint(painter, "🔑");
    ASSERT_FALSE(key.isNull());
    EXPECT_GE(key.height(), EmojiPictures::PixelSize);
    EXPECT_TRUE(hasColour(key));
    // A sequence of several characters, joined or with a variation, is one emoji wide.
    for (const QString emoji : {"👩‍🏫", "🛠️", "🇰🇷"}) {
        // Drawn side by side, the parts of a sequence would be about twice as wide as the key or
        // more; the limit is one and a half times.
        const QImage joined = paint(painter, emoji);
        EXPECT_EQ(joined.height(), key.height()) << emoji.toStdString();
        EXPECT_LT(joined.width(), key.width() * 3 / 2) << emoji.toStdString();
        EXPECT_TRUE(hasColour(joined)) << emoji.toStdString();
    }
    // Asked again, it is not painted again.
    EXPECT_EQ(paint(painter, "🔑").cacheKey(), key.cacheKey());
}

TEST(EmojiPictures, AnEmojiDrawnSmallIsKeptSmallAndOneDrawnLargeAtItsOwnSize) {
    EmojiPainter painter;
    const PaintedPicture whole = painted(painter, "🔑");
    EXPECT_TRUE(whole.isWhole);
    const PaintedPicture small = painted(painter, "🔑", {22, 21});
    EXPECT_FALSE(small.isWhole);
    // It covers the size that it is drawn at, and goes past it in one direction by a rounding at most.
    EXPECT_GE(small.image.width(), 22);
    EXPECT_GE(small.image.height(), 21);
    // One side has to match exactly, which means that the picture was scaled no further than
    // needed to cover both. A square one would become 22 by 22.
    EXPECT_TRUE(small.image.width() == 22 || small.image.height() == 21)
        << small.image.width() << "x" << small.image.height();
    EXPECT_TRUE(hasColour(small.image));
    EXPECT_EQ(paint(painter, "🔑", {22, 21}).cacheKey(), small.image.cacheKey());
    // Even at twice the size the painter gives the whole picture as it is, and enlarging it is
    // left to whoever draws it.
    const PaintedPicture large = painted(painter, "🔑", whole.image.size() * 2);
    EXPECT_EQ(large.image.size(), whole.image.size()) << "never painted larger than its own";
    EXPECT_TRUE(large.isWhole);
}

TEST(EmojiPictures, ATintedEmojiIsPaintedInThatColourApartFromThePlainOne) {
    EmojiPainter painter;
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding("🔑"));
    const QImage key = painter.paint(id, {}).image;
    // The tint follows the id after a slash, as hexadecimal red, green and blue.
    const QImage tinted = painter.paint(id + "/e6e0f0", {}).image;
    ASSERT_EQ(tinted.size(), key.size());
    // The brightest pixel of the key, which the tint can only darken.
    QPoint brightest;
    for (int y = 0; y < key.height(); ++y) {
        for (int x = 0; x < key.width(); ++x) {
            // Only fully opaque pixels count, so that transparency has no part in the comparison
            // of colours.
            if (qAlpha(key.pixel(x, y)) == 255 && qGray(key.pixel(x, y)) > qGray(key.pixel(brightest)))
                brightest = {x, y};
        }
    }
    const QColor before = key.pixelColor(brightest);
    const QColor after = tinted.pixelColor(brightest);
    // The tint multiplies a channel by its share of 255: a red of 200 becomes 200 * 230 / 255,
    // about 180. The tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(after.red(), before.red() * 0xe6 / 255.0, 2);
    EXPECT_NEAR(after.blue(), before.blue() * 0xf0 / 255.0, 2);
    EXPECT_EQ(painter.paint(id, {}).image.cacheKey(), key.cacheKey()) << "the plain one is kept apart";
}
