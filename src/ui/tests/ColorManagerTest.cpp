/*
 * Checks that the palette's keys have colours, that level colours change at their limits, and how
 * a colour is multiplied.
 */
#include "ui/theme/ColorManager.h"

#include <gtest/gtest.h>

TEST(Palette, HasEveryKey) {
    for (int key = 0; key <= int(ColorType::SpeechPerfect); ++key) {
        const bool isWhite = ColorType(key) == ColorType::Label_White || ColorType(key) == ColorType::Col_White;
        // An unknown name gives white too, so white for a key other than these two means that it
        // has no colour of its own.
        EXPECT_EQ(ColorManager::Color(ColorType(key)) == Qt::white, isWhite) << "key " << key;
    }
    EXPECT_EQ(ColorManager::Color("no such colour"), Qt::white);
}

TEST(Palette, LevelsChangeColourEveryThirty) {
    // Limits are tested from both sides: 29 is still blue and 30 is green, while -30 and 330 lie
    // outside the levels.
    const std::pair<int, QColor> cases[] = {
        {-30, Qt::transparent},
        {-29, ColorManager::Color(ColorType::Col_Blue)},
        {29, ColorManager::Color(ColorType::Col_Blue)},
        {30, ColorManager::Color(ColorType::Col_Green)},
        {239, ColorManager::Color(ColorType::Label_Black)},
        {329, QColor(101, 215, 214)},
        {330, Qt::transparent},
    };
    for (const auto& [level, color] : cases)
        EXPECT_EQ(ColorManager::GetLevelColor(level), color) << "level " << level;
    // Red goes from 200 to 100 and green from 100 to 50, while the alpha of 128 becomes 255.
    EXPECT_EQ(ColorManager::Multiply(QColor(200, 100, 0, 128), 0.5f).rgba(), qRgb(100, 50, 0));
}
