/*
 * Steps the game clock under a TypeTextComponent and compares its text with what a typed or
 * skipped message shows at that moment.
 */
#include "support/EngineTest.h"
#include "ui/widgets/text/TypeTextComponent.h"

namespace {

class TypeText : public EngineTest {
protected:
    TypeTextComponent typist;
};

TEST_F(TypeText, ShowsMarkupWholeAndBalancedAtThePaceThatTheTextSets) {
    bool isComplete = false;
    // At a pace of 0.1, H shows at once, i at 0.1 and the exclamation mark at 0.2; the new pace of
    // 0.5 then holds completion back until 0.7.
    typist.TypeText("<b>Hi</b>[speed=0.5]<color=#FF0000FF>!", 0.1, {&typist, [&] { isComplete = true; }});
    EXPECT_EQ(typist.Text(), "<b>H</b>");
    step(0.1);
    EXPECT_EQ(typist.Text(), "<b>Hi</b>");
    step(0.1);
    EXPECT_EQ(typist.Text(), "<b>Hi</b><color=#FF0000FF>!</color>");
    step(0.4);
    EXPECT_FALSE(isComplete);
    step(0.1);
    EXPECT_TRUE(isComplete);
}

TEST_F(TypeText, SkippingShowsAllButTheSpeedTagsAndCompletesOnce) {
    int completions = 0;
    typist.TypeText("a[speed=x]bc[speed=2", 0, {&typist, [&] { ++completions; }});
    ASSERT_TRUE(typist.IsSkippable());
    typist.SkipTypeText();
    step(1);
    EXPECT_EQ(typist.Text(), "abc");
    EXPECT_FALSE(typist.IsSkippable());
    EXPECT_EQ(completions, 1);
}

} // namespace
