#include "core/WallClock.h"
#include "engine/Absence.h"
#include "engine/Device.h"
#include "engine/UtilAppEngine.h"
#include "engine/UtilItems.h"
#include "engine/entities/MessageDispatcher.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <thread>

namespace {

struct Listener : BaseEntity {
    explicit Listener(QList<int>& heard) : BaseEntity(1), heard(heard) {}
    bool HandleMessage(const Telegram& telegram) override {
        heard.append(telegram.msg);
        return true;
    }
    QList<int>& heard;
};

} // namespace

using EngineHelpers = EngineTest;

// A picture still being painted on the pool as the game closes uses the fonts, which the application takes down after
// the engine: the engine goes only once the pool's work is done.
TEST_F(EngineHelpers, TheEngineGoesOnlyOnceTheWorkOnThePoolIsDone) {
    const auto done = std::make_shared<std::atomic<bool>>(false);
    // Far longer than restarting the engine takes, so that only a wait for the pool can see it done.
    QThreadPool::globalInstance()->start([done] {
        QThread::msleep(1000);
        *done = true;
    });
    restartEngine();
    EXPECT_TRUE(*done);
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
}

TEST_F(EngineHelpers, TelegramsArriveByTimeAndThenInTheOrderSent) {
    QList<int> heard;
    auto& dispatcher = MessageDispatcher::Instance();
    dispatcher.DispatchMessage(1, 0, 1, 99); // Nobody has that id yet.
    EntityManager::Instance().add(std::make_unique<Listener>(heard));
    dispatcher.DispatchMessage(2, 0, 1, 40);
    dispatcher.DispatchMessage(1, 0, 1, 20);
    dispatcher.DispatchMessage(1, 0, 1, 30);
    dispatcher.DispatchMessage(0, 0, 1, 10);
    GameClock::instance().step(1);
    EXPECT_EQ(heard, QList({10}));
    step(1.5);
    EXPECT_EQ(heard, QList({10, 20, 30, 40}));
}

TEST_F(EngineHelpers, AnAbsenceOwesTheTimeTheGameClockStoodStill) {
    struct Case {
        double away, clockRan;
        int owed;
    };
    // Frozen, kept running, frozen for part of it, a device clock put back.
    for (const auto [away, clockRan, owed] : {Case{30, 0, 30}, Case{30, 30, 0}, Case{30, 12.5, 17}, Case{-600, 0, 0}}) {
        Absence absence;
        absence.begin();
        EXPECT_TRUE(absence.isOpen());
        WallClock::advance(away);
        step(clockRan);
        EXPECT_EQ(absence.end(), owed) << away << " away, " << clockRan << " on the clock";
        EXPECT_FALSE(absence.isOpen());
        EXPECT_EQ(absence.end(), 0) << "an absence is owed once";
    }
}

TEST_F(EngineHelpers, TheDevicesClockRunsOnWhileTheDeviceSleepsAndTheGamesStandsStill) {
    const double game = GameClock::now();
    const double device = GameClock::deviceNow();
    const QDateTime wall = WallClock::utcNow();
    step(2);
    GameClock::instance().sleep(600);
    EXPECT_NEAR(GameClock::now() - game, 2, 1e-9);
    EXPECT_NEAR(GameClock::deviceNow() - device, 602, 1e-9);
    EXPECT_GE(wall.secsTo(WallClock::utcNow()), 600) << "a sleep passes on the wall clock too";
}

// A limit on the stepped clock's pace counts from the frame where it is set: the game time that ran free before it, or
// under another limit, is not waited for in real time.
TEST_F(EngineHelpers, AClockLimitedAgainCountsItsPaceFromThere) {
    const auto realMs = [this](double limit, double seconds) {
        speedLimit = limit;
        QElapsedTimer real;
        real.start();
        step(seconds);
        return real.elapsed();
    };
    EXPECT_GE(realMs(1, 0.5), 400) << "kept to real time";
    for (const double before : {0.0, 4.0}) {
        realMs(before, 3);
        EXPECT_LT(realMs(1, 0.2), 1500) << "after a limit of " << before;
    }
}

TEST(RealTimeClock, TheDevicesClockRunsWithTheGamesWhileTheDeviceIsAwake) {
    GameClock clock(GameClock::Mode::RealTime);
    const double start = GameClock::deviceNow() - GameClock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GE(GameClock::deviceNow(), 0.2);
    EXPECT_NEAR(GameClock::deviceNow() - GameClock::now(), start, 0.05);
}

/// In real time: a game frozen while away owes the absence, one whose timers went on owes nothing.
TEST(RealTimeAbsence, OwesTheTimeInWhichTheFramesAskedForCameLate) {
    GameClock clock(GameClock::Mode::RealTime);
    const auto awayFor = [&](bool isFrozen) {
        Absence absence;
        absence.begin();
        QElapsedTimer away;
        away.start();
        while (away.elapsed() < 1300) {
            clock.requestFrame(GameClock::now() + 0.1); // as a timer that waits would
            if (isFrozen)
                std::this_thread::sleep_for(std::chrono::milliseconds(1300)); // no event is handled meanwhile
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return absence.end();
    };
    EXPECT_EQ(awayFor(false), 0);
    const int frozen = awayFor(true);
    EXPECT_GE(frozen, 1) << "1.3 s, less the frame's own wait";
    EXPECT_LE(frozen, 2) << "a sleep may overrun a little on a busy machine";
}

TEST_F(EngineHelpers, TheDeviceOpensNoLocalFiles) {
    Device& device = Device::Instance();
    for (const char* url : {"FILE:///bin/sh", "/bin/sh", "javascript:alert(1)", "", "mailto:help@lumora.example"})
        device.openUrl(url);
    EXPECT_EQ(device.record().openedUrls, QStringList{"mailto:help@lumora.example"});
}

TEST_F(EngineHelpers, Colours) {
    EXPECT_EQ(UtilApp::EngineColorToNGUIColor(QColor::fromRgbF(1, 0.5, 0)), "[FF7F00]");
    EXPECT_EQ(UtilApp::OleColorToEngineColor(static_cast<qint32>(0x80FF0000)), QColor(0, 0, 255, 128));

    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 0, 0, 100));
    EXPECT_EQ(UtilGUI::SetGrayTexture(picture).pixel(0, 0), qRgba(76, 76, 76, 100));
}
