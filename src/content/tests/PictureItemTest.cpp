#include "content/PictureItem.h"
#include "support/EngineTest.h"

#include <QQuickWindow>

#include <memory>

namespace {

using Pictures = EngineTest;

// A chequer of single pixels, black at the top left: drawn at its own size it shows every square, and shrunk well
// below it is an even grey, where a picture that was only sampled would break into stripes.
TEST_F(Pictures, OnePictureDrawnEitherSideOfTheSizeThatMakesATextureApartShowsRightInBoth) {
    SharedTextureController::DestroyAll();
    DownloadRawTexture::AddPainter("chequer", [](const QString&, QSize) {
        QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
        }
        return PaintedPicture{picture, true};
    });
    QQuickWindow window;
    window.setColor(Qt::red);
    window.resize(100, 40);
    // Not a whole fraction of its size: there a picture that was only sampled falls between its pixels unevenly.
    constexpr int Small = 15;
    const auto place = [&](qreal x, int side) {
        auto* view = new PictureItem(window.contentItem());
        view->setPosition({x, 0});
        view->setSize({qreal(side), qreal(side)});
        view->setProperty("resource", "chequer:");
        return view;
    };
    // The smaller first, so that a texture made for it would be the one that the larger found, were it shared.
    PictureItem* small = place(0, Small);
    ASSERT_TRUE(stepUntil([&] { return small->isReady(); }));
    ASSERT_FALSE(window.grabWindow().isNull());
    PictureItem* whole = place(50, 40);
    ASSERT_TRUE(whole->isReady());
    ASSERT_EQ(whole->image()->texture().cacheKey(), small->image()->texture().cacheKey()) << "one picture";

    const QImage shown = window.grabWindow();
    for (int x = 0; x < Small; ++x) {
        for (int y = 0; y < Small; ++y) {
            const QColor grey = shown.pixelColor(x, y);
            EXPECT_NEAR(grey.red(), 128, 24) << "shrunk at " << x << ',' << y;
            EXPECT_EQ(grey.red(), grey.blue());
        }
    }
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y)
            ASSERT_EQ(shown.pixelColor(50 + x, y), (x + y) % 2 ? QColor(Qt::white) : QColor(Qt::black))
                << x << ',' << y;
    }
}

// A controller may go before the view that shows its picture: the view then shows nothing, and goes on being drawn.
TEST_F(Pictures, AViewWhoseImageHasGoneDrawsNothing) {
    QQuickWindow window;
    window.setColor(Qt::red);
    window.resize(40, 40);
    auto* view = new PictureItem(window.contentItem());
    view->setSize({20, 20});
    auto image = std::make_unique<RawImage>();
    QImage blue(20, 20, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    image->setTexture(blue);
    view->setImage(image.get());
    ASSERT_EQ(window.grabWindow().pixelColor(10, 10), QColor(Qt::blue));

    image.reset();
    EXPECT_FALSE(view->isReady());
    EXPECT_EQ(window.grabWindow().pixelColor(10, 10), QColor(Qt::red));
    view->setSize({30, 30}); // Read and drawn again for the new size.
    EXPECT_EQ(window.grabWindow().pixelColor(10, 10), QColor(Qt::red));
}

} // namespace
