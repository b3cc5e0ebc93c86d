#include "ui/popup/Stillness.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace {

bool waitFor(const std::function<bool()>& holds, int milliseconds = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!holds() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return holds();
}

TEST(Stillness, RestsWhenLeftAloneAndWakesAtAKeyOnlyForInput) {
    Stillness stillness;
    int changes = 0;
    QObject::connect(&stillness, &Stillness::restingChanged, [&] { ++changes; });
    stillness.setRestAfter(50);
    ASSERT_TRUE(waitFor([&] { return stillness.isResting(); }));

    QObject target;
    QEvent repaint(QEvent::UpdateRequest); // What the game does by itself does not wake it.
    QCoreApplication::sendEvent(&target, &repaint);
    EXPECT_TRUE(stillness.isResting());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &key);
    EXPECT_FALSE(stillness.isResting());
    EXPECT_TRUE(waitFor([&] { return stillness.isResting(); }));
    EXPECT_EQ(changes, 3);
}

} // namespace
