#include "profile/NotificationsBadgeControl1.h"
#include "profile/Portrait.h"
#include "profile/UserExpGage.h"
#include "support/EngineTest.h"
#include "support/Printers.h"
#include "tables/BuiltInTables.h"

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

} // namespace
