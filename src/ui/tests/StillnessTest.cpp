#include "ui/popup/Stillness.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using StillnessTest = EngineTest;

TEST_F(StillnessTest, RestsWhenLeftAloneAndWakesOnlyForInput) {
    Stillness stillness;
    int changes = 0;
    QObject::connect(&stillness, &Stillness::restingChanged, [&] { ++changes; });
    stillness.setRestAfter(1);
    step(0.9);
    EXPECT_FALSE(stillness.isResting());
    ASSERT_TRUE(stepUntil([&] { return stillness.isResting(); }, 0.2));

    QObject target;
    QEvent repaint(QEvent::UpdateRequest); // What the game does by itself does not wake it.
    QCoreApplication::sendEvent(&target, &repaint);
    EXPECT_TRUE(stillness.isResting());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &key);
    EXPECT_FALSE(stillness.isResting());

    step(0.6); // Input while awake puts the rest off by as much again.
    QCoreApplication::sendEvent(&target, &key);
    step(0.6);
    EXPECT_FALSE(stillness.isResting());
    EXPECT_TRUE(stepUntil([&] { return stillness.isResting(); }, 0.5));
    EXPECT_EQ(changes, 3);
}

} // namespace
