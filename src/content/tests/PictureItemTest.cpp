#include "content/PictureItem.h"
#include "support/EngineTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>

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

/// A controller's picture that it has in memory: read again for a larger view, it is there at once, at that size.
class PictureAtHand : public RawImage {
public:
    PictureAtHand() {
        setDrawnSize({20, 20});
        setTexture(filled({20, 20}));
    }
    static QImage filled(QSize size) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::green);
        return picture;
    }

    QList<QSize> readings;

protected:
    void readAgain() override {
        readings.append(drawnSize());
        setTexture(filled(drawnSize()));
    }
};

QStringList s_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

// A picture that arrives at once as its view is being made, before the view is laid out, takes no part in deciding
// the view's size: the view asks for it once, at the size that it is laid out at.
TEST_F(Pictures, APictureAtHandIsAskedForOnceAtTheSizeOfItsLaidOutView) {
    PictureAtHand picture;
    QQmlEngine& engine = Engine::views().qmlEngine();
    // Two pixels to a unit: the picture at hand is smaller than the view draws it.
    const auto setScale = [&](int pixels) {
        QQmlComponent setter(&engine);
        setter.setData(QString("import QtQml\nimport Lumora.Content\nQtObject { Component.onCompleted: "
                               "PictureScale.pixelsPerUnit = %1 }")
                           .arg(pixels)
                           .toUtf8(),
                       QUrl("qrc:/PictureScaleSetter.qml"));
        std::unique_ptr<QObject>(setter.create());
    };
    setScale(2);
    const auto restore = qScopeGuard([&] { setScale(1); });
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Lumora.Content

Item {
    id: frame
    required property QtObject picture
    width: 100
    height: 80
    DownloadedImage {
        objectName: "view"
        anchors.fill: parent
        image: frame.picture
    }
})",
                      QUrl("qrc:/PictureAtHandTest.qml"));
    s_warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    std::unique_ptr<QObject> frame(component.createWithInitialProperties({{"picture", QVariant::fromValue(&picture)}}));
    qInstallMessageHandler(before);
    ASSERT_TRUE(frame) << component.errorString().toStdString();
    EXPECT_EQ(s_warnings, QStringList());
    auto* view = frame->findChild<PictureItem*>("view");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), QSizeF(100, 80));
    const QSize laidOut(200, 160);
    EXPECT_EQ(view->textureSize(), laidOut);
    EXPECT_EQ(picture.drawnSize(), laidOut);
    EXPECT_EQ(picture.texture().size(), laidOut);
    EXPECT_EQ(picture.readings, QList<QSize>{laidOut});
}

} // namespace
