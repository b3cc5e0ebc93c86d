#include "engine/BackgroundWork.h"
#include "profile/NotificationsBadgeControl1.h"
#include "profile/Portrait.h"
#include "profile/UserExpGage.h"
#include "support/EngineTest.h"
#include "support/Printers.h"
#include "tables/BuiltInTables.h"

#include <QSemaphore>
#include <QThreadPool>

namespace {

using ProfileWidgets = EngineTest;

TEST_F(ProfileWidgets, ANameKeepsItsColourEvenWhenItsSumWraps) {
    EXPECT_EQ(Portrait::paletteIndex("Ann"), 1);
    EXPECT_EQ(Portrait::paletteIndex("이"), 4);
}

TEST_F(ProfileWidgets, ABadgeKeepsItsMaximumAndItsCountBehindTheNewMark) {
    NotificationsBadgeControl1 badge;
    badge.Init(5, 3);
    EXPECT_EQ(badge.text(), "+3");
    badge.Init(true);
    EXPECT_EQ(badge.text(), "N");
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
    gauge.minValue = 0.1f;
    gauge.Init(1, 0);
    gauge.StartSlider();
    step(0.1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(gauge.value(), 0.1f);
    EXPECT_EQ(gauge.percentText(), "2.0%");
}

TEST_F(ProfileWidgets, ABuiltInPictureReadInTheBackgroundIsSharedLikeOneReadAtOnce) {
    SharedTextureController::DestroyAll();
    Portrait first, second;
    first.IsSharedTexture = second.IsSharedTexture = true;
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
    started.acquire(count);
    const Routine reading = first.StartAsyncDownloadByResources(Portrait::npcPicture("Mia"), true);
    EXPECT_TRUE(BackgroundWork::isPending());
    busy.release(count);
    workers.waitForDone();
    EXPECT_FALSE(first.hasTexture());
    ASSERT_TRUE(stepUntil([&] { return !reading.isRunning(); }));
    ASSERT_TRUE(first.hasTexture());
    EXPECT_TRUE(first.atNativeSize());
    second.StartDownloadByResources(Portrait::npcPicture("Mia"));
    EXPECT_EQ(second.texture().cacheKey(), first.texture().cacheKey());
    EXPECT_FALSE(second.atNativeSize());
}

} // namespace
