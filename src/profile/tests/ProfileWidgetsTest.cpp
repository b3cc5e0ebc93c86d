/*
 * Exercises the profile's widgets and the picture loading beneath them. The picture tests share
 * process-wide state, namely the texture cache, the registered painters and the global thread
 * pool, so several empty the cache before they start. A reading is started, the pool does the
 * work, and a step of the engine hands the result to the item that asked. The tests hold the pool
 * back or stop a reading in between to fix the order in which these things happen.
 */
#include "content/DownloadCachedPath.h"
#include "content/FileCache.h"
#include "content/PictureItem.h"
#include "core/ObjectIdUtil.h"
#include "engine/BackgroundWork.h"
#include "profile/NotificationsBadgeControl1.h"
#include "profile/PhotoRegisterController.h"
#include "profile/Portrait.h"
#include "profile/UserExpGage.h"
#include "support/EngineTest.h"
#include "support/Printers.h"
#include "tables/BuiltInTables.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace {

using ProfileWidgets = EngineTest;

TEST_F(ProfileWidgets, ANameKeepsItsColourEvenWhenItsSumWraps) {
    // One name is plain ASCII and the other a single Hangul syllable, so characters beyond ASCII
    // go through the sum too. The literal results catch a change that would recolour existing
    // names.
    EXPECT_EQ(Portrait::paletteIndex("Ann"), 1);
    EXPECT_EQ(Portrait::paletteIndex("이"), 4);
}

TEST_F(ProfileWidgets, APhotoIsScaledTo256WideAndAVeryTallOneKeepsItsMiddle) {
    // The width becomes 256 and the height follows, up to 2048, eight times the width. 3 x 1 gives
    // 85.3, cut to 85; 100 x 801 would give 2050 and is held to 2048.
    const std::vector<std::pair<QSize, QSize>> cases{
        {{1024, 512}, {256, 128}}, {{100, 300}, {256, 768}},    {{3, 1}, {256, 85}},      {{256, 2048}, {256, 2048}},
        {{100, 801}, {256, 2048}}, {{10, 100000}, {256, 2048}}, {{1, 40000}, {256, 2048}}};
    for (const auto& [picked, scaled] : cases) {
        QImage picture(picked, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Paints the middle fifth red on blue. Of 10 x 100000 only 80 rows can be kept, and around
        // the middle they all lie within the red rows 40000 to 59999.
        for (int y = picked.height() * 2 / 5; y < picked.height() * 3 / 5; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), picked.width(), qRgb(255, 0, 0));
        const QImage photo = PhotoRegisterController::ScalePhoto(picture);
        const std::string name = std::to_string(picked.width()) + " x " + std::to_string(picked.height());
        EXPECT_EQ(photo.size(), scaled) << name;
        // Only the two extreme pictures qualify. A red pixel in the top row shows that the ends
        // were cut off: a picture squeezed to fit, or cut from the top, would be blue there.
        if (picked.height() > 100 * picked.width())
            EXPECT_EQ(photo.pixelColor(128, 0), QColor(Qt::red)) << name << " keeps its middle, as portraits show";
    }

    // The worst case: 16 bits a channel, which the photo keeps, with alpha, and nothing that compresses.
    QImage noise(256, 2048, QImage::Format_RGBA64);
    // A fixed seed repeats the same noise on each run. The upper 16 bits are used because the low
    // bits of such a generator repeat after short periods.
    quint32 seed = 1;
    const auto next = [&seed] { return quint16((seed = seed * 1664525 + 1013904223) >> 16); };
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<QRgba64*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            row[x] = QRgba64::fromRgba64(next(), next(), next(), next());
    }
    QBuffer png;
    ASSERT_TRUE(PhotoRegisterController::ScalePhoto(noise).save(&png, "PNG"));
    // The raw pixels take 256 * 2048 * 8 bytes, exactly 4 MiB, and noise does not shrink, so the
    // file must be larger. At 8 bits a channel it would be about half that.
    EXPECT_GT(png.size(), 4 * 1024 * 1024) << "kept at 16 bits";
    EXPECT_LT(png.size(), 5 * 1024 * 1024) << "within what the server takes in one upload";
}

TEST_F(ProfileWidgets, ABadgeKeepsItsMaximumAndItsCountBehindTheNewMark) {
    NotificationsBadgeControl1 badge;
    badge.Init(5, 3);
    EXPECT_EQ(badge.text(), "+3");
    badge.Init(true);
    EXPECT_EQ(badge.text(), "N");
    // Takes the mark away and leaves the count alone: "+3" comes back, not "+2".
    badge.Minus();
    EXPECT_EQ(badge.text(), "+3");
    badge.Init(-1);
    EXPECT_FALSE(badge.isShown());
}

TEST_F(ProfileWidgets, TheGaugeEndsAtItsMinimumButTellsTheTruth) {
    TableManager::readBuiltInTables();
    UserExpGage gauge;
    int finishes = 0;
    gauge.onFinishedSlider = {&gauge, [&] { ++finishes; }};
    // The real share is 2 %, below this minimum of 10 %, so the bar stops at 0.1 while the text
    // still says 2.0%.
    gauge.minValue = 0.1f;
    gauge.Init(1, 0);
    gauge.StartSlider();
    step(0.1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(gauge.value(), 0.1f);
    EXPECT_EQ(gauge.percentText(), "2.0%");
}

/// A learner's photo goes from the phone in every size that it was kept at, the portraits' shared copy with it; another
/// learner's stays.
TEST_F(ProfileWidgets, AForgottenPhotoLeavesTheCacheAndTheSharedCopiesOfThatLearnerOnly) {
    const QByteArray learner = ObjectIdUtil::generate();
    const QString other = ObjectIdUtil::ToString(ObjectIdUtil::generate());
    const QString folder = DownloadCachedPath::PhotoFolder(false);
    const QImage photo(8, 8, QImage::Format_RGB32);
    const auto files = [&](const QString& id) {
        // The three places of one photo: the folder itself and its subfolders for the sizes 100
        // and 200. The same path serves as the file's name and as the key of the shared copy.
        return QStringList{folder + id + ".png", folder + "100/" + id + ".png", folder + "200/" + id + ".png"};
    };
    for (const QString& file : files(ObjectIdUtil::ToString(learner)) + files(other)) {
        // The file's content is no real image; only its existence is checked, and the shared copy
        // is added separately.
        ASSERT_TRUE(UtilDownload::SaveCacheDownloadAsset("photo", file, 1));
        SharedTextureController::AddTexture(file, photo, 1);
    }
    Portrait::ForgetPhotoOf(learner);
    for (const QString& file : files(ObjectIdUtil::ToString(learner))) {
        EXPECT_FALSE(QFile::exists(*UtilPath::cachedFile(file))) << file;
        EXPECT_TRUE(SharedTextureController::GetTexture(file).isNull()) << file;
    }
    // The other learner's files lie in the same folders, so clearing a whole folder or the whole
    // cache would fail here.
    for (const QString& file : files(other)) {
        EXPECT_TRUE(QFile::exists(*UtilPath::cachedFile(file))) << file;
        EXPECT_FALSE(SharedTextureController::GetTexture(file).isNull()) << file;
    }
}

TEST_F(ProfileWidgets, ABuiltInPictureReadInTheBackgroundIsSharedLikeOneReadAtOnce) {
    // A copy left by an earlier test would be shared at once, and nothing would be read in the
    // background.
    SharedTextureController::DestroyAll();
    Portrait first, second;
    first.IsSharedTexture = second.IsSharedTexture = true;
    // Lets work left over finish, so that the pending work seen further down can only be the
    // reading started here.
    step();
    ASSERT_FALSE(BackgroundWork::isPending());
    // With every worker busy, a reading that is left to the workers is seen to wait for one.
    QThreadPool& workers = *QThreadPool::globalInstance();
    const int count = workers.maxThreadCount();
    QSemaphore started;
    QSemaphore busy;
    for (int worker = 0; worker < count; ++worker) {
        workers.start([&] {
            started.release();
            busy.acquire();
        });
    }
    // Waits until each blocking task is running. Before that a thread could still be free and take
    // the reading at once.
    started.acquire(count);
    first.StartAsyncDownloadByResources(Portrait::npcPicture("Mia"), true);
    // This must not return early on failure: the blocked workers hold references to the two
    // semaphores on this stack and have to be released first.
    EXPECT_TRUE(BackgroundWork::isPending());
    busy.release(count);
    workers.waitForDone();
    // The reading is finished by now, but the picture is handed over only in a step, never from
    // the worker.
    EXPECT_FALSE(first.hasTexture());
    step(); // The frame in which it has been read shows it.
    EXPECT_FALSE(first.IsReadingResource());
    ASSERT_TRUE(first.hasTexture());
    EXPECT_TRUE(first.atNativeSize());
    second.StartDownloadByResources(Portrait::npcPicture("Mia"));
    // Equal cache keys mean the same image data, not a second reading. The native size is not
    // shared with it: only the first portrait asked for that.
    EXPECT_EQ(second.texture().cacheKey(), first.texture().cacheKey());
    EXPECT_FALSE(second.atNativeSize());
}

TEST_F(ProfileWidgets, ABuiltInPictureReadInTheBackgroundGivesWayToOneShownOrAskedForMeanwhile) {
    const QString mia = Portrait::npcPicture("Mia");
    DownloadRawTexture downloaded, dropped, cleared, replaced;
    // Each of the four starts the same reading and is then overtaken in its own way: by a picture
    // set directly, by stopping, by clearing, and by another request.
    downloaded.StartAsyncDownloadByResources(mia);
    QImage photo(8, 8, QImage::Format_ARGB32);
    photo.fill(Qt::red);
    downloaded.setTexture(photo);
    dropped.StartAsyncDownloadByResources(mia);
    dropped.DestroyAssetDownload();
    cleared.StartAsyncDownloadByResources(mia);
    cleared.DestroyTexture();
    replaced.StartAsyncDownloadByResources(mia);
    // There is no picture of this name, so anything shown afterwards could only be the overtaken
    // reading.
    replaced.StartAsyncDownloadByResources("UI/missing");
    step();
    EXPECT_EQ(downloaded.texture().cacheKey(), photo.cacheKey());
    EXPECT_FALSE(dropped.hasTexture());
    EXPECT_FALSE(cleared.hasTexture());
    EXPECT_FALSE(replaced.hasTexture());
    EXPECT_FALSE(BackgroundWork::isPending());
}

TEST_F(ProfileWidgets, ABuiltInPictureThatGrowsKeepsItsSmallerReadingUntilTheLargerHasCome) {
    PictureItem view;
    view.setSize({20, 20});
    view.setTextureSize({20, 20});
    view.setProperty("resource", Portrait::npcPicture("Mia"));
    ASSERT_TRUE(stepUntil([&] { return view.isReady(); }));
    // Makes sure that the first reading is a small one; had it been large already, growing would
    // prove nothing.
    ASSERT_LT(view.image()->texture().width(), 100);
    view.setTextureSize({200, 200});
    EXPECT_TRUE(view.isReady()) << "no blank between the two readings";
    EXPECT_TRUE(stepUntil([&] { return view.image()->texture().width() >= 200; }));
}

TEST_F(ProfileWidgets, APaintedPictureComesFromThePoolAtItsDrawnSizeAndAMovingOneKeepsItsLastMeanwhile) {
    SharedTextureController::DestroyAll();
    // Static, so the painter needs no capture and holds no reference to a local that ends with the
    // test.
    static std::atomic<bool> paintedOnMain = false;
    DownloadRawTexture::AddPainter("plain", [](const QString& name, QSize drawn) {
        // The part of the resource before the colon picks the painter and the rest arrives as
        // name: "plain:red" comes in as "red".
        paintedOnMain = paintedOnMain || QThread::currentThread() == QCoreApplication::instance()->thread();
        QImage picture(drawn.isEmpty() ? QSize(8, 8) : drawn, QImage::Format_ARGB32_Premultiplied);
        picture.fill(name == "red" ? Qt::red : Qt::blue);
        // The flag is true when no size was given and the picture has its own 8 x 8. The painters
        // further down that ignore the size always pass true.
        return PaintedPicture{picture, drawn.isEmpty()};
    });
    PictureItem still, moving, later;
    moving.setProperty("keepsPicture", true);
    for (PictureItem* view : {&still, &moving, &later}) {
        view->setSize({20, 20});
        // Larger than the item's 20 x 20 on purpose: the 40 x 40 picture expected below shows that
        // this size reaches the painter.
        view->setTextureSize({40, 40});
    }
    for (PictureItem* view : {&still, &moving})
        view->setProperty("resource", "plain:red");
    ASSERT_TRUE(stepUntil([&] { return still.isReady() && moving.isReady(); }));
    EXPECT_EQ(moving.image()->texture().size(), QSize(40, 40));
    EXPECT_EQ(moving.image()->texture().pixelColor(0, 0), QColor(Qt::red));
    later.setProperty("resource", "plain:red");
    EXPECT_TRUE(later.isReady()) << "one painted already is shared at once";

    for (PictureItem* view : {&still, &moving})
        view->setProperty("resource", "plain:blue");
    EXPECT_FALSE(still.isReady());
    EXPECT_EQ(moving.image()->texture().pixelColor(0, 0), QColor(Qt::red)) << "no blank while blue is painted";
    // The moving item's pixel is tested in place of its readiness, because it still has the old
    // red picture to show while blue is painted.
    ASSERT_TRUE(
        stepUntil([&] { return still.isReady() && moving.image()->texture().pixelColor(0, 0) == QColor(Qt::blue); }));
    // An empty resource blanks even an item that keeps its picture; keeping only bridges the wait
    // for a next one.
    moving.setProperty("resource", "");
    EXPECT_FALSE(moving.isReady()) << "none to paint is none to keep";
    EXPECT_FALSE(paintedOnMain);
}

// A figure that talks opens and shuts its mouth faster than a busy pool may paint: a picture that lands after the
// piece has moved on is still kept for the piece's next turn, or the mouth would never be seen open.
TEST_F(ProfileWidgets, APaintedPictureThatLandsAfterItsPieceMovedOnIsSharedForItsNextTurn) {
    SharedTextureController::DestroyAll();
    // Each painting waits for one permit, so the test decides when a picture may land.
    static QSemaphore held;
    DownloadRawTexture::AddPainter("held", [](const QString& name, QSize) {
        held.tryAcquire(1, 5000); // Not for ever, so that a picture asked for again cannot hang the test.
        QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
        picture.fill(name == "open" ? Qt::red : Qt::blue);
        return PaintedPicture{picture, true};
    });
    PictureItem mouth;
    mouth.setProperty("keepsPicture", true);
    mouth.setSize({4, 4});
    mouth.setTextureSize({4, 4});
    mouth.setProperty("resource", "held:open");
    mouth.setProperty("resource", "held:shut");
    // Released only after both requests, so "open" cannot land while it is still the one wanted.
    // Two permits let both paintings finish.
    held.release(2);
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(stepUntil([&] { return mouth.isReady(); }));
    EXPECT_EQ(mouth.image()->texture().pixelColor(0, 0), QColor(Qt::blue)) << "the last asked for is shown";

    mouth.setProperty("resource", "held:open");
    ASSERT_TRUE(mouth.isReady());
    // No step has run since the request, so red can only come from the shared copy of a picture
    // that was never shown. Readiness alone could still mean the kept blue one.
    EXPECT_EQ(mouth.image()->texture().pixelColor(0, 0), QColor(Qt::red)) << "shown at once, as painted already";

    DownloadRawTexture dropped;
    dropped.IsSharedTexture = true;
    dropped.StartAsyncDownloadByResources("held:gone");
    dropped.DestroyAssetDownload();
    held.release();
    QThreadPool::globalInstance()->waitForDone();
    step();
    EXPECT_FALSE(dropped.hasTexture()) << "a reading stopped shows nothing";
    // Stopping ends the interest of this one object, not the painting: the result still goes into
    // the shared cache.
    EXPECT_FALSE(SharedTextureController::GetTexture("held:gone").isNull());
}

// Four bands, red, green, blue and yellow, from left to right, on a picture twice as wide as it is high.
TEST_F(ProfileWidgets, APictureIsDrawnFittedCroppedTintedAndRoundedAsAsked) {
    DownloadRawTexture::AddPainter("bands", [](const QString&, QSize) {
        QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
        const QList<QColor> bands{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixelColor(x, y, bands[x / 10]);
        }
        return PaintedPicture{picture, true};
    });
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(400, 100);
    QList<PictureItem*> views;
    for (int place = 0; place < 4; ++place) {
        auto* view = new PictureItem(window.contentItem());
        view->setPosition({place * 100.0, 0});
        view->setSize({100, 100});
        view->setTextureSize({100, 100});
        views.append(view);
    }
    // Fitted, the picture is 100 x 50 with 25 free above and below. Cropped, it is 200 x 100 and
    // the item shows its middle, source columns 10 to 29: green, then blue.
    views[1]->setProperty("crop", true);
    // The tint multiplies the channels: red times green leaves black, and green stays green.
    views[2]->setProperty("color", QColor(Qt::green));
    views[3]->setProperty("crop", true);
    // With a radius of 30 the corner's circle is centred at (30, 30). The point (1, 1) is about 41
    // away and so is cut off.
    views[3]->setProperty("radius", 30);
    for (PictureItem* view : views)
        view->setProperty("resource", "bands:");
    ASSERT_TRUE(stepUntil([&] { return std::ranges::all_of(views, &PictureItem::isReady); }));
    const QImage shown = window.grabWindow();
    ASSERT_FALSE(shown.isNull());
    const auto at = [&](int x, int y) { return shown.pixelColor(x, y).name(); };
    const struct {
        QPoint point;
        QColor colour;
        const char* what;
    } cases[] = {
        {{10, 50}, Qt::red, "fitted: the first band"},
        {{90, 50}, Qt::yellow, "fitted: the last band"},
        {{50, 10}, Qt::white, "fitted: nothing above the picture"},
        {{110, 50}, Qt::green, "cropped: its middle half"},
        {{190, 50}, Qt::blue, "cropped: its middle half"},
        {{110, 10}, Qt::green, "cropped: it fills the item"},
        {{210, 50}, Qt::black, "tinted: red in green"},
        {{240, 50}, Qt::green, "tinted: green in green"},
        {{301, 1}, Qt::white, "rounded: the corner is cut"},
        {{310, 50}, Qt::green, "rounded: within its corners"},
    };
    for (const auto& [point, colour, what] : cases)
        EXPECT_EQ(at(point.x(), point.y()), colour.name()) << what;
}

TEST_F(ProfileWidgets, ABuiltInPictureIsReadAtItsDrawnSizeAndSharedOnlyWhileShown) {
    SharedTextureController::DestroyAll();
    const QString mia = Portrait::npcPicture("Mia");
    const auto readFor = [&](DownloadRawTexture& picture, QSize drawn) {
        picture.IsSharedTexture = true;
        // The size is set before the reading starts, because it decides whether a shared copy is
        // large enough or the drawing must be read anew.
        picture.setDrawnSize(drawn);
        picture.StartDownloadByResources(mia);
        return picture.texture();
    };
    {
        DownloadRawTexture small, smaller, large;
        const QImage read = readFor(small, {64, 40});
        EXPECT_TRUE(read.width() >= 64 && read.height() >= 40) << "covers what it fills";
        // The drawing is square, so covering 64 x 40 takes 64 x 64. That copy then serves 32 x 32,
        // but not 300 x 300.
        EXPECT_EQ(std::min(read.width(), read.height()), 64) << "and no more: the drawing is square";
        EXPECT_EQ(readFor(smaller, {32, 32}).cacheKey(), read.cacheKey());
        EXPECT_EQ(readFor(large, {300, 300}).width(), 300) << "a smaller copy would blur";
        DownloadRawTexture later;
        // Two copies exist by now, 64 and 300 wide; only the larger covers 200, so no third is
        // read.
        EXPECT_EQ(readFor(later, {200, 200}).cacheKey(), large.texture().cacheKey());

        SharedTextureController::ReleaseUnused();
        EXPECT_FALSE(SharedTextureController::GetTexture(mia).isNull()) << "it is shown";
    }
    // The block above has ended and with it the pictures and the local image that held the data,
    // so nothing uses the copies now.
    SharedTextureController::ReleaseUnused();
    EXPECT_TRUE(SharedTextureController::GetTexture(mia).isNull()) << "nothing shows it any more";

    const QImage photo(8, 8, QImage::Format_ARGB32);
    // A deep copy, so that the local photo does not count as a use of the cached one.
    SharedTextureController::AddTexture("photo", photo.copy());
    SharedTextureController::ReleaseUnused();
    // The 8 x 8 photo is returned even for 100 x 100: unlike a built-in drawing, it is not refused
    // for being too small.
    EXPECT_FALSE(SharedTextureController::GetTexture("photo", {100, 100}).isNull()) << "a photo is not built in";
}

} // namespace
