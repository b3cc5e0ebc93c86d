#include "ui/theme/EmojiPictures.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

QImage paint(EmojiPainter& painter, const QString& emoji, QSize drawn = {}) {
    QSize size;
    const QImage picture = painter.requestImage(QString::fromLatin1(QUrl::toPercentEncoding(emoji)), &size, drawn);
    EXPECT_EQ(size, picture.size()) << emoji.toStdString();
    return picture;
}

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
    const QImage whole = paint(painter, "🔑");
    const QImage small = paint(painter, "🔑", {22, 21});
    EXPECT_LE(small.width(), 22);
    EXPECT_LE(small.height(), 21);
    EXPECT_TRUE(small.width() == 22 || small.height() == 21) << "it still fills the size it is drawn at";
    EXPECT_TRUE(hasColour(small));
    EXPECT_EQ(paint(painter, "🔑", {22, 21}).cacheKey(), small.cacheKey());
    EXPECT_EQ(paint(painter, "🔑", whole.size() * 2).size(), whole.size()) << "never painted larger than its own";
}

TEST(EmojiPictures, ATintedEmojiIsPaintedInThatColourApartFromThePlainOne) {
    EmojiPainter painter;
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding("🔑"));
    QSize size;
    const QImage key = painter.requestImage(id, &size, {});
    const QImage tinted = painter.requestImage(id + "/e6e0f0", &size, {});
    ASSERT_EQ(tinted.size(), key.size());
    // The brightest pixel of the key, which the tint can only darken.
    QPoint brightest;
    for (int y = 0; y < key.height(); ++y) {
        for (int x = 0; x < key.width(); ++x) {
            if (qAlpha(key.pixel(x, y)) == 255 && qGray(key.pixel(x, y)) > qGray(key.pixel(brightest)))
                brightest = {x, y};
        }
    }
    const QColor before = key.pixelColor(brightest);
    const QColor after = tinted.pixelColor(brightest);
    EXPECT_NEAR(after.red(), before.red() * 0xe6 / 255, 2);
    EXPECT_NEAR(after.blue(), before.blue() * 0xf0 / 255, 2);
    EXPECT_EQ(painter.requestImage(id, &size, {}).cacheKey(), key.cacheKey()) << "the plain one is kept apart";
}
