/*
 * Drives routines, their waits and the frame clock by hand and compares the order of the lines
 * they log. Routines started on an Actor write to one shared list; a test moves the game clock
 * with step() and then checks the whole list, emptying it with std::exchange between phases. The
 * RealTimeClock tests make an Engine of their own and run a Qt event loop, so they take real
 * seconds and can only bound the number of frames. The last test follows a MadeCount by the
 * indices it makes and the signals it sends.
 */
#include "engine/Routine.h"
#include "engine/InSight.h"
#include "engine/MadeCount.h"

#include "support/EngineTest.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QVariantAnimation>

namespace {

class Actor : public QObject {
public:
    explicit Actor(QStringList& log) : m_log(log) {}

    // Logs the word and then "left" when it runs through, but only "left" when it is ended during
    // the wait. The guard holds the list and a copy of the word, not the actor, so it can still
    // log when the actor is already gone.
    Routine say(QString word, double delay) {
        const auto leave = qScopeGuard([&log = m_log, word] { log << word + " left"; });
        co_await seconds(delay);
        m_log << word;
    }

    Routine sayBoth() {
        co_await say("one", 1);
        co_await say("two", 1);
    }

    Routine dieAndGoOn() {
        co_await nextFrame();
        // The reference is taken into the routine's own frame first, since m_log can't be reached
        // once the actor is deleted.
        QStringList& log = m_log;
        delete this;
        // The condition holds from the start, so only the owner's death can keep "undead" out of
        // the log.
        co_await until([] { return true; });
        log << "undead";
    }

    // Takes a function that makes the wait, so that the wait begins inside the routine. What the
    // function captures by reference must outlive the routine.
    Routine report(std::function<Wait()> wait) { m_log << (co_await wait() ? "came" : "timed out"); }

    /// Waits a frame, then does what may run frames of its own, as a wait in a local event loop does.
    Routine nest(std::function<void()> inside) {
        co_await nextFrame();
        inside();
        m_log << "nested";
    }

private:
    QStringList& m_log;
};

class Routines : public EngineTest {
protected:
    QStringList log;
    Actor actor{log};
};

TEST_F(Routines, WaitOnTheGameClockAndLoseNoFrameBetweenNestedOnes) {
    const Routine routine = actor.sayBoth();
    // Two waits of one second need 2 s, and 0.95 + 1.05 is exactly that. A frame lost between the
    // first wait's end and the second's start would leave "two" unlogged.
    step(0.95);
    EXPECT_TRUE(log.isEmpty());
    step(1.05);
    EXPECT_EQ(log, QStringList({"one", "one left", "two", "two left"}));
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(Routines, StoppingOneStopsTheOneItAwaitsAndRunsItsGuards) {
    // It is stopped while say("one") waits: the inner guard still logs, "one" itself does not, and
    // "two" is never begun.
    actor.sayBoth().stop();
    step(3);
    EXPECT_EQ(log, QStringList({"one left"}));
}

TEST_F(Routines, NothingRunsOnceItsOwnerHasDied) {
    auto mortal = std::make_unique<Actor>(log);
    // A routine, a timer, a frame-end call and a callback all hang on the same owner, so its death
    // has to silence each of them. Only the guard in say() may still write.
    mortal->say("late", 1);
    after(mortal.get(), 1, [this] { log << "after"; });
    atFrameEnd({mortal.get(), [this] { log << "frame end"; }});
    const Callback<int> callback{mortal.get(), [this] { log << "callback"; }};
    mortal.reset();
    (new Actor(log))->dieAndGoOn();

    callback(1);
    step(2);
    EXPECT_EQ(log, QStringList({"late left"}));
}

TEST_F(Routines, WaitsTellWhetherTheyTimedOut) {
    bool flag = false;
    auto sender = std::make_unique<QObject>();
    const auto renamed = [&](double timeout) { return emitted(sender.get(), &QObject::objectNameChanged, timeout); };
    actor.report([&] { return until([&] { return flag; }, 1); });
    actor.report([&] { return renamed(1); });
    // Exactly the timeout of both waits, with neither the flag set nor the signal sent.
    step(1);
    EXPECT_EQ(std::exchange(log, {}), QStringList({"timed out", "timed out"}));

    actor.report([&] { return until([&] { return flag; }, 1); });
    actor.report([&] { return renamed(1); });
    // Both events happen before the next frame, and 0.1 s is far short of the timeout, so "came"
    // can't be mistaken for a late end.
    flag = true;
    sender->setObjectName("renamed");
    step(0.1);
    EXPECT_EQ(std::exchange(log, {}), QStringList({"came", "came"}));

    // Without a timeout, only the sender's death can end this wait. The size alone is checked
    // because either outcome will do.
    actor.report([&] { return renamed(Wait::Never); });
    sender.reset();
    step(0.1);
    EXPECT_EQ(log.size(), 1) << "a dead sender must not leave the routine hanging";
}

TEST_F(Routines, FramesRunFromInsideARoutineLeaveTheOuterFrameWhole) {
    bool flag = false;
    // Runs one frame inside another. "inner" ends in the nested frame; the flag is set only after
    // that frame, so the routine waiting for it comes in the rest of the outer one, behind
    // "nested".
    actor.nest([&] {
        GameClock::instance().step(); // the next routine ends in here and is cleared away
        flag = true;
    });
    actor.say("inner", 0);
    actor.report([&] { return until([&] { return flag; }); });
    actor.say("later", 1);
    step();
    EXPECT_EQ(std::exchange(log, {}), QStringList({"inner", "inner left", "nested", "came"}));
    step(1);
    EXPECT_EQ(log, QStringList({"later", "later left"})) << "each routine resumed once";
}

TEST(RealTimeClock, MakesFramesOnlyWhenAsked) {
    const Engine engine;
    QEventLoop loop;
    // At sixty frames a second, 0.3 s would make about 18, so a bound of 3 shows that an idle
    // engine doesn't tick along.
    after(&loop, 0.3, [&] { loop.quit(); });
    loop.exec();
    EXPECT_GE(GameClock::now(), 0.3);
    EXPECT_LE(GameClock::frameCount(), 3);
}

TEST(RealTimeClock, AnimationsMakeNoFramesWhileTheGameIsAway) {
    Engine engine;
    QVariantAnimation endless;
    endless.setStartValue(0);
    endless.setEndValue(1);
    // A loop count of -1 never ends, so the animation wants frames throughout and a drop in their
    // number comes from the pause.
    endless.setLoopCount(-1);
    endless.start();
    const auto framesIn = [](double seconds) {
        const qint64 before = GameClock::frameCount();
        QEventLoop loop;
        after(&loop, seconds, [&] { loop.quit(); });
        loop.exec();
        return GameClock::frameCount() - before;
    };
    EXPECT_GE(framesIn(0.2), 6) << "in sight, it moves";
    engine.setPaused(true);
    EXPECT_LE(framesIn(0.3), 3);
    engine.setPaused(false);
    EXPECT_GE(framesIn(0.2), 6) << "and moves again on the return";
}

TEST_F(Routines, AWaitForTheGameInSightHoldsUntilABackThatLasts) {
    Engine& engine = Engine::instance();
    // No step() precedes the check: a wait that is already fulfilled goes on without a frame.
    const Routine inSightNow = actor.report(inSight);
    EXPECT_EQ(log, QStringList({"came"})) << "in sight, at once";

    engine.setPaused(true);
    const Routine routine = actor.report(inSight);
    step(5);
    EXPECT_EQ(log.size(), 1);
    // Back and away again before the next frame: the wait holds on.
    engine.setPaused(false);
    engine.setPaused(true);
    step(1);
    EXPECT_EQ(log.size(), 1);
    engine.setPaused(false);
    step(0.1);
    EXPECT_EQ(log, QStringList({"came", "came"}));
}

TEST_F(Routines, AMadeCountMakesEachPartOnceInOrderAtOnceOrOneAFrame) {
    QList<int> made;
    int told = 0;
    MadeCount count([&](int index) { made << index; });
    // Counts signals, not parts: reset(5), raise(2), the part made in the frame and raise(9) give
    // 4, though raise(2) makes two parts and raise(1) sends nothing.
    QObject::connect(&count, &MadeCount::changed, [&] { ++told; });

    count.reset(5);
    count.raise(2);
    count.raise(1); // never shrinks
    EXPECT_EQ(count.count(), 2);
    const Routine growing = count.makeOverFrames();
    EXPECT_EQ(count.count(), 2) << "not before the next frame";
    step();
    EXPECT_EQ(count.count(), 3);
    count.raise(9); // no further than there are
    EXPECT_EQ(made, QList({0, 1, 2, 3, 4}));
    EXPECT_EQ(told, 4) << "the reset and each growth";
    // Everything is made by now, so the growing routine finds nothing left and ends.
    step();
    EXPECT_FALSE(growing.isRunning());

    count.reset(3);
    count.makeOverFrames();
    // Makes index 0 alone; the second reset then has a growth under way to cut short.
    step();
    count.reset(3); // a new list: the old one is made no further
    step(1);
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(made, QList({0, 1, 2, 3, 4, 0}));

    // Fewer than there were: those below the new total stay made and are not made again.
    count.reset(6);
    count.raise(4);
    // Cuts the count from 4 to 2. Raising it to 3 under the new limit therefore makes index 2 a
    // second time, but not 0 and 1.
    count.limit(2);
    EXPECT_EQ(count.count(), 2);
    count.limit(5);
    count.raise(3);
    EXPECT_EQ(made, QList({0, 1, 2, 3, 4, 0, 0, 1, 2, 3, 2}));
}

} // namespace
