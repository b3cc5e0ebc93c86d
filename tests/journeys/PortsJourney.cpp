#include "core/Port.h"
#include "support/Journey.h"

namespace {

/// The ports whose features are not there yet. Take one off when it is plugged.
// clang-format off
const QStringList KnownUnplugged{
};
// clang-format on

TEST_F(Journey, EveryPortIsPluggedOrKnownNotToBe) {
    ASSERT_THAT(Ports::unplugged(), testing::Contains("PacketFeedback")) << "Ports do not make themselves known";
    app.launchBare();
    const QStringList unplugged = Ports::unplugged();
    for (const QString& port : unplugged)
        EXPECT_TRUE(KnownUnplugged.contains(port)) << port.toStdString() << " is not plugged in app/Wiring.cpp";
    for (const QString& port : KnownUnplugged)
        EXPECT_TRUE(unplugged.contains(port)) << port.toStdString() << " is plugged: take it off the list";
}

} // namespace
