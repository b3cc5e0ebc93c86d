/*
 * Checks the mask's geometry on a 1080 by 1920 screen with a 300 by 100 target: the hole in item
 * coordinates, its corners measured from the centre with y up, and the triangles that cover the
 * rest. The fixture leaves the mask initialised but hidden, so each test calls Play first.
 */
#include "home/guide/GuideMask.h"
#include "support/EngineTest.h"

#include <QQuickItem>

namespace {

class Mask : public EngineTest {
protected:
    Mask() {
        screen.setSize({1080, 1920});
        mask.setSize(screen.size());
        target.setParentItem(&screen);
        target.setPosition({100, 200});
        target.setSize({300, 100});
        mask.Init();
    }

    QQuickItem screen;
    GuideMask mask{&screen};
    QQuickItem target;
};

TEST_F(Mask, PlayCutsAHoleOverTheTargetWithYUpFromTheCentre) {
    EXPECT_FALSE(mask.isVisible());
    EXPECT_EQ(GuideMask::Self(), &mask);

    mask.Play(&target, 1);
    EXPECT_TRUE(mask.isVisible());
    EXPECT_EQ(mask.hole(), QRectF(100, 200, 300, 100));
    // Left 100 of a 1080 wide mask is 440 left of its centre; the target's bottom, 300 down, is 660 above it.
    EXPECT_EQ(mask.targetMin(), QPointF(-440, 660));
    EXPECT_EQ(mask.targetMax(), QPointF(-140, 760));

    const auto corners = mask.vertices();
    EXPECT_EQ(corners[0], QPointF(-540, -960));
    EXPECT_EQ(corners[1], mask.targetMin());
    EXPECT_EQ(corners[4], mask.targetMax());
    EXPECT_EQ(corners[5], QPointF(540, 960));
}

TEST_F(Mask, AScaledHoleGrowsAroundTheTargetsCentreAndIsNotClipped) {
    // A tenth of 300 by 100 is 30 by 10, half of it on each side: x goes from 100 to 85 and y from
    // 200 to 195.
    mask.Play(&target, 1.1);
    EXPECT_EQ(mask.hole(), QRectF(85, 195, 330, 110));

    target.setSize({2000, 100});
    mask.Play(&target, 1);
    EXPECT_EQ(mask.hole().width(), 2000);
    EXPECT_GT(mask.targetMax().x(), mask.width() / 2);
}

TEST_F(Mask, TheBandsCoverAllButTheHole) {
    mask.Play(&target, 1);
    const auto corners = mask.vertices();
    // Half the cross product of two edges is a triangle's area. An overlap would push the sum up,
    // a gap would pull it down.
    qreal area = 0;
    for (const auto& [a, b, c] : GuideMask::Triangles) {
        const QPointF u = corners.at(b) - corners.at(a);
        const QPointF v = corners.at(c) - corners.at(a);
        area += std::abs(u.x() * v.y() - u.y() * v.x()) / 2;
    }
    EXPECT_DOUBLE_EQ(area, 1080.0 * 1920 - 300 * 100);
}

TEST_F(Mask, TheHoleRebuildsOnlyWhenItsCornersMove) {
    mask.Play(&target, 1);
    const int built = mask.rebuildCount();
    mask.RefreshView();
    step();
    EXPECT_EQ(mask.rebuildCount(), built);

    // The mask follows the area by itself: one step after the move, without RefreshView, it has
    // rebuilt once.
    mask.targetArea()->setX(150);
    step();
    EXPECT_EQ(mask.rebuildCount(), built + 1);
    EXPECT_EQ(mask.hole().x(), 150);

    // A hidden area puts both corners at the mask's centre, which leaves the hole no size.
    mask.targetArea()->setVisible(false);
    mask.RefreshView();
    EXPECT_EQ(mask.targetMin(), QPointF());
    EXPECT_EQ(mask.targetMax(), QPointF());
}

TEST_F(Mask, OnlyAShownMaskHasAPictureToDraw) {
    EXPECT_FALSE(mask.flags().testFlag(QQuickItem::ItemHasContents));
    mask.Play(&target, 1);
    EXPECT_TRUE(mask.flags().testFlag(QQuickItem::ItemHasContents));
    mask.Close();
    EXPECT_FALSE(mask.flags().testFlag(QQuickItem::ItemHasContents));
}

TEST_F(Mask, AMissingTargetClosesIt) {
    mask.Play(&target, 1);
    mask.Play(nullptr, 1);
    EXPECT_FALSE(mask.isVisible());
    mask.Play(QStringLiteral("NoSuchItem"), 1);
    EXPECT_FALSE(mask.isVisible());
}

} // namespace
