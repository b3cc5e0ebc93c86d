/*
 * Drives the learning guide's widgets through time: a background whose tap puts the elements away,
 * a tutor's box that folds instead, a text box that flips, and a guide of two steps. The calls to
 * step move the time on, so their place between the taps decides whether a tap counts.
 */
#include "home/guide/GuideWidgets.h"
#include "home/guide/GuideBase.h"
#include "support/EngineTest.h"

namespace {

class LearningGuideElements : public EngineTest {
protected:
    LearningGuideElements() {
        box.setParentItem(&screen);
        background.setParentItem(&screen);
    }

    QQuickItem screen;
    GuideTextBox box;
    GuideBackground background;
};

TEST_F(LearningGuideElements, TheBackgroundTakesATapOnlyTwoSecondsAfterItShows) {
    background.OnClickBackground();
    EXPECT_TRUE(box.isVisible());
    step(2.1);
    background.OnClickBackground();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(background.isVisible()) << "it is a learning-guide element itself";
}

TEST_F(LearningGuideElements, ABackgroundWithoutTouchNeverTakesOne) {
    background.setEnableTouch(false);
    step(3);
    background.OnClickBackground();
    EXPECT_TRUE(box.isVisible());
}

TEST_F(LearningGuideElements, TheBackgroundFoldsTheTutorsBoxAndUnfoldingShowsTheGuideAgain) {
    GuideNiloTextBox nilo;
    nilo.setObjectName("GuideNiloTextBox");
    nilo.setParentItem(&screen);
    step(2.1);
    background.OnClickBackground();
    // The tutor's box only folds and stays visible, since unfolding it is what brings the other
    // elements back.
    EXPECT_FALSE(nilo.nilo());
    EXPECT_TRUE(nilo.isVisible());
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(nilo.draggable());

    nilo.OnDrag({30, -10});
    EXPECT_EQ(nilo.position(), QPointF(30, -10));
    nilo.setNilo(true);
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(nilo.draggable());
    // Unfolded, it ignores the drag: x stays at 30 and does not go to 60.
    nilo.OnDrag({30, 0});
    EXPECT_EQ(nilo.position(), QPointF(30, -10));
}

TEST_F(LearningGuideElements, AFlippedTextBoxKeepsItsTextTheRightWayUp) {
    box.SetHorizontalFlip(true);
    box.SetVerticalFlip(true);
    EXPECT_EQ(box.boxScale(), QPointF(-1, -1));
    box.SetHorizontalFlip(false);
    EXPECT_EQ(box.boxScale(), QPointF(1, 1)) << "a horizontal flip sets y back as well";
}

/// A guide of two steps, as its view would declare it.
class TwoSteps : public EngineTest {
protected:
    class Guide : public GuideChecking {
    public:
        using GuideChecking::componentComplete;
    };

    TwoSteps() {
        // The steps are set before componentComplete, the order in which QML itself would do it.
        // No QML engine builds this guide, so the test makes the call.
        guide->setProperty("steps", 2);
        guide->componentComplete();
    }

    // It destroys itself after its last step.
    QPointer<Guide> guide = new Guide;
};

TEST_F(TwoSteps, EachStepTakesATapOnlyOnceItHasBeenUpAMoment) {
    step(1.9);
    guide->OnTap();
    EXPECT_EQ(guide->count(), 0);
    step(0.2);
    guide->OnTap();
    EXPECT_EQ(guide->count(), 1);
    // The second step's wait counts from the tap that began it and is shorter: refused after 0.9
    // seconds, taken after 1.1. The last step gives the guide time to destroy itself.
    step(0.9);
    guide->OnTap();
    EXPECT_EQ(guide->count(), 1);
    step(0.2);
    guide->OnTap();
    step();
    EXPECT_TRUE(guide.isNull());
}

} // namespace
